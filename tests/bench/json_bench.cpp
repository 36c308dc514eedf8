#include <algorithm>
#include <chrono>
#include <functional>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "platform/reflection/json_text.h"
#include "platform/standins/options/option_document.h"
#include "sdk/promotion/campaign_file.h"
#include "tests/support/harness.h"
#include "tests/support/loopback_server.h"

namespace {

using namespace platform;

constexpr std::size_t kSmall = 64U << 10U;
constexpr std::size_t kLarge = 1U << 20U;
/// The largest campaign file that is downloaded.
constexpr std::size_t kCampaignCap = 16U << 20U;
/// The largest options document that is downloaded is a MiB; this one has room for the server's headers to spare.
constexpr std::size_t kOptionDocumentBytes = (1U << 20U) - 64;
/// Game time enough for a large download and its reading, which take real time on other threads.
constexpr double kLongestWaitSeconds = 600;
/// How many times the flat array is read for the figure that the others are compared with.
constexpr int kFlatReadings = 5;

/// Repeats `item`, separated by commas, between `open` and `close`, until the text has about `bytes`.
std::string Repeated(std::size_t bytes, std::string_view open, const std::function<std::string(int)>& item,
                     std::string_view close) {
    std::string text(open);
    for (int index = 0; text.size() + close.size() < bytes; ++index) {
        if (index > 0) text += ',';
        text += item(index);
    }
    return text += close;
}

std::string FlatArray(std::size_t bytes) {
    return Repeated(bytes, "[", [](int) { return "0"; }, "]");
}

/// An array of empty objects: each that ends is one more member of the array.
std::string SmallObjects(std::size_t bytes) {
    return Repeated(bytes, "[", [](int) { return "{}"; }, "]");
}

/// One object whose keys all differ.
std::string ManyKeys(std::size_t bytes) {
    return Repeated(bytes, "{", [](int index) { return fmt::format("\"{}\":0", index); }, "}");
}

/// Objects nested as deep as a stored record may go, side by side in an array.
std::string DeepObjects(std::size_t bytes) {
    constexpr int kObjects = kDeepestRecordLevel - 1;
    std::string nest;
    for (int level = 0; level < kObjects; ++level) nest += R"({"a":)";
    nest += "0";
    nest.append(kObjects, '}');
    return Repeated(bytes, "[", [&](int) { return nest; }, "]");
}

/// One array nested far deeper than is read: what lies below the deepest level is left out.
std::string DeepArray(std::size_t bytes) {
    return std::string(bytes / 2, '[') + std::string(bytes / 2, ']');
}

double SecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Reads a text of one shape and gives, as "vs_flat", its time over that of a flat array of numbers of the same size.
void Read(benchmark::State& state, const std::function<std::string(std::size_t)>& shape, int deepestLevel,
          DeeperLevels deeper) {
    const auto bytes = static_cast<std::size_t>(state.range(0));
    const std::string flat = FlatArray(bytes);
    double flatSeconds = 1e9;
    for (int reading = 0; reading < kFlatReadings; ++reading) {
        flatSeconds = std::min(flatSeconds, SecondsOf([&] { benchmark::DoNotOptimize(ParseJson(flat)); }));
    }
    const std::string text = shape(bytes);
    double seconds = 0;
    for ([[maybe_unused]] auto iteration : state) {
        seconds += SecondsOf([&] { benchmark::DoNotOptimize(ParseJson(text, deepestLevel, deeper)); });
    }
    state.counters["vs_flat"] = seconds / static_cast<double>(state.iterations()) / flatSeconds;
    state.counters["flat_ms"] = flatSeconds * 1e3;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond)->UseRealTime();
}

void ReadSmallObjects(benchmark::State& state) {
    Read(state, SmallObjects, kDeepestRecordLevel, DeeperLevels::AreAnError);
}
BENCHMARK(ReadSmallObjects)->Apply(Sizes);

void ReadManyKeys(benchmark::State& state) {
    Read(state, ManyKeys, kDeepestRecordLevel, DeeperLevels::AreAnError);
}
BENCHMARK(ReadManyKeys)->Apply(Sizes);

void ReadDeepObjects(benchmark::State& state) {
    Read(state, DeepObjects, kDeepestRecordLevel, DeeperLevels::AreAnError);
}
BENCHMARK(ReadDeepObjects)->Apply(Sizes);

void ReadDeepArrayLeavingLevelsOut(benchmark::State& state) {
    Read(state, DeepArray, 4, DeeperLevels::AreLeftOut);
}
BENCHMARK(ReadDeepArrayLeavingLevelsOut)->Apply(Sizes);

/// Times each frame of the main thread.
class TimedFrames : public test::Harness {
public:
    double LongestFrameSeconds() const { return longest_; }

protected:
    void RunFrame() override {
        longest_ = std::max(longest_, SecondsOf([this] { Harness::RunFrame(); }));
    }

private:
    double longest_ = 0;
};

/// A campaign file as the largest download brings it, read as the promotion reads it: the longest frame of the main
/// thread meanwhile, and the time until the campaigns can be built.
void ReadCampaignFileAtItsCap(benchmark::State& state, std::string_view start,
                              const std::function<std::string(int)>& entry, std::string_view end) {
    const std::string text = Repeated(kCampaignCap, start, entry, end);
    TimedFrames frames;
    for ([[maybe_unused]] auto iteration : state) {
        const Task<std::optional<QK::CampaignFile>> reading = QK::CampaignFile::Read(text);
        if (!frames.WaitUntil([&] { return reading.IsDone(); }) || !reading.Result()) state.SkipWithError("not read");
    }
    state.counters["longest_frame_ms"] = frames.LongestFrameSeconds() * 1e3;
}
void CampaignFileAtItsCap(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
}
BENCHMARK_CAPTURE(
    ReadCampaignFileAtItsCap, empty_apps, R"({"app":[)", [](int) { return "{}"; }, "]}")
    ->Apply(CampaignFileAtItsCap);
BENCHMARK_CAPTURE(
    ReadCampaignFileAtItsCap, apps_with_a_picture, R"({"app":[)", [](int) { return R"({"portrait_pic":["a.jpg"]})"; },
    "]}")
    ->Apply(CampaignFileAtItsCap);
BENCHMARK_CAPTURE(
    ReadCampaignFileAtItsCap, pictures_of_one_app, R"({"app":[{"portrait_pic":[)", [](int) { return R"("a.jpg")"; },
    "]}]}")
    ->Apply(CampaignFileAtItsCap);
BENCHMARK_CAPTURE(
    ReadCampaignFileAtItsCap, nulls, R"({"app":[)", [](int) { return "null"; }, "]}")
    ->Apply(CampaignFileAtItsCap);

/// An options document of as many keys as fit, fetched from a loopback server and read as the stand-ins read it: the
/// longest frame of the main thread meanwhile.
void ReadOptionDocumentAtItsCap(benchmark::State& state) {
    test::LoopbackServer server;
    server.Serve("/options", Repeated(
                                 kOptionDocumentBytes, "{",
                                 [](int index) { return fmt::format(R"("key{}":{})", index, index % 10); }, "}"));
    TimedFrames frames;
    frames.WriteAsset("StandIns/Settings.json", Json{{"remoteSettingsUrl", server.Url("/options")}}.dump());
    for ([[maybe_unused]] auto iteration : state) {
        const Task<std::optional<standins::OptionValues>> fetching = standins::FetchOptionDocument("remoteSettingsUrl");
        if (!frames.WaitUntil([&] { return fetching.IsDone(); }, kLongestWaitSeconds) || !fetching.Result()) {
            state.SkipWithError("not read");
        }
    }
    state.counters["longest_frame_ms"] = frames.LongestFrameSeconds() * 1e3;
}
BENCHMARK(ReadOptionDocumentAtItsCap)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
