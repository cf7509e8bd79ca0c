// The credits name every font and library the game ships with or links, each as
// "Name — Licence", and assets/Licences/ holds one text per name: a credit without its
// licence text, or a licence text that no credit names, fails.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tests/tools/TempFolder.h"
#include "tools/tables/Csv.h"

namespace quorvel::tabletools {
namespace {

constexpr std::string_view kSeparator = " — ";

// The names of the credit lines written "Name — Licence".
std::set<std::string> CreditedNames(const CsvDocument& credits) {
    std::set<std::string> names;
    for (std::size_t r = 1; r < credits.Rows.size(); ++r) {
        const std::vector<std::string>& cells = credits.Rows[r].Cells;
        if (cells.size() < 3) continue;
        if (auto at = cells[2].find(kSeparator); at != std::string::npos && at > 0) names.insert(cells[2].substr(0, at));
    }
    return names;
}

TEST(CreditLicencesTest, EveryCreditedFontAndLibraryShipsItsLicenceText) {
    const std::filesystem::path content(QUORVEL_TEST_CONTENT_DIR);
    const std::filesystem::path licences = content.parent_path() / "assets" / "Licences";
    const std::vector<std::uint8_t> bytes = testing::ReadBytes(content / "Credit.csv");
    CsvDocument credits = ParseCsv(std::string(bytes.begin(), bytes.end()));
    ASSERT_FALSE(credits.Error);
    const std::set<std::string> credited = CreditedNames(credits);
    for (const char* required : {"Noto Sans", "SDL2"}) {
        EXPECT_TRUE(credited.contains(required)) << "the credits do not name " << required;
    }
    std::set<std::string> shipped;
    ASSERT_TRUE(std::filesystem::is_directory(licences)) << licences;
    for (const auto& entry : std::filesystem::directory_iterator(licences)) {
        if (entry.path().extension() == ".txt") shipped.insert(entry.path().stem().string());
    }
    for (const std::string& name : credited) {
        EXPECT_TRUE(shipped.contains(name)) << "the credits name " << name << " but assets/Licences has no " << name
                                            << ".txt";
        if (shipped.contains(name)) {
            EXPECT_GT(std::filesystem::file_size(licences / (name + ".txt")), 500u) << name;
        }
    }
    for (const std::string& name : shipped) {
        EXPECT_TRUE(credited.contains(name)) << "assets/Licences/" << name << ".txt belongs to nothing the credits name";
    }
}

}  // namespace
}  // namespace quorvel::tabletools
