/*
 * Keeps one settings object for the process and forwards its requests to replaceable handlers,
 * testing each first because calling an empty std::function throws.
 */
#include "game/core/AppPlatform.h"

#include "engine/core/Debug.h"

namespace quorvel {

AppPlatform& AppPlatform::Current() {
    // Made on the first call, so it is ready even during static initialisation.
    static AppPlatform platform;
    return platform;
}

void AppPlatform::OpenURL(const std::string& url) const {
    if (!OpenURLHandler) {
        engine::Debug::LogWarning("OpenURL: no opener on this platform: " + url);
        return;
    }
    OpenURLHandler(url);
}

void AppPlatform::Quit() const {
    if (!QuitHandler) {
        engine::Debug::LogWarning("Quit: no way to quit on this platform");
        return;
    }
    QuitHandler();
}

bool AppPlatform::LanguageFilesReady(const std::string& locale) const {
    return !LanguageFilesHandler || LanguageFilesHandler(locale);
}

}  // namespace quorvel
