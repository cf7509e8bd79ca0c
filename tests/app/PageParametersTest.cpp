#include "app/web/PageParameters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppOptions.h"

namespace quorvel {
namespace {

TEST(PageParametersTest, QueriesBecomeTheExecutablesArguments) {
    struct Case {
        std::string Query;
        std::vector<std::string> Arguments;
    };
    const std::vector<Case> cases = {
        {"", {}},
        {"?", {}},
        {"?lang=ko", {"--lang", "ko"}},
        {"lang=ko", {"--lang", "ko"}},
        {"?autoplay=first&until=ending", {"--autoplay", "first", "--until", "ending"}},
        // Encoded separators of a policy, and empty pairs, which browsers leave in.
        {"?autoplay=random%3A42&&until=death&", {"--autoplay", "random:42", "--until", "death"}},
        {"?autoplay=answers:1%2C2,1", {"--autoplay", "answers:1,2,1"}},
        {"?dev-show=chat&frames=2400", {"--dev-show", "chat", "--frames", "2400"}},
        {"?log", {"--log"}},
        {"?log=", {"--log"}},
        {"?lang=zh-Hant+x", {"--lang", "zh-Hant x"}},
    };
    for (const Case& c : cases) {
        PageArguments page = ArgumentsFromQuery(c.Query);
        EXPECT_EQ(page.Error, "") << c.Query;
        EXPECT_EQ(page.Arguments, c.Arguments) << c.Query;
    }
}

TEST(PageParametersTest, RefusesWhatThePageDoesNotTake) {
    const std::vector<std::string> refused = {
        // The desktop's folders and the live preview are no page parameters.
        "?save-dir=/tmp", "?data-dir=x", "?watch", "?cloud=upload", "?headless",
        // A value missing or where none is taken.
        "?lang", "?lang=", "?log=1",
        // Bad escapes and control characters.
        "?lang=%", "?lang=%4", "?lang=%zz", "?lang=a%0Ab", "?%6Cang=ko&x=%",
        // The page's own options take one value.
        "?saves=disk", "?prefetch=on",
    };
    for (const std::string& query : refused) {
        PageArguments page = ArgumentsFromQuery(query);
        EXPECT_NE(page.Error, "") << query;
    }
}

TEST(PageParametersTest, TheOptionsCheckWhatThePageGives) {
    ParseResult good = ParseAppOptions(ArgumentsFromQuery("?autoplay=second&until=death&lang=ko").Arguments);
    EXPECT_EQ(good.Error, "");
    ASSERT_TRUE(good.Options.Autoplay && good.Options.Until);
    EXPECT_EQ(good.Options.Lang, "ko");
    // The page passes values on; the options refuse a wrong one as the command line does.
    EXPECT_NE(ParseAppOptions(ArgumentsFromQuery("?until=death").Arguments).Error, "");
    PageArguments kept = ArgumentsFromQuery("?autoplay=first&saves=page&prefetch=off");
    EXPECT_TRUE(kept.PageSaves);
    EXPECT_FALSE(kept.Prefetch);
    EXPECT_EQ(kept.Arguments, (std::vector<std::string>{"--autoplay", "first"}));
}

}  // namespace
}  // namespace quorvel
