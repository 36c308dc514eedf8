/*
 * Covers starting the app: its command line, the user's locale, a unique id kept in a folder, and
 * what minimising and restarting do to its frames. The locale test works by changing the
 * environment of the whole process.
 */
#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/host/command_line.h"
#include "platform/host/environment.h"
#include "platform/host/frame.h"
#include "tests/support/harness.h"

namespace test {
namespace {

using namespace platform;

CommandLine Parse(std::vector<const char*> arguments) {
    // Argument zero is the program's own name, so the options under test follow it.
    arguments.insert(arguments.begin(), "app");
    return ParseCommandLine(static_cast<int>(arguments.size()), arguments.data(), {.title = "App"});
}

TEST(StartUp, ReadsTheCommandLine) {
    const CommandLine options = Parse({"--size", "540x1140", "--verbose"});
    EXPECT_EQ(options.size, (PixelSize{540, 1140}));
    EXPECT_TRUE(options.verbose);
    EXPECT_FALSE(options.exitCode);

    EXPECT_EQ(Parse({"--version"}).exitCode, 0);
    // In turn: no separator, no height, a zero width, a third number, and a width beyond 32 bits.
    for (const char* size : {"540", "540x", "0x960", "540x960x", "99999999999x960"}) {
        EXPECT_EQ(Parse({"--size", size}).exitCode, 2) << size;
    }
}

TEST(StartUp, TakesTheLocaleFromTheEnvironment) {
    // These can outrank LANG, so they are cleared to let it decide alone.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) unsetenv(name);
    setenv("LANG", "C.UTF-8", 1);
    EXPECT_EQ(UserLocale(), "en-US");
    setenv("LC_MESSAGES", "zh_TW.UTF-8", 1);
    EXPECT_EQ(UserLocale(), "zh-TW");
    unsetenv("LC_MESSAGES");
}

TEST(StartUp, KeepsItsUniqueIdAndReplacesADamagedOne) {
    const TempFolder folder;
    const std::string id = LoadOrCreateUniqueId(folder.Path());
    EXPECT_EQ(LoadOrCreateUniqueId(folder.Path()), id);

    std::ofstream(folder.Path() / "device-id") << "junk";
    EXPECT_EQ(LoadOrCreateUniqueId(folder.Path()).size(), id.size());
}

TEST(StartUp, AMinimisedAppRunsNoFramesAndARestartStartsItAgain) {
    int starts = 0;
    Harness player([&] { ++starts; });
    RequestMinimize();
    player.Step(5);
    EXPECT_TRUE(player.IsPaused());
    // The pause cuts the five steps short.
    EXPECT_EQ(FrameNumber(), 2);

    player.Restart();
    // One start comes from the harness's construction, one from the restart.
    EXPECT_EQ(starts, 2);
    EXPECT_FALSE(player.IsPaused());
}

}  // namespace
}  // namespace test
