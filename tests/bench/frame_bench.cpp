#include <benchmark/benchmark.h>

#include "platform/host/display.h"
#include "platform/host/frame.h"
#include "platform/reflection/reflect.h"
#include "platform/rendering/renderer.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/stage.h"
#include "tests/support/harness.h"

namespace {

using namespace platform;

constexpr PixelSize kScreen{540, 1140};
constexpr Vec2 kTable{1440, 3040};

/// A background under 52 cards: 53 quads. Each card may carry empty nodes, as real ones carry their parts.
class Table : public test::Harness {
public:
    explicit Table(int partsPerCard = 0) : Harness({}, {.screen = DeviceScreen({kScreen.width, kScreen.height})}) {
        Node& root = Node::Create("Table");
        root.AddComponent<Canvas>().SetReferenceSize(kTable);
        root.AddComponent<Image>().SetSprite(Assets().LoadSprite("Textures/Logo/cover"));
        for (int i = 0; i < 52; ++i) {
            const int row = i / 7;
            Node& card = Node::Create("Card", &root);
            card.SetSizeDelta({197, 289});
            card.SetAnchoredPosition(Vec2(i % 7 - 3, 4 - row) * Vec2(204, 120));
            card.AddComponent<Image>().SetSprite(Assets().LoadSprite("Textures/UI/place_plain"));
            for (int part = 0; part < partsPerCard; ++part) AddPart(card, part);
        }
        Step();
    }

private:
    /// Of eleven parts, one is a text and five are pictures.
    static void AddPart(Node& card, int index) {
        Node& part = Node::Create("Part", &card);
        if (index == 0) part.AddComponent<Text>().SetText("10");
        if (index % 2 == 1) part.AddComponent<Image>().SetSprite(Assets().LoadSprite("Textures/UI/star"));
    }
};

/// From the scene to pixels that have been read back, which makes the driver finish.
void FrameOf53Quads(benchmark::State& state) {
    Table table;
    const Display display({.size = kScreen, .offscreen = true});
    Renderer renderer;
    DrawList list;
    for ([[maybe_unused]] auto iteration : state) {
        AdvanceFrame(table.GetRuntime(), test::kFrameSeconds);
        CurrentStage().Draw(list);
        renderer.Render(list, display.GetLetterbox());
        benchmark::DoNotOptimize(renderer.ReadBack());
    }
    state.counters["quads"] = static_cast<double>(list.Items().size());
}
BENCHMARK(FrameOf53Quads)->Unit(benchmark::kMillisecond)->UseRealTime();

/// What the window does in a frame before it draws: with a change, the layout, the walk and the comparison.
void FrameOf625Nodes(benchmark::State& state, bool moves) {
    Table table(11);
    Node& moved = *CurrentScene().AllNodes().back();
    DrawList shown;
    DrawList next;
    CurrentStage().Draw(shown);
    ChangeWatch drawn;
    drawn.TakeChange();
    float x = 0;
    for ([[maybe_unused]] auto iteration : state) {
        if (moves) moved.SetAnchoredPosition({x += 1, 0});
        AdvanceFrame(table.GetRuntime(), test::kFrameSeconds);
        if (!drawn.TakeChange()) continue;
        CurrentStage().Draw(next);
        benchmark::DoNotOptimize(next == shown);
    }
    state.counters["quads"] = static_cast<double>(shown.Items().size());
}

/// All that a frame costs in which nothing changes: the updates.
void IdleFrameOf625Nodes(benchmark::State& state) {
    FrameOf625Nodes(state, false);
}
BENCHMARK(IdleFrameOf625Nodes)->Unit(benchmark::kMicrosecond);

/// One card moves.
void ChangedFrameOf625Nodes(benchmark::State& state) {
    FrameOf625Nodes(state, true);
}
BENCHMARK(ChangedFrameOf625Nodes)->Unit(benchmark::kMicrosecond);

void HitTestAmong625Nodes(benchmark::State& state) {
    const Table table(11);
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(CurrentStage().HitTest({1, 1}));
}
BENCHMARK(HitTestAmong625Nodes)->Unit(benchmark::kMicrosecond);

}  // namespace
