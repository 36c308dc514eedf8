#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/console.h"
#include "platform/host/runtime.h"
#include "tests/support/folders.h"

namespace test {

inline constexpr double kFrameSeconds = 1.0 / 60;

/// A run of the engine on a virtual clock, with the real assets and a real store in a fresh folder.
/// An exception that was reported and not taken fails the test when this object is destroyed.
class TestRuntime {
public:
    explicit TestRuntime(platform::DeviceInfo device = {}, std::uint32_t seed = 1);
    virtual ~TestRuntime();
    TestRuntime(const TestRuntime&) = delete;
    TestRuntime& operator=(const TestRuntime&) = delete;

    /// Each frame moves the wall clock too, and first lets the workers finish what is quickly done.
    void Step(int frames = 1);
    void Wait(double seconds);
    /// Steps until the condition holds; false when it still does not after that much game time.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double limitSeconds = 10);

    enum class Ending { Quit, Crash };
    /// Ends the run and begins another, with an empty scene, on the same data folder and clock.
    virtual void Restart(Ending ending = Ending::Quit);
    /// Runs once, in the next `Restart`, after this run has ended and before the next one begins: with nothing open,
    /// it may change the files of the data folder as another program would.
    void BetweenRuns(std::function<void(const std::filesystem::path& dataFolder)> work) {
        betweenRuns_ = std::move(work);
    }

    /// Sends the mixer's output to the tap, from the next `Restart` on.
    void CaptureAudio(platform::Mixer::Tap tap) { options_.audio.capture = std::move(tap); }

    /// Adds a file that hides the shipped asset of that name, also after a restart. Give the extension.
    void WriteAsset(const std::string& file, const std::string& contents);

    platform::Runtime& GetRuntime() { return *runtime_; }
    const platform::Runtime& GetRuntime() const { return *runtime_; }
    platform::ManualClock& GetClock() { return *clock_; }

    /// The names of the clips that have started since the last call, in order.
    std::vector<std::string> TakePlayedSounds();

    /// Whether a console line so far contains the text.
    bool HasLogged(std::string_view text) const;
    std::vector<std::string> ConsoleLines() const;
    /// The exceptions reported since the last call.
    std::vector<std::string> TakeExceptions();

protected:
    /// One frame of the engine; a harness with input and drawing adds its own steps.
    virtual void RunFrame() { runtime_->Tick(kFrameSeconds); }

private:
    void Launch();

    TempFolder folder_;
    std::shared_ptr<platform::ManualClock> clock_ = std::make_shared<platform::ManualClock>();
    platform::RuntimeOptions options_;
    platform::console::Sink formerSink_;
    mutable std::mutex consoleMutex_;
    std::vector<std::string> lines_;
    std::vector<std::string> exceptions_;
    std::vector<std::string> playedSounds_;
    platform::Subscription soundListener_;
    std::optional<platform::Runtime> runtime_;
    std::function<void(const std::filesystem::path&)> betweenRuns_;
};

}  // namespace test
