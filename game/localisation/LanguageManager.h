#pragma once
// Looks up interface texts by id in the table of the current language. One lookup
// class per language; LanguageManager::Instance is the current one.

#include <cstdint>
#include <memory>
#include <string>

#include "game/localisation/Language.h"

namespace quorvel {

class LanguageManager {
public:
    virtual ~LanguageManager() = default;

    // The lookup of the current language; none until the start-up makes one.
    static inline std::unique_ptr<LanguageManager> Instance;

    // The text with the id in this language's table. An id the table lacks gives a
    // visible placeholder, "#" followed by the id, and is logged.
    virtual std::string GetContent(std::int32_t ID) const = 0;
    // The language this lookup reads.
    virtual Language GetLanguage() const = 0;

    // A new lookup for a language value; any value outside 2 to 12 gives English.
    static std::unique_ptr<LanguageManager> Create(Language language);

protected:
    // Shared by the lookups: the placeholder and its log line.
    static std::string Missing(std::string_view table, std::int32_t ID);
};

class MultilingualManager_ENG final : public LanguageManager {
public:
    std::string GetContent(std::int32_t ID) const override;
    Language GetLanguage() const override { return Language::Eng; }
};

class MultilingualManager_JPN final : public LanguageManager {
public:
    std::string GetContent(std::int32_t ID) const override;
    Language GetLanguage() const override { return Language::Jpn; }
};

class MultilingualManager_KOR final : public LanguageManager {
public:
    std::string GetContent(std::int32_t ID) const override;
    Language GetLanguage() const override { return Language::Kor; }
};

class MultilingualManager_CNS final : public LanguageManager {
public:
    std::string GetContent(std::int32_t ID) const override;
    Language GetLanguage() const override { return Language::CNS; }
};

class MultilingualManager_CNT final : public LanguageManager {
public:
    std::string GetContent(std::int32_t ID) const override;
    Language GetLanguage() const override { return Language::CNT; }
};

class MultilingualManager_PRT_BR final : public LanguageManager {
public:
    std::string GetContent(std::int32_t ID) const override;
    Language GetLanguage() const override { return Language::PRT; }
};

class MultilingualManager_DEU final : public LanguageManager {
public:
    std::string GetContent(std::int32_t ID) const override;
    Language GetLanguage() const override { return Language::Ger; }
};

class MultilingualManager_FRA final : public LanguageManager {
public:
    std::string GetContent(std::int32_t ID) const override;
    Language GetLanguage() const override { return Language::Fre; }
};

class MultilingualManager_RUS final : public LanguageManager {
public:
    std::string GetContent(std::int32_t ID) const override;
    Language GetLanguage() const override { return Language::Rus; }
};

class MultilingualManager_SPA final : public LanguageManager {
public:
    std::string GetContent(std::int32_t ID) const override;
    Language GetLanguage() const override { return Language::Esp; }
};

class MultilingualManager_IND final : public LanguageManager {
public:
    std::string GetContent(std::int32_t ID) const override;
    Language GetLanguage() const override { return Language::Idn; }
};

class MultilingualManager_THA final : public LanguageManager {
public:
    std::string GetContent(std::int32_t ID) const override;
    Language GetLanguage() const override { return Language::Tha; }
};

}  // namespace quorvel
