/*
 * Draws a small table twice and checks that presenting just the changed rectangle leaves the X
 * screen equal to a complete redraw. The fixture opens a window of the test process on the virtual
 * server, and the test compares the renderer's read-back with what that server shows. Rendering
 * with the previous list yields a part and rendering without one yields none, so each Present must
 * follow the Render whose part it gets.
 */
#include <gmock/gmock.h>

#include "platform/host/display.h"
#include "platform/rendering/renderer.h"
#include "tests/desktop/desktop.h"

namespace test {
namespace {

using namespace platform;
using namespace std::chrono_literals;

constexpr PixelSize kWindow{540, 960};
constexpr Color kFelt{0.1F, 0.4F, 0.2F, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGold{0.9F, 0.7F, 0.2F, 1};
constexpr auto kPatience = 20s;

/// A window of this process on the desktop's server, which it fills.
class PartialPresentTest : public testing::Test {
protected:
    // The variables are set before the display is created, since SDL reads them when its video
    // starts.
    PartialPresentTest() {
        setenv("DISPLAY", desktop_.DisplayName().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        display_.emplace(DisplayOptions{.title = "Parts", .size = kWindow});
        renderer_.emplace(display_->PresentsParts());
        // What is presented before the window is mapped is lost.
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < deadline &&
               !std::ranges::any_of(display_->PollEvents(10ms), [](const input::Event& event) {
                   // An Expose event tells that the window has come up. Without one the loop ends
                   // after kPatience and the test goes on.
                   return std::holds_alternative<input::Expose>(event);
               })) {
        }
    }
    // The renderer goes before the display it draws to, and both go before the server, which as a
    // member outlives this body.
    ~PartialPresentTest() override {
        renderer_.reset();
        display_.reset();
        unsetenv("DISPLAY");
    }

    /// The screen once it equals the picture, or as it is after a while.
    Bitmap ScreenOnceItShows(const Bitmap& picture) const {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        Bitmap screen = desktop_.Screen();
        // The server paints in its own time, so a single look could come too early. On a timeout
        // the last picture is returned, and the caller's comparison fails on it.
        while (CountDifferences(screen, picture) != 0 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(10ms);
            screen = desktop_.Screen();
        }
        return screen;
    }

    // Two tables differ only in the place of the card, so nothing else adds to the changed part.
    static DrawList Table(Vec2 card) {
        DrawList list;
        list.SetBackground(kFelt);
        list.Add({.corners = CornersOf({0, 0, 540, 100}), .color = kGold});
        list.Add({.corners = CornersOf({card.x, card.y, 60, 90}), .color = kRed});
        return list;
    }

    Desktop desktop_;
    std::optional<Display> display_;
    std::optional<Renderer> renderer_;
};

TEST_F(PartialPresentTest, APresentedPartLeavesTheWindowAsAWholePictureWould) {
    ASSERT_TRUE(display_->PresentsParts()) << "The software GLX of the test machine can present part of a window";
    const DrawList before = Table({40, 800});
    renderer_->Render(before, display_->GetLetterbox());
    ASSERT_EQ(renderer_->WindowPart(), std::nullopt);
    const Bitmap whole = renderer_->ReadBack();
    display_->Present(renderer_->WindowPart());
    ASSERT_EQ(CountDifferences(ScreenOnceItShows(whole), whole), 0);

    // The card moves near the top, away from the middle, so that a part put upside down would show.
    const DrawList after = Table({52, 810});
    renderer_->Render(after, display_->GetLetterbox(), &before);
    const std::optional<Rect> part = renderer_->WindowPart();
    ASSERT_TRUE(part.has_value());
    // The card of 60 x 90 moves by 12 and 10, so its old and new places together span 72 x 100 =
    // 7200. The limit of 12000 leaves room for a margin, yet is far below the 518400 of the whole
    // window.
    EXPECT_LT(part->width * part->height, 100 * 120);
    display_->Present(part);

    // Drawn in full as the reference and never presented, so the screen still holds what the part
    // left there.
    renderer_->Render(after, display_->GetLetterbox());
    const Bitmap expected = renderer_->ReadBack();
    // If both pictures were equal, a screen that never changed would pass the last check.
    ASSERT_GT(CountDifferences(expected, whole), 0);
    EXPECT_EQ(CountDifferences(ScreenOnceItShows(expected), expected), 0);
}

}  // namespace
}  // namespace test
