/*
 * Generates a file of deals for each of the two draw modes from the command line's options. Both
 * runs share one Order, in which only the draw count changes, and progress goes to stderr.
 */
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "tools/deals/generator.h"

namespace {

// Prints every twentieth find and the last one. "\r" rewrites the same line, and only the last
// find of a stage ends it.
void ShowProgress(const deals::Progress& progress) {
    constexpr int kStride = 20;
    const bool done = progress.found == progress.wanted;
    if (!done && progress.found % kStride != 0) return;
    fmt::print(stderr, "\r  {}: {} of {}, from {} shuffles{}", progress.stage, progress.found, progress.wanted,
               progress.shuffles, done ? "\n" : "");
}

}  // namespace

int main(int argc, char** argv) try {
    std::filesystem::path folder;
    // hardware_concurrency may give 0 when the count is unknown, but at least one worker is
    // needed.
    deals::Order order{.threads = std::max(std::thread::hardware_concurrency(), 1U)};

    CLI::App app("Finds winnable deals and writes classic_1.tsv and classic_3.tsv.");
    app.add_option("folder", folder, "Where to write, normally assets/levels")
        ->required()
        ->check(CLI::ExistingDirectory);
    // Generate subtracts kEasyDealCount to size its second stage, so a lower count would make that
    // negative.
    app.add_option("--count", order.dealCount, "Deals for each draw mode")
        ->check(CLI::Range(deals::kEasyDealCount, 1'000'000));
    app.add_option("--seed", order.seed, "The same seed gives the same deals");
    app.add_option("--threads", order.threads, "All cores by default")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);

    for (const int drawCount : {1, 3}) {
        order.drawCount = drawCount;
        const std::filesystem::path file = folder / (deals::TableName(drawCount) + ".tsv");
        fmt::print(stderr, "{}\n", file.string());
        // The file is opened only after all its deals are found, so an error while generating
        // leaves an existing file as it was.
        deals::WriteDeals(file, deals::Generate(order, ShowProgress));
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
