#pragma once
// The first start's defaults, taken from the device's system language: which
// interface language to store, and the text speed that goes with it.

#include <string>
#include <string_view>

#include "game/localisation/Language.h"

namespace quorvel {

// A device language as a locale names it: "ko", "ja_JP.UTF-8", "zh-Hans", "zh_TW",
// "pt-BR". Chinese is traditional for Hant, TW, HK and MO, simplified otherwise; any
// language without a table of its own gives English.
Language LanguageFromLocale(std::string_view locale);

// The text speed stored together with a first-start language: 1.0 for Korean, 0.7
// for Japanese, 0.5 for every other.
float DefaultGameSpeed(Language language);

// The device language from the environment (LC_ALL, then LC_MESSAGES, then LANG), or
// "en" when none is set or it is the plain "C"/"POSIX" locale.
std::string SystemLocaleFromEnvironment();

}  // namespace quorvel
