/*
 * Runs the game on a private Xvfb server and observes both through files in one temporary folder:
 * the screen image, the log, the terminal output and the SQLite store. The constructor brings up
 * the server and prepares settings with logging switched on, and StartGame launches the program
 * with that display and folder. Input goes through xdotool, and waiting means polling with a
 * common time limit. Each start replaces the process and its log but keeps the store, so a test
 * can end a game and see what the next one restores.
 */
#include "tests/desktop/desktop.h"

#include <csignal>
#include <cstdlib>
#include <regex>
#include <thread>

#include <fmt/format.h>

#include "platform/base/json.h"
#include "platform/resources/files.h"
#include "platform/text/strings.h"

namespace test {

using namespace platform;
using namespace std::chrono_literals;

namespace {

constexpr Vec2 kScreen{540, 960};
/// Generous, because the machine may be busy: nothing here measures speed.
constexpr auto kPatience = 90s;

// xdotool counts rows from the top while points have y up, so a point at y = 100 goes to row 860.
std::string MoveTo(Vec2 point) {
    return fmt::format("mousemove {:.0f} {:.0f}", point.x, kScreen.y - point.y);
}

/// With -fbdir the server keeps its screen in a file, as an XWD image: a header of big-endian words, and after the
/// colour map the pixels, of 32 bits here.
constexpr std::string_view kScreenFile = "Xvfb_screen0";
// Places in the header counted in words, not bytes. kWordCount is the number of words that must be
// there before one is read.
enum XwdWord {
    kHeaderSize = 0,
    kWidth = 4,
    kHeight = 5,
    kByteOrder = 7,
    kBitsPerPixel = 11,
    kBytesPerLine = 12,
    kColorCount = 19,
    kWordCount = 25
};
// Bytes of one colour map entry, needed to skip the map.
constexpr std::size_t kXwdColorSize = 12;

// Shifts in the highest byte first, whatever the byte order of this machine: the bytes 0, 0, 1, 2
// give 258. The cast keeps bytes above 127 from being sign-extended.
std::uint32_t ReadWord(std::string_view bytes, std::size_t index) {
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < 4; ++i) word = word << 8U | static_cast<std::uint8_t>(bytes.at(index * 4 + i));
    return word;
}

/// Polls until the condition holds, or false.
bool Poll(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

}  // namespace

Desktop::Desktop()
    : server_({"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0",
               fmt::format("{}x{}x24", kScreen.x, kScreen.y), "-fbdir", folder_.Path()},
              folder_.Path() / "server.txt") {
    // The server finds a free display and prints its number, perhaps after some warnings.
    const std::regex numberLine("(^|\n)([0-9]+)\n");
    // The match holds iterators into this string, so the string must outlive it and stay unchanged
    // until the number has been read.
    std::string output;
    std::smatch number;
    Poll([&] {
        output = ReadFile(folder_.Path() / "server.txt").value_or("");
        // The pattern wants the newline too, so a half-written number is not taken for a whole
        // one. A server that has ended will print nothing more, which also stops the polling and
        // leaves the match empty.
        return std::regex_search(output, number, numberLine) || !server_.IsRunning();
    });
    if (number.empty()) throw std::runtime_error("Xvfb does not start: " + output);
    display_ = "DISPLAY=:" + number.str(2);

    // The changed copy goes into an overlay folder under the same relative path, so the real
    // assets stay as they are and an untraced start does not see it.
    Json settings = Json::parse(ReadFile(AssetFolder() / "QKSdk/Settings.json").value());
    settings["isDebugLogEnable"] = true;
    if (!WriteFileAtomically(folder_.Path() / "traced/QKSdk/Settings.json", settings.dump())) {
        throw std::runtime_error("cannot write the settings");
    }
}

Desktop::~Desktop() {
    // The game is a client of the server, so it ends while its display still exists.
    game_.reset();
    server_.End(SIGTERM);  // So that it removes its socket.
}

void Desktop::StartGame(bool traced) {
    // This kills a game that still runs. Its log must go before the next start, or CountInLog
    // would find text of the earlier run.
    game_.reset();
    std::filesystem::remove(LogFile());
    std::vector<std::string> command{AssetFolder().parent_path() / "zazevovu", "--size",
                                     fmt::format("{}x{}", kScreen.x, kScreen.y)};
    if (traced) command.insert(command.end(), {"--overlay", folder_.Path() / "traced"});
    // XDG_DATA_HOME puts the game's data where DataFolder looks for it.
    game_.emplace(command, folder_.Path() / "terminal.txt",
                  std::vector<std::string>{display_, "XDG_DATA_HOME=" + folder_.Path().string(), "LANGUAGE=en",
                                           "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"});
}

std::string Desktop::Complaints() const {
    return ReadFile(folder_.Path() / "terminal.txt").value_or("");
}

int Desktop::CountInLog(std::string_view text) const {
    // The text cuts the log into one piece more than it occurs: two occurrences leave three
    // pieces.
    return static_cast<int>(Split(ReadFile(LogFile()).value_or(""), text).size()) - 1;
}

void Desktop::WaitForLog(std::string_view text, int times) {
    WaitUntil(text, [&] { return CountInLog(text) >= times; });
}

void Desktop::WaitUntil(std::string_view what, const std::function<bool()>& condition) {
    bool holds = false;
    // The condition is tried first, so a game that has already ended still passes if its log holds
    // the text. Otherwise its end stops the waiting at once instead of after kPatience.
    Poll([&] { return (holds = condition()) || !Game().IsRunning(); });
    if (!holds) throw std::runtime_error(fmt::format("waited in vain for \"{}\". {}", what, Complaints()));
}

void Desktop::Click(Vec2 point) const {
    // A single run moves, presses, holds for 30 ms and releases, so the click is complete when
    // this returns.
    Xdotool(MoveTo(point) + " mousedown 1 sleep 0.03 mouseup 1");
}

void Desktop::HideWindow() const {
    Xdotool("search --name Zazevovu windowunmap");
}

void Desktop::ResizeWindow(PixelSize size) const {
    Xdotool(fmt::format("search --name Zazevovu windowsize {} {}", size.width, size.height));
}

Bitmap Desktop::Screen() const {
    const std::string file = ReadFile(folder_.Path() / kScreenFile).value_or("");
    // The size is checked first because the reads after it need the whole header.
    if (file.size() < kWordCount * 4 || ReadWord(file, kBitsPerPixel) != 32 || ReadWord(file, kByteOrder) != 0) {
        throw std::runtime_error("The screen file is not an XWD image of 32-bit pixels, least significant first");
    }
    const auto width = static_cast<int>(ReadWord(file, kWidth));
    const auto height = static_cast<int>(ReadWord(file, kHeight));
    // A header of 100 bytes and 256 colours would put the first pixel at 100 + 256 * 12 = 3172.
    const std::size_t start = ReadWord(file, kHeaderSize) + ReadWord(file, kColorCount) * kXwdColorSize;
    // Rows advance by the stored length, since a line may be padded beyond width * 4.
    const std::size_t lineBytes = ReadWord(file, kBytesPerLine);
    if (file.size() < start + lineBytes * height) throw std::runtime_error("The screen file is cut short");

    Bitmap screen({width, height});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const char* const pixel = file.data() + start + lineBytes * y + static_cast<std::size_t>(x) * 4;
            const auto channel = [&](int index) { return static_cast<std::uint8_t>(pixel[index]); };
            // With the least significant byte first, a pixel lies in memory as blue, green, red
            // and a spare byte. The channels are therefore picked in reverse and alpha is set to
            // opaque.
            screen.At(x, y) = {channel(2), channel(1), channel(0), 255};
        }
    }
    return screen;
}

std::string Desktop::DisplayName() const {
    return display_.substr(display_.find('=') + 1);
}

void Desktop::Xdotool(const std::string& commands) const {
    const std::filesystem::path output = folder_.Path() / "xdotool.txt";
    // The words are split at spaces without any quoting, so no argument may contain a space.
    if (Process(Split("xdotool " + commands, ' '), output, {display_}).Wait() != 0) {
        throw std::runtime_error("xdotool: " + ReadFile(output).value_or(""));
    }
}

Desktop::Store Desktop::ReadStore() const {
    Store store;
    for (const SqlRow& row : SqlDatabase(StoreFile()).Query("SELECT key, value FROM prefs")) {
        store[row.GetText("key")] = row["value"];
    }
    return store;
}

int CountDifferences(const Bitmap& a, const Bitmap& b, int firstRow) {
    if (a.Size() != b.Size()) return a.Width() * a.Height();
    // The bytes are promoted to int, so the difference does not wrap: 3 and 5 count as equal, 3
    // and 6 do not. Alpha is not compared.
    const auto far = [](std::uint8_t u, std::uint8_t v) { return std::abs(u - v) > 2; };
    int count = 0;
    for (int y = std::max(firstRow, 0); y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            const Rgba p = a.At(x, y);
            const Rgba q = b.At(x, y);
            if (far(p.r, q.r) || far(p.g, q.g) || far(p.b, q.b)) ++count;
        }
    }
    return count;
}

}  // namespace test
