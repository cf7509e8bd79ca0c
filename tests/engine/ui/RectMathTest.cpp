/*
 * Checks the UI's rectangle arithmetic on literal numbers, with no engine running. A parent size
 * and an anchor layout go in, and a size and pivot point come out; other tests work that step
 * backwards, turn a placement into a transform, or derive canvas scale, safe-area anchors and
 * aspect fitting. Y grows upwards, so anchor 1 is the top edge. Comparisons allow a tolerance
 * where fractions or logarithms may round.
 */
#include "engine/ui/RectMath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

struct PlaceCase {
    const char* Name;
    Vector2 ParentSize;
    RectLayout Fields;
    Vector2 Size;
    Vector2 Pivot;
};

TEST(RectMathTest, PlacesRectanglesByAnchorsPivotAndOffsets) {
    // Size is the anchor span plus the size delta, and the pivot lies at its own fraction of the
    // span plus the offset. In the last row the span is 0.25 to 0.75 of 800, so 400 wide, and
    // pivot 0 lands at 200 + 5 = 205.
    const PlaceCase cases[] = {
        {"centred fixed size", {1000, 2000}, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}}, {100, 50}, {500, 1000}},
        {"stretched with margins", {1000, 2000}, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -100}}, {960, 1900}, {500, 1000}},
        {"top strip, pivot at the top", {1000, 2000}, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -30}, {0, 200}}, {1000, 200}, {500, 1970}},
        {"bottom-left corner offset", {1000, 2000}, {{0, 0}, {0, 0}, {0, 0}, {20, 10}, {300, 300}}, {300, 300}, {20, 10}},
        {"pivot between stretched anchors", {800, 400}, {{0.25f, 0}, {0.75f, 1}, {0, 1}, {5, 0}, {0, 0}}, {400, 400}, {205, 400}},
    };
    for (const PlaceCase& c : cases) {
        RectPlacement placed = PlaceRect(c.ParentSize, c.Fields);
        EXPECT_EQ(placed.Size, c.Size) << c.Name;
        EXPECT_EQ(placed.PivotPosition, c.Pivot) << c.Name;
    }
}

TEST(RectMathTest, SizeDeltaForGivesTheRequestedSizeUnderAnyAnchors) {
    Vector2 parent{1000, 2000};
    RectLayout layout{{0.1f, 0.2f}, {0.6f, 0.9f}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
    // The anchors already span 500 × 1400, so the delta must come out negative, about (-200,
    // -1280), to leave 300 × 120.
    layout.SizeDelta = SizeDeltaFor(parent, layout.AnchorMin, layout.AnchorMax, {300, 120});
    RectPlacement placed = PlaceRect(parent, layout);
    EXPECT_FLOAT_EQ(placed.Size.X, 300);
    EXPECT_FLOAT_EQ(placed.Size.Y, 120);
}

TEST(RectMathTest, ChildTransformsComposeOffsetsAndScales) {
    // A parent of 200 × 100 with its pivot at the centre; the child sits at its lower-left corner.
    RectPlacement child{{50, 50}, {0, 0}};
    Transform2D local = ChildTransform({200, 100}, {0.5f, 0.5f}, child, {2, 2});
    EXPECT_EQ(local.Offset, (Vector2{-100, -50}));
    Transform2D parentWorld{{300, 400}, {0.5f, 0.5f}};
    // The parent's scale applies to the child's offset too: 300 - 100 × 0.5 = 250 and 400 - 50 ×
    // 0.5 = 375. The scales 0.5 and 2 cancel, so 10 units stay 10.
    Transform2D world = parentWorld.Then(local);
    EXPECT_EQ(world.Apply(Vector2{10, 0}), (Vector2{250 + 10, 375}));
    EXPECT_EQ(world.Inverse(world.Apply(Vector2{7, -3})), (Vector2{7, -3}));
}

struct ScaleCase {
    Vector2 Screen;
    float Match;
    float Scale;
};

TEST(RectMathTest, CanvasScaleBlendsWidthAndHeightRatiosLogarithmically) {
    const ScaleCase cases[] = {
        {{540, 980}, 1, 0.5f},            // same aspect: half size either way
        {{540, 980}, 0, 0.5f},
        {{1080, 1080}, 1, 1080.f / 1960},  // square screen following the height
        {{1080, 1080}, 0, 1},              // …following the width
        {{2160, 980}, 0.5f, 1},            // twice as wide, half as high: the blend meets at 1
    };
    for (const ScaleCase& c : cases) {
        EXPECT_NEAR(ScaleWithScreenSize(c.Screen, {1080, 1960}, c.Match), c.Scale, 1e-5)
            << c.Screen.X << "x" << c.Screen.Y << " match " << c.Match;
    }
}

TEST(RectMathTest, SafeAreaBelowATopNotchLowersTheTopAnchor) {
    auto [min, max] = SafeAreaAnchors({0, 0, 1000, 1900}, {1000, 2000});
    EXPECT_EQ(min, (Vector2{0, 0}));
    EXPECT_FLOAT_EQ(max.X, 1);
    EXPECT_FLOAT_EQ(max.Y, 0.95f);
}

TEST(RectMathTest, FitInsideKeepsTheAspectRatioCentred) {
    Rect wide = FitInside({0, 0, 400, 400}, {200, 100});
    EXPECT_EQ(wide, (Rect{0, 100, 400, 200}));
    // Height limits this one: 100 × 200 fits unscaled, and the spare 300 of width is split evenly,
    // giving X = 10 + 150.
    Rect tall = FitInside({10, 0, 400, 200}, {100, 200});
    EXPECT_EQ(tall, (Rect{160, 0, 100, 200}));
}

}  // namespace
}  // namespace engine
