/*
 * Plays scenes of the game and reports how long their frames take, how slow the worst frame of a
 * window's first opening is, and how much memory many games leave behind. TimedGame replaces the
 * harness's RunFrame, so whatever makes the harness run frames, such as a drag or a wait, is timed
 * as well. A benchmark prepares its scene, calls StartTiming to drop the frames of the
 * preparation, plays, and puts the figures in the counters. The memory benchmark uses the plain
 * harness instead.
 */
#include <algorithm>
#include <chrono>
#include <optional>

#include <benchmark/benchmark.h>

#include "game/screens/hub/ui_controller.h"
#include "game/screens/result/ui_game_complete.h"
#include "game/services/messages/event_manager.h"
#include "game/services/player/player_manager.h"
#include "platform/host/display.h"
#include "platform/host/frame.h"
#include "platform/rendering/renderer.h"
#include "platform/ui/stage.h"
#include "sdk/rating/rate_controller.h"
#include "tests/desktop/process.h"
#include "tests/game/game_harness.h"

namespace {

using namespace game;

constexpr PixelSize kScreen{540, 960};

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Percentile99(std::vector<double> samples) {
    std::ranges::sort(samples);
    // The index is rounded down: of 200 samples it is 199 * 99 / 100 = 197, the third longest.
    // With no samples at() throws, so at least one frame must have run since StartTiming.
    return samples.at((samples.size() - 1) * 99 / 100);
}

/// The game drawn as the window draws it, and timed. A frame's time runs from the end of the one before, so that it
/// includes the handling of input, to its pixels having been read back, which makes the driver finish. A frame that
/// nothing changed is neither drawn nor presented.
class TimedGame : public test::GameHarness {
public:
    TimedGame() {
        SetChecksChanges(false);
        Step(2);
        // Drops what the steps above recorded. Until now frameStart_ had its default value, so the
        // first frame's time was counted from the clock's epoch.
        StartTiming();
    }

    void StartTiming() {
        frames_.clear();
        ownWork_.clear();
        frameStart_ = std::chrono::steady_clock::now();
    }

    // Needs at least one frame since StartTiming, as an empty list has no maximum.
    double LongestFrame() const { return std::ranges::max(frames_); }

    void Report(benchmark::State& state) const {
        state.counters["frame_p99_ms"] = Percentile99(frames_);
        state.counters["own_p99_ms"] = Percentile99(ownWork_);
        state.counters["draw_calls"] = renderer_.DrawCallCount();
    }

protected:
    void RunFrame() override {
        GameHarness::RunFrame();
        const bool changed = drawn_.TakeChange();
        if (changed) CurrentStage().Draw(list_);
        // Taken before rendering, so that it covers the input, the update and the building of the
        // draw list, but not the renderer or the driver.
        ownWork_.push_back(MillisecondsSince(frameStart_));
        // A change can still leave the picture the same, and then nothing is rendered. The test of
        // `changed` has to stay: after a swap list_ holds the picture before the last one, which
        // differs from shown_ although nothing has happened.
        if (changed && list_ != shown_) {
            renderer_.Render(list_, display_.GetLetterbox());
            benchmark::DoNotOptimize(renderer_.ReadBack());
            // Keeps what was just rendered for the next comparison, without copying it.
            std::swap(list_, shown_);
        }
        frames_.push_back(MillisecondsSince(frameStart_));
        frameStart_ = std::chrono::steady_clock::now();
    }

private:
    Display display_{{.size = kScreen, .offscreen = true}};
    Renderer renderer_;
    ChangeWatch drawn_;
    DrawList list_;
    DrawList shown_;
    std::chrono::steady_clock::time_point frameStart_;
    std::vector<double> frames_;
    std::vector<double> ownWork_;
};

/// Each of these plays its scene once; the figures are in the counters.
void Once(benchmark::internal::Benchmark* benchmark) {
    // One iteration, because the library would otherwise choose a count of its own and play the
    // scene again from the state in which the last round left it.
    benchmark->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
}

void Deal(benchmark::State& state) {
    TimedGame game;
    for ([[maybe_unused]] auto iteration : state) {
        for (int deal = 0; deal < 3; ++deal) game.NewGame();
    }
    game.Report(state);
}
BENCHMARK(Deal)->Apply(Once);

void DragARun(benchmark::State& state) {
    TimedGame game;
    // The grip below is on Qh, the head of a run of six cards down to 7c. Loading the table is not
    // part of the timing.
    game.Load({.columns = {"-2c Ks Qh Jc 10d 9s 8h 7c"}});
    game.StartTiming();
    for ([[maybe_unused]] auto iteration : state) game.Drag(game.GripOn(game.View("Qh")), {400, 300}, 5);
    game.Report(state);
}
BENCHMARK(DragARun)->Apply(Once);

void WinAnimation(benchmark::State& state) {
    TimedGame game;
    // The argument, 1 to 7, picks the animation, and has to be set before the game is won.
    game.Driver().VictoryAnimationId = static_cast<int>(state.range());
    game.Win();
    game.StartTiming();
    for ([[maybe_unused]] auto iteration : state) game.Wait(7);
    game.Report(state);
}
BENCHMARK(WinAnimation)->DenseRange(1, 7)->Apply(Once);

void ScrollTheShop(benchmark::State& state) {
    TimedGame game;
    game.Tap("ThemesButton");
    game.Wait(1);
    game.StartTiming();
    for ([[maybe_unused]] auto iteration : state) {
        // Swipes go 320 down and 320 up in turn from the same point, three of each, so that the
        // list is moved both ways.
        for (int swipe = 0; swipe < 6; ++swipe) game.Drag({270, 480}, {270, swipe % 2 == 0 ? 800 : 160}, 1);
    }
    game.Report(state);
}
BENCHMARK(ScrollTheShop)->Apply(Once);

// Reports the longest frame and not a percentile, in which a single slow frame could disappear.
// Each window gets a new TimedGame and one iteration, so the opening is the first in that game.
void FirstOpening(benchmark::State& state, std::string_view message) {
    TimedGame game;
    for ([[maybe_unused]] auto iteration : state) {
        // The result window is the one that is sent data with its message, here a default score.
        if (message == MsgType::UI_ShowGameComplete) {
            EventManager::PostMessageData(message, UDGameScore());
        } else {
            EventManager::PostMessage(message);
        }
        game.Wait(1);
    }
    state.counters["longest_frame_ms"] = game.LongestFrame();
}
BENCHMARK_CAPTURE(FirstOpening, menu, MsgType::UI_ShowMenu)->Apply(Once);
BENCHMARK_CAPTURE(FirstOpening, options, MsgType::UI_ShowOption)->Apply(Once);
BENCHMARK_CAPTURE(FirstOpening, languages, MsgType::UI_ShowLanguage)->Apply(Once);
BENCHMARK_CAPTURE(FirstOpening, statistics, MsgType::UI_ShowStatistics)->Apply(Once);
BENCHMARK_CAPTURE(FirstOpening, shop, MsgType::UI_ShowTheme)->Apply(Once);
BENCHMARK_CAPTURE(FirstOpening, calendar, MsgType::UI_ShowDaily)->Apply(Once);
BENCHMARK_CAPTURE(FirstOpening, guide, MsgType::UI_ShowGuide)->Apply(Once);
BENCHMARK_CAPTURE(FirstOpening, wand, MsgType::UI_ShowMagicWandUseTip)->Apply(Once);
BENCHMARK_CAPTURE(FirstOpening, rate, MsgType::UI_ShowRate)->Apply(Once);
BENCHMARK_CAPTURE(FirstOpening, result, MsgType::UI_ShowGameComplete)->Apply(Once);

void GrowthOver500Games(benchmark::State& state) {
    // A TimedGame would add two numbers to its lists with every frame, and they would count as
    // growth.
    test::GameHarness game;
    game.SetChecksChanges(false);
    QK::RateController::Instance()->SetRated(true);
    // The harness would keep every line of the console.
    const console::Sink harnessSink = console::SetSink(nullptr);
    const auto play = [&game](int games) {
        for (int i = 0; i < games; ++i) {
            game.NewGame();
            for (int hint = 0; hint < 3; ++hint) {
                game.Driver().Hint();
                game.Wait(0.5);
                game.Driver().StopHint();
            }
            game.Win();
            game.Settle();
            game.Wait(1);
            // The result window is closed before the next round deals again.
            UIController::Close(UIController::Instance()->uiGameComplete, false);
            // Games 0, 10, 20 and so on are captured, which makes 50 captures in 500 games.
            if (i % 10 == 0) benchmark::DoNotOptimize(game.Capture());
        }
    };

    // Lets caches and pools fill first, so that the figure shows what keeps growing and not what
    // is allocated once.
    play(20);
    const double before = test::ResidentMegabytes("self");
    for ([[maybe_unused]] auto iteration : state) play(500);
    state.counters["growth_MB"] = test::ResidentMegabytes("self") - before;
    // The harness gets its sink back before it is destroyed.
    console::SetSink(harnessSink);
}
BENCHMARK(GrowthOver500Games)->Apply(Once);

}  // namespace
