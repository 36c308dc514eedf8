/*
 * Runs the whole host in this process, from launch to exit status, and checks what it leaves
 * behind: the hooks stored in the preferences, or one line on the error stream. The fixture points
 * the data folder and the SDL drivers at test values through environment variables, which it sets
 * before a launch and puts back at its end. One test ends the app by a signal that its own
 * component raises; the others expect the launch to be refused.
 */
#include "platform/host/app.h"

#include <csignal>
#include <cstdlib>
#include <map>
#include <optional>

#include <gmock/gmock.h>

#include "platform/host/front_layer.h"
#include "platform/host/services.h"
#include "platform/reflection/reflect.h"
#include "platform/scene/node.h"
#include "platform/storage/folder_lock.h"
#include "platform/storage/preference_store.h"
#include "tests/support/folders.h"

namespace platform {
namespace {

using testing::MatchesRegex;

/// Sends its own process a signal, and stores the hooks that follow.
struct Signaller : Component {
    static void Note(const char* hook) { Prefs().SetString("hooks", Prefs().GetString("hooks") + hook); }

    // A raised signal is handled on this thread before the call returns, so it reaches the host in
    // the midst of a start.
    void OnStart() override { std::raise(signal); }
    void OnAppPause(bool paused) override { Note(paused ? "pause " : "resume "); }
    void OnAppQuit() override { Note("quit "); }
    void OnDestroy() override { Note("destroy"); }

    int signal = 0;
};

/// The real host, drawing into memory and with a sound driver that does not exist.
class App : public testing::Test {
protected:
    App() {
        SetVariable("XDG_DATA_HOME", home_.Path());
        SetVariable("SDL_VIDEODRIVER", "offscreen");
        SetVariable("SDL_AUDIODRIVER", "none");
    }

    ~App() override {
        for (const auto& [name, value] : formerVariables_) {
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
        }
    }

    void SetVariable(const char* name, const std::string& value) {
        const char* const former = std::getenv(name);
        // An entry that exists is kept, so setting SDL_VIDEODRIVER a second time, to "x11", does
        // not overwrite the value from before the test that the destructor has to restore.
        formerVariables_.try_emplace(name, former ? std::optional<std::string>(former) : std::nullopt);
        setenv(name, value.c_str(), 1);
    }

    static int Launch(std::function<void()> start) {
        const char* const arguments[] = {"app", "--size", "180x320"};
        return RunApp(3, arguments, {.title = "App", .folderName = "app", .start = std::move(start)});
    }

    /// What a start that must fail tells the user.
    static std::string Refusal() {
        testing::internal::CaptureStderr();
        EXPECT_EQ(Launch(RequestQuit), EXIT_FAILURE);
        return testing::internal::GetCapturedStderr();
    }

    std::filesystem::path DataFolder() const { return home_.Path() / "app"; }

private:
    test::TempFolder home_;
    std::map<std::string, std::optional<std::string>> formerVariables_;
};

TEST_F(App, ASignalPausesAndSavesBeforeTheEnd) {
    for (const int signal : {SIGTERM, SIGINT}) {
        for (const bool isScreenInFront : {false, true}) {
            SCOPED_TRACE(isScreenInFront ? "with a screen in front, which has paused the app already" : "alone");
            std::signal(signal, SIG_DFL);  // A shell makes its background jobs ignore SIGINT.
            const auto start = [signal, isScreenInFront] {
                Prefs().DeleteAll();
                Node::Create("Signaller").AddComponent<Signaller>().signal = signal;
                if (isScreenInFront) InFrontLayer([]() -> Node& { return Node::Create("Screen"); });
            };

            EXPECT_EQ(Launch(start), EXIT_SUCCESS);
            // The text is the same in both cases: with a screen in front the pause came earlier,
            // and the signal must not add another.
            EXPECT_EQ(PreferenceStore(DataFolder() / "prefs.db").GetString("hooks"), "pause quit destroy");
        }
    }
}

TEST_F(App, WithoutADisplayItEndsWithOneLine) {
    SetVariable("SDL_VIDEODRIVER", "x11");
    SetVariable("DISPLAY", "");
    EXPECT_THAT(Refusal(), MatchesRegex("App: There is no display[^\n]*\n"));
}

TEST_F(App, ASecondInstanceEndsWithOneLine) {
    // Holding the lock of the app's data folder is what makes the launch a second instance.
    const FolderLock first(DataFolder());
    EXPECT_THAT(Refusal(), MatchesRegex("App: Another instance[^\n]*\n"));
}

}  // namespace
}  // namespace platform
