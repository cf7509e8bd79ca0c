#include "app/web/PageServices.h"

#include <emscripten.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/Font.h"
#include "engine/ui/Button.h"
#include "game/core/AppPlatform.h"
#include "engine/ui/ListView.h"
#include "game/scenes/LoadingSceneUIController.h"
#include "game/story/ChatViewUIController.h"

// The page keeps a history entry of its own above the one it was opened at. The back
// gesture or button pops it: the page puts it back at once and tells the game, which
// takes it as its back key. The player leaves the page only through the browser itself,
// never by going back in the middle of a conversation.
EM_JS(void, quorvel_page_keep_history, (), {
    if (!window.history || !history.pushState) return;
    var entry = {quorvel: "game"};
    if (!history.state || history.state.quorvel !== "game") history.pushState(entry, "");
    window.addEventListener('popstate', function() {
        // A game that was quit no longer holds the player (see the closing screen).
        if (Module['quorvelClosed']) return;
        history.pushState(entry, "");
        if (Module['_quorvel_page_back']) Module['_quorvel_page_back']();
    });
});

// 1 once the faces of the locale are on the page's file system, 0 while they arrive
// (the first call starts the download); see loader.js.
EM_JS(int, quorvel_page_language_files, (const char* locale), {
    var loader = Module['quorvelLoader'];
    return loader ? loader.languageFiles(UTF8ToString(locale)) : 1;
});

namespace {

// The page's engine, for the functions the page's script calls.
engine::Engine* pageEngine = nullptr;

}  // namespace

// 1 while the loading screen takes its touch (the start-up's files are in and read).
extern "C" EMSCRIPTEN_KEEPALIVE int quorvel_page_touchable() {
    if (!pageEngine) return 0;
    auto* loading = engine::SceneManager::Of(*pageEngine)
                        .FindInActiveScene<quorvel::LoadingSceneUIController>(engine::IncludeInactive::No);
    return loading && loading->UIElement_Button && loading->UIElement_Button->IsInteractable() ? 1 : 0;
}

// How far the chat is scrolled, in layout units from its start; -1 without a chat.
extern "C" EMSCRIPTEN_KEEPALIVE float quorvel_page_chat_scroll() {
    if (!pageEngine) return -1;
    auto* chat = pageEngine->FindComponent<quorvel::ChatViewUIController>();
    return chat && chat->Scroller ? chat->Scroller->ScrollPosition() : -1;
}

extern "C" EMSCRIPTEN_KEEPALIVE void quorvel_page_back() {
    if (!pageEngine) return;
    engine::Input& input = engine::Input::Of(*pageEngine);
    input.QueueKey(engine::Key::Back, true);
    input.QueueKey(engine::Key::Back, false);
}

namespace quorvel {

bool LoadingScreenTakesTouch() { return quorvel_page_touchable() != 0; }

void InstallPageServices(engine::Engine& engine) {
    pageEngine = &engine;
    quorvel_page_keep_history();
    AppPlatform::Current().LanguageFilesHandler = [](const std::string& locale) {
        static std::string arrived;
        if (quorvel_page_language_files(locale.c_str()) == 0) return false;
        // The new faces are found by the fonts loaded from here on.
        if (arrived != locale) {
            arrived = locale;
            engine::Font::FontFilesAdded();
        }
        return true;
    };
}

}  // namespace quorvel
