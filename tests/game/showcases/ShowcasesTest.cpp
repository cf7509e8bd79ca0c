// Every name the command line accepts for --dev-show starts a showcase, and no other.

#include "game/showcases/Showcases.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "game/showcases/ShowcaseNames.h"

namespace quorvel {
namespace {

TEST(ShowcasesTest, EveryAcceptedNameStartsAShowcaseAndNoOtherDoes) {
    for (std::string_view name : kShowcaseNames) {
        SCOPED_TRACE(std::string(name));
        engine::Engine engine;
        EXPECT_TRUE(StartShowcase(engine, name));
    }
    for (std::string_view name : {"", "Banner", "settings-language", "nothing"}) {
        SCOPED_TRACE(std::string(name));
        engine::Engine engine;
        EXPECT_FALSE(IsShowcaseName(name));
        EXPECT_FALSE(StartShowcase(engine, name));
    }
}

}  // namespace
}  // namespace quorvel
