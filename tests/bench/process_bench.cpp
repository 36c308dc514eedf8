/*
 * Starts the game on a test desktop and measures its start-up times, its memory, and its use of
 * the processor while untouched and while hidden. Progress is followed through lines of the game's
 * log, so a change to their wording breaks the waits.
 */
#include <chrono>
#include <thread>

#include <benchmark/benchmark.h>

#include "tests/desktop/desktop.h"

namespace {

using namespace std::chrono_literals;

constexpr auto kWatchTime = 8s;

double PercentOfACore(test::Process& process) {
    const double before = process.CpuSeconds();
    std::this_thread::sleep_for(kWatchTime);
    // Processor time over elapsed time: 0.4 s used in 8 s is 5 percent. Several busy threads can
    // bring it above 100.
    return (process.CpuSeconds() - before) / std::chrono::duration<double>(kWatchTime).count() * 100;
}

/// The real program in a real window, for a new player.
void StartAndIdle(benchmark::State& state) {
    test::Desktop desktop;
    for ([[maybe_unused]] auto iteration : state) {
        const auto start = std::chrono::steady_clock::now();
        // Counts from the start of the program, so deal_s includes first_frame_s.
        const auto secondsUntil = [&](std::string_view logged) {
            desktop.WaitForLog(logged);
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        };
        desktop.StartGame();
        state.counters["first_frame_s"] = secondsUntil("The first frame is up");
        state.counters["deal_s"] = secondsUntil("PostMessage : UI_UpdateCardCounts");

        desktop.WaitForLog("PostMessage : Game_DealComplete");
        // Keeps the tail of the deal out of the idle figure.
        std::this_thread::sleep_for(1s);
        state.counters["untouched_%"] = PercentOfACore(desktop.Game());
        state.counters["resident_MB"] = desktop.Game().ResidentMegabytes();

        desktop.HideWindow();
        std::this_thread::sleep_for(1s);
        state.counters["paused_%"] = PercentOfACore(desktop.Game());
    }
}
BENCHMARK(StartAndIdle)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
