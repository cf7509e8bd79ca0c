#pragma once
// What the game asks of the device it runs on: the system language, the frame-rate
// and power settings, the device's description, opening a URL and quitting. The
// executable fills it from the operating system; tests set what they need.

#include <functional>
#include <string>

namespace quorvel {

struct DeviceInformation {
    std::string Model;
    std::string Name;
    std::string OperatingSystem;
    // Made once and kept by the device; the same on every run.
    std::string UniqueIdentifier;
    std::string AppIdentifier;
    std::string AppVersion;
};

class AppPlatform {
public:
    // The process's platform settings.
    static AppPlatform& Current();

    // The device's system language as a locale names it ("ko", "ja_JP.UTF-8", "zh-Hant").
    std::string SystemLanguage = "en";
    // Frames a second the loop aims at; -1 for the platform's default.
    int TargetFrameRate = -1;
    // Whether the loop keeps running while the application is in the background.
    bool RunInBackground = true;
    // Whether the screen is kept from dimming and sleeping.
    bool NeverSleep = false;
    // The player points with a mouse (a desktop) rather than a finger, so the screens
    // that wait for a touch say "Click" where a phone says "Tap".
    bool PointsWithMouse = false;
    DeviceInformation Device;
    // Hands a URL to the desktop's opener; unset: logged and ignored.
    std::function<void(const std::string&)> OpenURLHandler;
    // Ends the application after the pause and quit callbacks; unset: logged and ignored.
    std::function<void()> QuitHandler;
    // Whether the font files the readers of a locale need are in place. A page fetches a
    // language's faces on first use: the first call starts the download (its loading
    // screen shows the progress), and it answers true once they arrived or cannot be had
    // (the failure is shown by the page). Unset: the files are always in place.
    std::function<bool(const std::string& locale)> LanguageFilesHandler;

    // Opens the URL through OpenURLHandler.
    void OpenURL(const std::string& url) const;
    // Quits through QuitHandler.
    void Quit() const;
    // Asks LanguageFilesHandler; true when unset.
    bool LanguageFilesReady(const std::string& locale) const;
};

}  // namespace quorvel
