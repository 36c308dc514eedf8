#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/host/input_event.h"
#include "platform/rendering/bitmap.h"
#include "platform/scene/node.h"
#include "tests/support/test_runtime.h"

namespace test {

class ChangeCheck;

/// A run with a player in front of it. Points are screen pixels, y up. Every action ends with one frame.
/// What cannot be done, such as tapping a covered node, throws and so fails the test.
class Harness : public TestRuntime {
public:
    using Start = std::function<void()>;

    /// Calls `start`, now and after each restart, and then runs the first frame.
    explicit Harness(Start start = {}, platform::DeviceInfo device = {}, std::uint32_t seed = 1);
    ~Harness() override;

    void Restart(Ending ending = Ending::Quit) override;

    /// The active node that "A/B/C" means: each step is a name anywhere below the step before. Of several, the
    /// first in the tree.
    platform::Node& Find(std::string_view path) const;
    /// Null when there is none.
    platform::Node* TryFind(std::string_view path) const;
    bool IsShown(std::string_view path) const { return TryFind(path) != nullptr; }

    template <class T>
    T& Get(std::string_view path) const {
        return Find(path).RequireComponent<T>();
    }

    /// A point at which the pointer hits the node or one below it: its centre, if that is not covered.
    platform::Vec2 PointOn(const platform::Node& node) const;
    bool CanTap(const platform::Node& node) const;

    void Tap(platform::Vec2 point);
    void Tap(const platform::Node& node) { Tap(PointOn(node)); }
    void Tap(std::string_view path) { Tap(Find(path)); }

    void Press(platform::Vec2 point, int pointer = platform::input::kMouseId);
    void Move(platform::Vec2 point, int pointer = platform::input::kMouseId);
    /// Where the pointer is.
    void Release(int pointer = platform::input::kMouseId);

    /// Presses, moves at an even pace and lets go while still moving, so a list glides on.
    void Drag(platform::Vec2 from, platform::Vec2 to, double seconds = 0.2);
    void Drag(const platform::Node& from, const platform::Node& to, double seconds = 0.2);

    /// Turns the wheel over the node. Negative notches lead down a list.
    void Scroll(const platform::Node& node, float notches);

    void PressKey(platform::input::KeyCode key);
    void PressBack();
    void Type(std::string text);

    /// As a minimised window does: no frames run in between; `Step` and `Wait` then only move the wall clock. A
    /// request to minimise pauses too. While a screen of the front layer is up the app is paused as well, but the
    /// frames go on, and so does input, to that layer.
    void Pause();
    void Resume();
    bool IsPaused() { return GetRuntime().IsPaused(); }

    /// On by default: every frame draws the scene as well, and throws when a frame that nothing marked as changed
    /// would look different. A benchmark that times frames turns it off.
    void SetChecksChanges(bool checks) { checksChanges_ = checks; }

    /// Draws the scene. Only this needs a GL driver.
    platform::Bitmap Capture();
    /// Saves that as a PNG. A relative path starts at build/screenshots, and the extension may be left out.
    void Screenshot(const std::filesystem::path& file);

protected:
    void RunFrame() override;

private:
    struct Screen;

    void Begin();
    void Send(platform::input::Pointer::Phase phase, platform::Vec2 point, int pointer);
    /// Nothing while the host is paused.
    template <class Input>
    void Deliver(const Input& input);

    Start start_;
    std::unique_ptr<Screen> screen_;
    /// Every frame of a test checks that the real window would have drawn it right.
    std::unique_ptr<ChangeCheck> changeCheck_;
    bool checksChanges_ = true;
};

}  // namespace test
