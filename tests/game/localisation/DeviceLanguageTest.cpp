/*
 * Checks as a table how a device locale becomes a game language, and how that language sets the
 * default text speed. Locales come with hyphens or underscores, and with region, script, encoding
 * or modifier parts.
 */
#include "game/localisation/DeviceLanguage.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(DeviceLanguageTest, LocalesMapToTheirLanguageAndTextSpeed) {
    struct Case {
        const char* Locale;
        Language Expected;
        float Speed;
    };
    // For Chinese the script or region decides: Hant, TW and HK give CNT, the rest CNS.
    // Unsupported and empty locales give English.
    const Case cases[] = {
        {"ko", Language::Kor, 1.0f},           {"ko_KR.UTF-8", Language::Kor, 1.0f},
        {"ja", Language::Jpn, 0.7f},           {"ja_JP", Language::Jpn, 0.7f},
        {"zh", Language::CNS, 0.5f},           {"zh-Hans", Language::CNS, 0.5f},
        {"zh_CN.UTF-8", Language::CNS, 0.5f},  {"zh-Hant", Language::CNT, 0.5f},
        {"zh_TW.UTF-8", Language::CNT, 0.5f},  {"zh-Hant-HK", Language::CNT, 0.5f},
        {"zh_HK", Language::CNT, 0.5f},        {"th", Language::Tha, 0.5f},
        {"pt-BR", Language::PRT, 0.5f},        {"pt_PT", Language::PRT, 0.5f},
        {"de_DE.UTF-8@euro", Language::Ger, 0.5f}, {"fr", Language::Fre, 0.5f},
        {"ru", Language::Rus, 0.5f},           {"es_MX", Language::Esp, 0.5f},
        {"id", Language::Idn, 0.5f},           {"it", Language::Eng, 0.5f},
        {"en_US.UTF-8", Language::Eng, 0.5f},  {"", Language::Eng, 0.5f},
        {"kok", Language::Eng, 0.5f},  // Konkani is not Korean
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Locale);
        Language language = LanguageFromLocale(c.Locale);
        EXPECT_EQ(language, c.Expected);
        // Uses the language just returned, so a wrong mapping can fail this check as well.
        EXPECT_FLOAT_EQ(DefaultGameSpeed(language), c.Speed);
    }
}

}  // namespace
}  // namespace quorvel
