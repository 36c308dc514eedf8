/*
 * Plays an app without a window: it builds the scene, sends input as a player would and runs
 * frames one by one. Input passes through `Deliver`, which drops it while the app is paused, and a
 * step follows so that the app reacts before the next action. Nodes are found by path and touched
 * at a point where a hit test really reaches them. After each frame `ChangeCheck` can verify the
 * change tracking, and `Capture` draws the current scene offscreen.
 */
#include "tests/support/harness.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/host/display.h"
#include "platform/host/frame.h"
#include "platform/input/event_system.h"
#include "platform/rendering/renderer.h"
#include "platform/ui/layout/layout.h"
#include "platform/ui/stage.h"
#include "tests/support/change_check.h"

namespace test {

using namespace platform;

namespace {

using Phase = input::Pointer::Phase;

/// Where a node is tried for a free spot, in fractions of its sides. The edges find what peeps out of a pile.
constexpr float kProbes[] = {0.5F, 0.75F, 0.25F, 0.95F, 0.05F};

// Each part of the path may lie at any depth below the one before, so "Panel/Ok" also finds an Ok
// inside a row of the Panel. If the first Panel has none, the search goes on with the next of that
// name.
Node* FindAmong(const std::vector<Node*>& nodes, std::string_view path) {
    const std::size_t slash = path.find('/');
    for (Node* node : nodes) {
        if (node->Name() != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return node;

        std::vector<Node*> below = node->Subtree(Search::ActiveOnly);
        // The subtree starts with the node itself, which must not match the next part of the path
        // too.
        below.erase(below.begin());
        if (Node* const found = FindAmong(below, path.substr(slash + 1))) return found;
    }
    return nullptr;
}

/// As the player would meet it, in the layer that takes input.
std::optional<Vec2> FreePointOn(const Node& node, Layer layer) {
    // Positions may be out of date since the last change, and both the rectangle and the hit test
    // depend on them.
    UpdateLayout();
    const LayerScope scope(layer);
    const Rect screen = Rect::FromMinMax({0, 0}, Device().screen.Size());
    const Rect rect = node.LocalRect();
    for (const float x : kProbes) {
        for (const float y : kProbes) {
            const Vec2 point = node.LocalToWorld({rect.Min() + rect.Size() * Vec2(x, y), 0});
            const Node* const hit = screen.Contains(point) ? CurrentStage().HitTest(point) : nullptr;
            // A hit on a child counts as well, for instance on the caption of a button.
            if (hit && hit->IsAtOrBelow(node)) return point;
        }
    }
    return std::nullopt;
}

}  // namespace

// The renderer is declared after the display, so it is created later and destroyed earlier.
struct Harness::Screen {
    explicit Screen(PixelSize size) : display({.size = size, .offscreen = true}) {}

    Display display;
    Renderer renderer;
};

Harness::Harness(Start start, DeviceInfo device, std::uint32_t seed)
    : TestRuntime(std::move(device), seed), start_(std::move(start)) {
    Begin();
}

// Defined here, where `Screen` is a complete type that its owning pointer can delete.
Harness::~Harness() = default;

void Harness::Restart(Ending ending) {
    // A quitting app is paused first, while a crash gives it no such notice.
    if (ending == Ending::Quit) Pause();
    TestRuntime::Restart(ending);
    Begin();
}

void Harness::Begin() {
    // A fresh check keeps the first picture of the new run from being compared with the last one
    // of the old.
    changeCheck_ = std::make_unique<ChangeCheck>();
    if (!start_) return;
    start_();
    Step();
}

void Harness::RunFrame() {
    // While paused, waiting runs no frames. A minimize request below leads to the same state,
    // which lasts until `Resume`.
    if (IsHostPaused()) return;
    AdvanceFrame(GetRuntime(), kFrameSeconds);
    if (checksChanges_) changeCheck_->AfterFrame();
    if (TakeMinimizeRequest()) Pause();
}

Node& Harness::Find(std::string_view path) const {
    Node* const node = TryFind(path);
    if (!node) throw std::runtime_error(fmt::format("no active node is \"{}\"", path));
    return *node;
}

Node* Harness::TryFind(std::string_view path) const {
    return FindAmong(CurrentScene().AllNodes(), path);
}

Vec2 Harness::PointOn(const Node& node) const {
    if (const std::optional<Vec2> point = FreePointOn(node, InputLayer(GetRuntime()))) return *point;

    const Vec2 centre = node.WorldBounds().Center();
    const Node* const hit = CurrentStage().HitTest(centre);
    // The message tells what covers the centre, although all 25 probe points have failed by then.
    throw std::runtime_error(fmt::format("the pointer cannot reach {}: at its centre ({}, {}) it hits {}", node.Path(),
                                         centre.x, centre.y, hit ? hit->Path() : "nothing"));
}

bool Harness::CanTap(const Node& node) const {
    return FreePointOn(node, InputLayer(GetRuntime())).has_value();
}

template <class Input>
void Harness::Deliver(const Input& input) {
    if (IsHostPaused()) return;
    const LayerScope scope(InputLayer(GetRuntime()));
    platform::Input().Deliver(input);
}

void Harness::Tap(Vec2 point) {
    Press(point);
    Release();
}

void Harness::Press(Vec2 point, int pointer) {
    Send(Phase::Down, point, pointer);
}

void Harness::Move(Vec2 point, int pointer) {
    Send(Phase::Move, point, pointer);
}

void Harness::Release(int pointer) {
    const std::vector<Touch> touches = Input().Touches();
    const auto touch = std::ranges::find(touches, pointer, &Touch::id);
    // The pointer goes up where its touch last was. Without such a touch the general pointer
    // position serves.
    Send(Phase::Up, touch == touches.end() ? Input().PointerPosition() : touch->position, pointer);
}

void Harness::Send(Phase phase, Vec2 point, int pointer) {
    Deliver(input::Pointer{phase, pointer, point});
    // Every phase gets its own frame, so a tap is pressed in one and released in another.
    Step();
}

void Harness::Drag(Vec2 from, Vec2 to, double seconds) {
    // At least one move is sent, even for zero seconds. With four frames the pointer stops at 1/4,
    // 1/2, 3/4 and the full way, so the release happens exactly at the target.
    const long frames = std::max(std::lround(seconds / kFrameSeconds), 1L);
    Press(from);
    for (long frame = 1; frame <= frames; ++frame) Move(glm::mix(from, to, static_cast<float>(frame) / frames));
    Release();
}

void Harness::Drag(const Node& from, const Node& to, double seconds) {
    // The start has to be reachable, but the target may be covered, as just its centre is used.
    Drag(PointOn(from), to.WorldBounds().Center(), seconds);
}

void Harness::Scroll(const Node& node, float notches) {
    Deliver(input::Wheel{{0, notches}, PointOn(node)});
    Step();
}

void Harness::PressKey(input::KeyCode key) {
    Deliver(input::Key{.code = key});
    // Down and up arrive before the same frame, unlike the two halves of a tap.
    Deliver(input::Key{.code = key, .isDown = false});
    Step();
}

void Harness::PressBack() {
    PressKey(kBackKey);
}

void Harness::Type(std::string text) {
    Deliver(input::Text{std::move(text)});
    Step();
}

void Harness::Pause() {
    SetAppPaused(GetRuntime(), true);
}

void Harness::Resume() {
    SetAppPaused(GetRuntime(), false);
    Step();
}

Bitmap Harness::Capture() {
    const PixelSize size{static_cast<int>(Device().screen.Size().x), static_cast<int>(Device().screen.Size().y)};
    // A device with a new screen size needs a new display; otherwise the first one is kept for
    // later captures.
    if (screen_ && screen_->display.ScreenSize() != size) screen_.reset();
    if (!screen_) screen_ = std::make_unique<Screen>(size);

    DrawList list;
    UpdateLayout();
    CurrentStage().Draw(list);
    screen_->renderer.Render(list, screen_->display.GetLetterbox());
    return screen_->renderer.ReadBack();
}

void Harness::Screenshot(const std::filesystem::path& file) {
    std::filesystem::path path = SourceFolder() / "build/screenshots" / file;
    // The ending is appended and not exchanged, so "shop" becomes "shop.png" and "shop.v2" becomes
    // "shop.v2.png".
    if (path.extension() != ".png") path += ".png";
    Capture().SavePng(path);
}

}  // namespace test
