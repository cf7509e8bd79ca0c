/*
 * Fills the language row and carries out a change of language. Options count from 0 and stored
 * languages from 1, so OptionLabels, OptionOf and OnValueChanged all convert by one. Setup
 * connects the drop-down to two handlers: one gives the Thai option its font when the list is
 * clicked open, the other clears the old texts, stores the choice and starts the restart on the
 * application root.
 */
#include "game/widgets/UILanguageDropdownView.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Toggle.h"
#include "game/core/SceneRoots.h"
#include "game/core/SuperManager.h"
#include "game/state/UserData.h"
#include "game/tables/Table.h"
#include "game/core/GlobalFont.h"

namespace quorvel {
namespace {

constexpr int kGameScene = 2;

// A font that is missing leaves the label with the one it has.
void ApplyFont(engine::Text* label, const std::shared_ptr<const engine::Font>& font) {
    if (label && font) label->SetFont(font);
}

}  // namespace

void ClearTextTable(Language language) {
    switch (language) {
        case Language::Jpn: Table::Multilingual_Jpn = {}; break;
        case Language::Kor: Table::Multilingual_Kor = {}; break;
        case Language::CNS: Table::Multilingual_CNS = {}; break;
        case Language::CNT: Table::Multilingual_CNT = {}; break;
        case Language::PRT: Table::Multilingual_PRT = {}; break;
        case Language::Ger: Table::Multilingual_Ger = {}; break;
        case Language::Fre: Table::Multilingual_Fre = {}; break;
        case Language::Rus: Table::Multilingual_Rus = {}; break;
        case Language::Esp: Table::Multilingual_Esp = {}; break;
        case Language::Idn: Table::Multilingual_Idn = {}; break;
        case Language::Tha: Table::Multilingual_Tha = {}; break;
        default: Table::Multilingual_Eng = {}; break;
    }
}

std::vector<std::string> UILanguageDropdownView::OptionLabels() {
    std::vector<std::string> labels;
    for (int value = 1; value <= kLanguageCount; ++value) {
        labels.emplace_back(GetLanguageInfo(static_cast<Language>(value)).OptionLabel);
    }
    return labels;
}

int UILanguageDropdownView::OptionOf(Language stored) {
    // Unknown values become English before the subtraction, so a stored 0 gives option 0 and not
    // -1.
    return static_cast<int>(KnownLanguageOrEnglish(stored)) - 1;
}

void UILanguageDropdownView::Setup(const std::string& title, const std::vector<std::string>& values, int index) {
    const std::shared_ptr<const engine::Font> font = CurrentGlobalFont();
    if (Text_Title) {
        ApplyFont(Text_Title.Get(), font);
        Text_Title->SetText(title);
    }
    if (!Font_Thai) Font_Thai = engine::Font::Load(ThaiFontPath, GetLanguageInfo(Language::Tha).Locale);
    LanguageDropdown* dropdown = Dropdown_Languages.Get();
    if (!dropdown) {
        engine::Debug::LogError("UILanguageDropdownView: the row has no language drop-down", this);
        return;
    }
    ApplyFont(dropdown->CaptionText.Get(), font);
    ApplyFont(dropdown->ItemText.Get(), font);
    // Options from the template are removed first, so that option 0 is the first of values. The
    // index is set after the options exist and before the listener is added.
    dropdown->ClearOptions();
    dropdown->AddOptions(values);
    dropdown->SetValueWithoutNotify(index);
    engine::Ref<UILanguageDropdownView> self(this);
    dropdown->OnValueChanged.AddListener([self](int chosen) {
        if (self) self->OnValueChanged(chosen);
    });
    dropdown->OnPointerClickedAction = [self] {
        if (self) self->GiveThaiOptionItsFont();
    };
}

void UILanguageDropdownView::GiveThaiOptionItsFont() {
    LanguageDropdown* dropdown = Dropdown_Languages.Get();
    if (!dropdown || !dropdown->IsExpanded()) return;
    std::vector<engine::Toggle*> items = dropdown->Items();
    // ThaiOption is 11, so the list needs at least 12 items before that index may be read.
    if (items.size() <= static_cast<std::size_t>(ThaiOption)) return;
    ApplyFont(items[ThaiOption]->GetGameObject().GetComponentInChildren<engine::Text>(), Font_Thai);
}

void UILanguageDropdownView::OnValueChanged(int index) {
    if (LanguageDropdown* dropdown = Dropdown_Languages.Get()) dropdown->Hide();
    const Language stored = UserData::LanguageSetting();
    // The reverse of OptionOf: option 11 becomes language value 12.
    const auto chosen = static_cast<Language>(index + 1);
    if (stored == chosen) return;
    if (index < 0 || index >= kLanguageCount) {
        engine::Debug::LogError(engine::Str("UILanguageDropdownView: no language at option ", index), this);
        return;
    }
    // The root is checked before anything is changed, so a choice that cannot restart leaves the
    // text table and the stored language as they were.
    SuperManager* root = SuperManager::Instance.Get();
    if (!root) {
        engine::Debug::LogError("UILanguageDropdownView: no application root to restart with", this);
        return;
    }
    // Uses the language read at the top: once the setting is overwritten, the table to empty could
    // no longer be told from it.
    ClearTextTable(stored);
    UserData::LanguageSetting(chosen);
    if (engine::SceneManager::Of(GetEngine()).ActiveSceneIndex() == kGameScene) {
        if (GameSceneRoot* scene = GameSceneRoot::Instance.Get()) {
            // The conversation and its node are saved as a pause saves them; then the
            // scene holds still so the conversation cannot move on behind the fade.
            scene->SaveRunningGame();
            scene->HoldForSceneChange();
        }
    }
    // The routine runs on the application root because the restart replaces the scene this row
    // belongs to.
    root->StartRoutine(root->OnLanguageSettingChanged());
}

}  // namespace quorvel
