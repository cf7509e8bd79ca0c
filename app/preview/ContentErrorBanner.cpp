/*
 * Fills and sizes a banner from a list of error lines, and hides it when the list is empty. The
 * two references come from the fields registered at the end; with either unset, Show does nothing.
 * ShownText goes through IsShown, so a hidden banner reports an empty text.
 */
#include "app/preview/ContentErrorBanner.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"

namespace quorvel::preview {

namespace {

// Room above and below the text inside the banner.
constexpr float kPadding = 40;

}  // namespace

void ContentErrorBanner::Show(const std::vector<std::string>& lines) {
    engine::RectTransform* banner = RectTransform_Banner.Get();
    engine::Text* label = Text_Content.Get();
    if (!banner || !label) return;
    if (lines.empty()) {
        banner->GetGameObject().SetActive(false);
        return;
    }
    std::string text = Heading;
    for (std::size_t i = 0; i < lines.size() && i < MaxLines; ++i) text += "\n" + lines[i];
    // With 9 lines and MaxLines 6, six are listed and the text ends in "... and 3 more".
    if (lines.size() > MaxLines) text += engine::Str("\n... and ", lines.size() - MaxLines, " more");
    banner->GetGameObject().SetActive(true);
    label->SetText(std::move(text));
    if (engine::RectTransform* rect = engine::RectTransform::Of(label->GetGameObject())) {
        // The height is measured from the text just set, so SetText has to come first. Widths
        // stay; a text 200 high gives a banner of 240.
        const float height = label->PreferredHeight();
        rect->SetSizeDelta({rect->SizeDelta().X, height});
        banner->SetSizeDelta({banner->SizeDelta().X, height + kPadding});
    }
}

bool ContentErrorBanner::IsShown() const {
    const engine::RectTransform* banner = RectTransform_Banner.Get();
    return banner && banner->GetGameObject().ActiveInHierarchy();
}

std::string ContentErrorBanner::ShownText() const {
    return IsShown() && Text_Content ? Text_Content->GetText() : std::string();
}

void RegisterPreviewComponents() {
    engine::ComponentRegistry::Global()
        .Register<ContentErrorBanner>("ContentErrorBanner")
        .Field("RectTransform_Banner", &ContentErrorBanner::RectTransform_Banner)
        .Field("Text_Content", &ContentErrorBanner::Text_Content);
}

}  // namespace quorvel::preview
