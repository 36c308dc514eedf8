#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/rendering/bitmap.h"
#include "platform/storage/sql_database.h"
#include "tests/desktop/process.h"
#include "tests/support/folders.h"

namespace test {

/// A virtual X display with a fresh home, on which the real program runs and the real mouse plays it.
/// Points are those of the harness: pixels of a 540 x 960 screen, y up. What does not come about throws.
class Desktop {
public:
    using Store = std::map<std::string, platform::SqlValue>;

    Desktop();
    ~Desktop();

    /// With `traced`, the game logs every message that it posts.
    void StartGame(bool traced = true);
    Process& Game() { return game_.value(); }
    /// What the game has written to the terminal since its start, which should be nothing.
    std::string Complaints() const;

    /// How often this run's log has that text.
    int CountInLog(std::string_view text) const;
    void WaitForLog(std::string_view text, int times = 1);
    void WaitUntil(std::string_view what, const std::function<bool()>& condition);

    /// "DISPLAY=:N", which puts a window of this process on the same display.
    const std::string& DisplayVariable() const { return display_; }

    void Click(platform::Vec2 point) const;
    void HideWindow() const;
    void ResizeWindow(platform::PixelSize size) const;

    /// What the server shows now, the top row first. The game's window, at its default size, fills it.
    platform::Bitmap Screen() const;
    /// For a window of this process to open there, as `DISPLAY`.
    std::string DisplayName() const;

    std::filesystem::path StoreFile() const { return DataFolder() / "prefs.db"; }
    /// What has been flushed.
    Store ReadStore() const;

private:
    std::filesystem::path DataFolder() const { return folder_.Path() / "zazevovu"; }
    std::filesystem::path LogFile() const { return DataFolder() / "zazevovu.log"; }
    void Xdotool(const std::string& commands) const;

    TempFolder folder_;
    Process server_;
    std::string display_;
    std::optional<Process> game_;
};

/// How many pixels of the rows from `firstRow` on differ by more than rounding; all of them if the sizes differ.
int CountDifferences(const platform::Bitmap& a, const platform::Bitmap& b, int firstRow = 0);

}  // namespace test
