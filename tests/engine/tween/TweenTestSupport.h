#pragma once
// A small world for tween tests: an engine stepped by hand, float properties to tween
// and a log of callbacks stamped with the frame they fired in.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Vector.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"

namespace engine {

inline void PrintTo(const Vector2& v, std::ostream* out) { *out << "(" << v.X << ", " << v.Y << ")"; }
inline void PrintTo(const Vector3& v, std::ostream* out) { *out << "(" << v.X << ", " << v.Y << ", " << v.Z << ")"; }
inline void PrintTo(const Color& c, std::ostream* out) {
    *out << "rgba(" << c.R << ", " << c.G << ", " << c.B << ", " << c.A << ")";
}

}  // namespace engine

namespace tween_test {

class TweenWorld : public ::testing::Test {
protected:
    engine::TweenManager& Tweens() { return app.Tweens(); }

    // Steps the engine n frames of dt seconds each.
    void Frames(int n, double dt) {
        for (int i = 0; i < n; ++i) app.Step(dt);
    }
    std::int64_t Frame() const { return app.GetTime().FrameCount; }

    // A tween of one of the float properties below.
    engine::ValueTween<float> TweenOf(float& property, float end, double duration) {
        return Tweens().To([&property] { return property; }, [&property](float v) { property = v; }, end, duration);
    }
    // A callback that logs "name@frame".
    std::function<void()> Mark(std::string name) {
        return [this, name] { events.push_back(name + "@" + std::to_string(Frame())); };
    }

    engine::Engine app;
    float x = 0;
    float y = 0;
    std::vector<std::string> events;
};

}  // namespace tween_test
