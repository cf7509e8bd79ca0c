#pragma once
// The language row of the settings view: its caption and the drop-down of the twelve
// languages, each named in its own language. Choosing another language empties the
// current language's text table, stores the choice, saves a running game the way a
// pause does, and restarts through the loading screen, which loads the new language's
// texts and font; every view, the running conversation included, is then built again
// in the new language.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/text/Font.h"
#include "engine/ui/Text.h"
#include "game/core/UIStackView.h"
#include "game/localisation/Language.h"
#include "game/localisation/LanguageDropdown.h"

namespace quorvel {

class UILanguageDropdownView : public UIStackView {
public:
    static constexpr const char* ThaiFontPath = "Fonts/NotoSansThai-Bold";
    // Index of the Thai option in the list.
    static constexpr int ThaiOption = 11;

    // The row's caption.
    engine::Ref<engine::Text> Text_Title;
    engine::Ref<LanguageDropdown> Dropdown_Languages;
    // The font the Thai option's label takes in the open list; loaded by Setup when unset.
    std::shared_ptr<const engine::Font> Font_Thai;

    // The twelve options' labels in Language order: option i stands for value i + 1.
    static std::vector<std::string> OptionLabels();
    // The option of the stored language; a value outside 1 to 12 reads as English.
    static int OptionOf(Language stored);

    // Caption and drop-down in the global font, the options added and `index` chosen
    // without it counting as a change; then OnValueChanged listens, and the open list
    // gives its Thai option Font_Thai.
    void Setup(const std::string& title, const std::vector<std::string>& values, int index);
    // Closes the list; choosing the stored language again does nothing. Otherwise the
    // restart described above.
    void OnValueChanged(int index);

private:
    void GiveThaiOptionItsFont();
};

// Replaces the registry dictionary of a language's text table by an empty one; a
// value outside 2 to 12 empties English's.
void ClearTextTable(Language language);

}  // namespace quorvel
