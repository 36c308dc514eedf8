/*
 * Turns the arguments into a `CommandLine` using CLI11. Sizes are checked in a callback that runs
 * during parsing, so a bad one ends in the same catch block as any other mistake. An unset exit
 * code tells the caller to go on and run the app.
 */
#include "platform/host/command_line.h"

#include <charconv>
#include <string_view>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace platform {
namespace {

constexpr int kShortestSide = 100;
constexpr int kLongestSide = Bitmap::kLongestSide;
constexpr int kUsageExitCode = 2;

std::optional<int> ParseSide(std::string_view text) {
    int side = 0;
    // The whole text must be digits, so "540px" fails. Empty or overflowing text can pass this
    // test but leaves `side` at 0, which the range check rejects.
    const bool isValid = std::from_chars(text.begin(), text.end(), side).ptr == text.end();
    return isValid && side >= kShortestSide && side <= kLongestSide ? std::optional(side) : std::nullopt;
}

PixelSize ParseSize(std::string_view text) {
    if (const std::size_t cross = text.find('x'); cross != std::string_view::npos) {
        // Splits at the first "x": "540x960x2" leaves "960x2" as the height, which is refused.
        const std::optional<int> width = ParseSide(text.substr(0, cross));
        const std::optional<int> height = ParseSide(text.substr(cross + 1));
        if (width && height) return {*width, *height};
    }
    throw CLI::ValidationError(
        "--size", fmt::format("give a width and a height from {} to {}, as in 540x960", kShortestSide, kLongestSide));
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv, const AppDescription& app) {
    CommandLine options;
    CLI::App parser(app.title, app.folderName);
    parser.set_version_flag("--version", app.title + " " + app.version);
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.size = ParseSize(text); }, "The window's size in pixels")
        ->type_name("WxH");
    parser.add_option("--overlay", options.overlay, "A folder whose files replace the assets of the same path")
        ->check(CLI::ExistingDirectory);
    parser.add_flag("--verbose", options.verbose, "Show the whole log in the terminal, not only errors");

    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& outcome) {
        // Help and version requests arrive as exceptions too. `exit` prints the text and returns 0
        // for them; every other outcome becomes 2.
        options.exitCode = parser.exit(outcome) == 0 ? 0 : kUsageExitCode;
    }
    return options;
}

}  // namespace platform
