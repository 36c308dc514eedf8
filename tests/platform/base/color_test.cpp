/*
 * Parsing of hex colours: six digits get an alpha of FF, eight keep theirs, and malformed text
 * yields no value.
 */
#include "platform/base/color.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

TEST(Color, ParsesHexWithAndWithoutAlpha) {
    EXPECT_EQ(Color::Parse("#10ff80")->ToString(), "#10FF80FF");
    EXPECT_EQ(Color::Parse("#10FF8040")->ToString(), "#10FF8040");
    for (const char* bad : {"", "10FF80", "#10FF8", "#10FG80", "#-10FF8"}) EXPECT_FALSE(Color::Parse(bad)) << bad;
}

}  // namespace
}  // namespace platform
