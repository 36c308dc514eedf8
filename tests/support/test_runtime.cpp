/*
 * Runs the engine frame by frame on a clock that only the test moves, and collects its console
 * lines, exceptions and started sounds. The clock, folder and collected lists outlive a single
 * run, while Launch makes the runtime and what hangs on it anew for each.
 */
#include "tests/support/test_runtime.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <utility>

#include <gtest/gtest.h>

namespace test {

using namespace platform;

namespace {

/// Long enough for loopback traffic; a worker that hangs on purpose slows each frame by this much.
constexpr std::chrono::milliseconds kWorkerPatience{50};

}  // namespace

TestRuntime::TestRuntime(DeviceInfo device, std::uint32_t seed) : options_{std::move(device), clock_, seed} {
    if (options_.device.assetFolder.empty()) options_.device.assetFolder = AssetFolder();
    if (options_.device.dataFolder.empty()) options_.device.dataFolder = folder_.Path() / "data";
    std::filesystem::create_directories(options_.device.dataFolder);
    std::filesystem::create_directories(folder_.Path() / "assets");

    // In place before the launch, so that messages of the start are caught too. The mutex is there
    // because lines may be logged on other threads.
    formerSink_ = console::SetSink([this](console::Level level, std::string_view line) {
        const std::scoped_lock lock(consoleMutex_);
        lines_.emplace_back(line);
        if (level == console::Level::Exception) exceptions_.emplace_back(line);
    });
    Launch();
}

TestRuntime::~TestRuntime() {
    // The runtime goes first, while the sink still listens, so an exception during shutdown also
    // fails the test.
    runtime_.reset();
    console::SetSink(formerSink_);
    for (const std::string& exception : exceptions_) ADD_FAILURE() << exception;
}

void TestRuntime::Launch() {
    runtime_.emplace(options_);
    Assets().Overlay(folder_.Path() / "assets");
    soundListener_ = Audio().played.Subscribe(
        [this](const SoundClip& clip, const VoiceSettings&) { playedSounds_.push_back(clip.name); });
}

void TestRuntime::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        Tasks().Workers().WaitUntilIdle(kWorkerPatience);
        clock_->Advance(TimeSpan::FromSeconds(kFrameSeconds));
        RunFrame();
    }
}

void TestRuntime::Wait(double seconds) {
    // Rounded to whole frames: 0.2 seconds are 12 frames, and 0.005 seconds are none.
    Step(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

bool TestRuntime::WaitUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is checked before the first frame and again after the last, so the default
    // limit allows 600 frames and 601 checks.
    for (auto frames = std::lround(limitSeconds / kFrameSeconds); !condition(); --frames) {
        if (frames == 0) return false;
        Step();
    }
    return true;
}

void TestRuntime::Restart(Ending ending) {
    if (ending == Ending::Quit) runtime_->Quit();
    // Read while the old runtime still exists, so the next run starts with the device as this one
    // left it.
    options_.device = Device();
    ++options_.seed;
    runtime_.reset();
    // The member is emptied before the call, so the work runs once and may itself register work
    // for the next restart.
    if (betweenRuns_) std::exchange(betweenRuns_, {})(options_.device.dataFolder);
    Launch();
}

void TestRuntime::WriteAsset(const std::string& file, const std::string& contents) {
    const std::filesystem::path path = folder_.Path() / "assets" / file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << contents;
}

std::vector<std::string> TestRuntime::TakePlayedSounds() {
    return std::exchange(playedSounds_, {});
}

bool TestRuntime::HasLogged(std::string_view text) const {
    return std::ranges::any_of(ConsoleLines(), [&](const std::string& line) { return line.find(text) != line.npos; });
}

std::vector<std::string> TestRuntime::ConsoleLines() const {
    const std::scoped_lock lock(consoleMutex_);
    return lines_;
}

std::vector<std::string> TestRuntime::TakeExceptions() {
    const std::scoped_lock lock(consoleMutex_);
    // What is taken here no longer fails the test in the destructor.
    return std::exchange(exceptions_, {});
}

}  // namespace test
