// The review request's addresses.

#include "game/scenes/ReviewRequest.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

// Escaping goes byte by byte over the UTF-8 text, so é, stored as the two bytes C3 and A9, becomes
// %C3%A9. A space becomes %20 and not +, and the marks - . _ ~ pass unchanged.
TEST(ReviewRequestTest, UrlEscapeKeepsOnlyUnreservedCharacters) {
    const std::pair<const char*, const char*> cases[] = {
        {"Send Email", "Send%20Email"},
        {"a-b_c.d~e", "a-b_c.d~e"},
        {"[Q]\n: ?&=/", "%5BQ%5D%0A%3A%20%3F%26%3D%2F"},
        {"é", "%C3%A9"},
        {"", ""},
    };
    // The loop binds each text as a C string, so no case can hold a zero byte.
    for (const auto& [text, escaped] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(UrlEscape(text), escaped);
    }
}

TEST(ReviewRequestTest, TheStorePageAndTheSupportMailDescribeTheDevice) {
    DeviceInformation device{"Pixel Test", "phone", "Linux 6.1", "uid", "org.quorvel.test", "1.2.3"};
    EXPECT_EQ(StorePageAddress(device), std::string(ReviewSettings::StorePage) + "org.quorvel.test");
    // The whole mail is compared, so line breaks (%0A) and field order count. The values "phone"
    // and "uid" appear nowhere in it.
    EXPECT_EQ(SupportMailAddress(device),
              std::string("mailto:") + ReviewSettings::SupportAddress +
                  "?subject=Send%20Email&body=%5BQuorvel%5D%0AWrite%20Content%20below.%0A%0A%0A%0A"
                  "______________________%0ADevice%20Model%20%3A%20Pixel%20Test%0ADevice%20OS%20%3A%20Linux%206.1"
                  "%0AVersion%20%3A%201.2.3%0ABundle%20ID%20%3A%20org.quorvel.test%0A______________________");
    // Only web and mail links reach the desktop's opener.
    EXPECT_EQ(StorePageAddress(device).rfind("https://", 0), 0u);
}

}  // namespace
}  // namespace quorvel
