#pragma once
// The live preview's banner over every scene: the checker's error lines while the
// content has errors, gone once it has none. It takes no taps, so the game under it
// plays on.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace quorvel::preview {

class ContentErrorBanner : public engine::Component {
public:
    // The template of the banner's canvas.
    static constexpr const char* TemplatePath = "Prefabs/UIViewController/UICanvas_ContentErrors";
    // Lines shown at most; a last line tells how many more there are.
    static constexpr std::size_t MaxLines = 6;
    // The banner's first line. The writers' tools speak English, as the checker does.
    static constexpr const char* Heading = "The content has errors; the game runs on the last good tables:";

    engine::Ref<engine::RectTransform> RectTransform_Banner;
    engine::Ref<engine::Text> Text_Content;

    // Shows the heading and the lines (at most MaxLines of them); none hides the banner.
    void Show(const std::vector<std::string>& lines);
    // Whether the banner is shown, and the text it shows.
    bool IsShown() const;
    std::string ShownText() const;
};

// Registers the banner's component for its template.
void RegisterPreviewComponents();

}  // namespace quorvel::preview
