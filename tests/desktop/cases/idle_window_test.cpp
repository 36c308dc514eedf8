#include <atomic>
#include <csignal>
#include <cstdlib>
#include <map>
#include <optional>
#include <thread>

#include <gmock/gmock.h>
#include <unistd.h>

#include "platform/host/app.h"
#include "platform/host/display.h"
#include "platform/host/services.h"
#include "platform/reflection/reflect.h"
#include "platform/scene/node.h"
#include "platform/storage/preference_store.h"
#include "platform/time/frame_clock.h"
#include "tests/desktop/desktop.h"
#include "tests/support/folders.h"

namespace test {
namespace {

using namespace platform;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::Contains;
using testing::Field;
using testing::VariantWith;

constexpr auto kFramePeriod = Clock::duration(1s) / 60;

/// "NAME=value" entries of the environment, for the life of this object.
class Variables {
public:
    Variables(std::initializer_list<std::string> entries) {
        for (const std::string& entry : entries) {
            const std::string name = entry.substr(0, entry.find('='));
            const char* const former = std::getenv(name.c_str());
            former_.try_emplace(name, former ? std::optional<std::string>(former) : std::nullopt);
            setenv(name.c_str(), entry.substr(name.size() + 1).c_str(), 1);
        }
    }
    ~Variables() {
        for (const auto& [name, value] : former_) {
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
        }
    }
    Variables(const Variables&) = delete;
    Variables& operator=(const Variables&) = delete;

private:
    std::map<std::string, std::optional<std::string>> former_;
};

// An idle frame does not ask the window system for events. What comes meanwhile must still come with the next frame,
// and not with the next look that is made regardless.
TEST(IdleWindow, AClickAfterALongIdleComesWithTheNextFrame) {
    const Desktop desktop;
    const Variables variables{desktop.DisplayVariable(), "SDL_VIDEODRIVER=x11"};
    Display display({.title = "Idle", .size = PixelSize{540, 960}});

    Clock::time_point frame = Clock::now();
    const auto nextFrame = [&] {
        frame = std::max(frame + kFramePeriod, Clock::now());
        return display.TakeEventsAt(frame);
    };
    const auto down = VariantWith<input::Pointer>(Field(&input::Pointer::phase, input::Pointer::Phase::Down));
    // At different moments after the last look that the wait makes regardless.
    for (const auto idle : {600ms, 650ms, 820ms, 870ms}) {
        SCOPED_TRACE(idle.count());
        for (const Clock::time_point end = Clock::now() + idle; Clock::now() < end;) nextFrame();
        desktop.Click({270, 480});
        EXPECT_THAT(nextFrame(), Contains(down));
    }
}

// An idle window sleeps through a few beats, but what comes meanwhile ends the wait at the first of them.
TEST(IdleWindow, WhatComesEndsALongWaitAtItsSoonestTimeAndNotBefore) {
    const Desktop desktop;
    const Variables variables{desktop.DisplayVariable(), "SDL_VIDEODRIVER=x11"};
    Display display({.title = "Idle", .size = PixelSize{540, 960}});
    const auto down = VariantWith<input::Pointer>(Field(&input::Pointer::phase, input::Pointer::Phase::Down));
    // The pointer rests where the clicks go, so that they bring no motion of their own.
    desktop.Click({270, 480});
    display.TakeEventsAt(Clock::now() + 1s);

    const Clock::time_point start = Clock::now();
    EXPECT_THAT(display.TakeEventsBetween(start + kFramePeriod, start + 400ms), testing::IsEmpty());
    EXPECT_GE(Clock::now(), start + 400ms) << "with nothing to take the wait lasts to its end";

    const Clock::time_point early = Clock::now();
    desktop.Click({270, 480});
    EXPECT_THAT(display.TakeEventsBetween(early + 300ms, early + 20s), Contains(down));
    EXPECT_GE(Clock::now(), early + 300ms) << "what comes before the soonest time waits for it";
    EXPECT_LT(Clock::now(), early + 10s);

    std::jthread clicker([&desktop] {
        std::this_thread::sleep_for(100ms);
        desktop.Click({270, 480});
    });
    const Clock::time_point late = Clock::now();
    EXPECT_THAT(display.TakeEventsBetween(late + kFramePeriod, late + 20s), Contains(down));
    EXPECT_LT(Clock::now(), late + 10s) << "what comes after the soonest time ends the wait";
}

/// Counts its updates and the game time that they are given.
struct BeatCounter : Component {
    static constexpr int kUpdates = 180;
    static inline int updates = 0;
    static inline double gameSeconds = 0;
    static inline double shortestDelta = 1;
    static inline Clock::time_point firstUpdate;
    static inline Clock::duration elapsed;

    void OnUpdate() override {
        if (updates > 0) {
            gameSeconds += Time().Delta();
            shortestDelta = std::min(shortestDelta, static_cast<double>(Time().Delta()));
        } else {
            firstUpdate = Clock::now();
        }
        if (++updates == kUpdates) {
            elapsed = Clock::now() - firstUpdate;
            RequestQuit();
        }
    }
};

// Several frames may run at one wake, but each beat has its own, with its own share of the time. A late frame may
// stand in for several beats, so the count of frames only has to be well above what one frame for each wake gives.
TEST(IdleWindow, AnIdleAppHasAFrameForEachBeat) {
    const Desktop desktop;
    const TempFolder home;
    const Variables variables{desktop.DisplayVariable(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                              "XDG_DATA_HOME=" + home.Path().string()};
    BeatCounter::updates = 0;
    BeatCounter::gameSeconds = 0;
    BeatCounter::shortestDelta = 1;
    const auto start = [] { Node::Create("Counter").AddComponent<BeatCounter>(); };
    const char* const arguments[] = {"app", "--size", "180x320"};
    ASSERT_EQ(RunApp(3, arguments, {.title = "App", .folderName = "app", .start = start}), EXIT_SUCCESS);

    EXPECT_NEAR(BeatCounter::gameSeconds, std::chrono::duration<double>(BeatCounter::elapsed).count(), 0.05)
        << "the game's time keeps up with the clock";
    EXPECT_GT(BeatCounter::kUpdates - 1, BeatCounter::gameSeconds * 60 * 0.6);
    EXPECT_GT(BeatCounter::shortestDelta, 0.5 / 60) << "no frame comes without its beat";
}

/// Once the app has idled for a while, has another thread raise a signal, and counts the frames that follow.
struct LateSignaller : Component {
    static inline std::atomic<bool> hasRaised;
    static inline int framesAfter = 0;
    static constexpr int kIdleFrames = 60;
    static constexpr int kMostFramesAfter = 120;

    static void Note(const char* hook) { Prefs().SetString("hooks", Prefs().GetString("hooks") + hook); }

    void OnUpdate() override {
        if (++frames == kIdleFrames) {
            // Raised in a thread, a signal goes to that thread.
            raiser = std::jthread([signal = signal, toProcess = toProcess] {
                toProcess ? kill(getpid(), signal) : std::raise(signal);
                hasRaised = true;
            });
        }
        // Rather than wait for ever.
        if (hasRaised && ++framesAfter == kMostFramesAfter) RequestQuit();
    }
    void OnAppPause(bool paused) override { Note(paused ? "pause " : "resume "); }
    void OnAppQuit() override { Note("quit "); }
    void OnDestroy() override { Note("destroy"); }

    int signal = 0;
    bool toProcess = false;
    int frames = 0;
    std::jthread raiser;
};

// SDL turns a signal into a quit only while it is asked for events, and a signal that another thread receives does
// not end the wait of the main one.
TEST(IdleWindow, ASignalToAnIdleAppEndsItInGoodOrder) {
    const Desktop desktop;
    const TempFolder home;
    const Variables variables{desktop.DisplayVariable(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                              "XDG_DATA_HOME=" + home.Path().string()};
    for (const auto& [signal, toProcess] : {std::pair{SIGTERM, false}, {SIGINT, false}, {SIGTERM, true}}) {
        SCOPED_TRACE(testing::Message() << "signal " << signal << (toProcess ? " to the process" : " to a thread"));
        std::signal(signal, SIG_DFL);  // A shell makes its background jobs ignore SIGINT.
        LateSignaller::hasRaised = false;
        LateSignaller::framesAfter = 0;
        const auto start = [signal, toProcess] {
            Prefs().DeleteAll();
            auto& signaller = Node::Create("Signaller").AddComponent<LateSignaller>();
            signaller.signal = signal;
            signaller.toProcess = toProcess;
        };
        const char* const arguments[] = {"app", "--size", "180x320"};
        EXPECT_EQ(RunApp(3, arguments, {.title = "App", .folderName = "app", .start = start}), EXIT_SUCCESS);
        EXPECT_EQ(PreferenceStore(home.Path() / "app/prefs.db").GetString("hooks"), "pause quit destroy");
        EXPECT_TRUE(LateSignaller::hasRaised) << "the run ended before the signal";
        // The wait looks at least four times a second.
        EXPECT_LT(LateSignaller::framesAfter, 30);
    }
}

}  // namespace
}  // namespace test
