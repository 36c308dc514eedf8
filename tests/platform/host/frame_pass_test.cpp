#include <array>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "platform/base/random.h"
#include "platform/host/front_layer.h"
#include "platform/motion/motion_system.h"
#include "platform/motion/tween.h"
#include "platform/reflection/reflect.h"
#include "platform/scene/node.h"
#include "platform/tasks/routine.h"
#include "platform/tasks/waits.h"
#include "tests/support/harness.h"

namespace platform {
namespace {

enum class Kind { Update, LateUpdate, RoutineStep, WaitTest, Tween, Clip };
constexpr std::array kKinds{Kind::Update, Kind::LateUpdate, Kind::RoutineStep, Kind::WaitTest, Kind::Tween, Kind::Clip};
constexpr std::array kKindNames{"update", "late update", "routine step", "wait test", "tween", "clip"};

struct Probe;

/// Nodes that move at random between the app's roots and a screen in front, at any point of a frame, and what each
/// of their parts stepped in it.
struct Shuffle {
    explicit Shuffle(std::uint32_t seed) : random(seed) {}

    /// Moves a probe somewhere else now and then, and replays a clip now and then.
    void MaybeMove();
    /// Checks a step as it happens.
    void Note(Probe& probe, Kind kind);

    Random random;
    std::vector<Handle<Node>> appRoots;
    Handle<Node> screen;
    std::vector<Probe*> probes;
    bool appRuns = true;
    int frame = 0;
    std::vector<std::string> faults;
};

/// Steps in every way there is, and moves nodes from each.
struct Probe : Component, IAnimated {
    static void Describe(TypeBuilder<Probe>& type) { type.Base<Component>(); }

    void OnStart() override {
        StartRoutine(StepEachFrame());
        StartRoutine(TestEachFrame());
        Tween(GetNode(), 1, nullptr).SetLoops(-1).OnUpdate([this] {
            shuffle->Note(*this, Kind::Tween);
            shuffle->MaybeMove();
        });
        PerRun<MotionSystem>().Add(*this);
    }
    void OnUpdate() override {
        shuffle->Note(*this, Kind::Update);
        shuffle->MaybeMove();
    }
    void OnLateUpdate() override {
        shuffle->Note(*this, Kind::LateUpdate);
        shuffle->MaybeMove();
    }
    bool AdvanceAnimation(float /*seconds*/) override {
        shuffle->Note(*this, Kind::Clip);
        shuffle->MaybeMove();
        return true;
    }

    Routine StepEachFrame() {
        while (true) {
            co_await WaitNextFrame();
            shuffle->Note(*this, Kind::RoutineStep);
            shuffle->MaybeMove();
        }
    }
    Routine TestEachFrame() {
        co_await WaitUntil([this] {
            shuffle->Note(*this, Kind::WaitTest);
            shuffle->MaybeMove();
            return false;
        });
    }

    Shuffle* shuffle = nullptr;
    std::array<int, kKinds.size()> steps{};
    Layer layerAtStart = Layer::App;
    bool hasMoved = false;
    /// Whether it stood in one layer through the frame before too.
    bool stoodBefore = false;
};

void Shuffle::Note(Probe& probe, Kind kind) {
    ++probe.steps[static_cast<std::size_t>(kind)];
    const Layer layer = probe.GetNode().GetLayer();
    const char* const name = kKindNames[static_cast<std::size_t>(kind)];
    if (CurrentLayer() != layer) {
        faults.push_back(fmt::format("frame {}, {}: a {} ran in the other layer", frame, probe.GetNode().Name(), name));
    }
    if (layer == Layer::App && !appRuns) {
        faults.push_back(fmt::format("frame {}, {}: a {} ran in the paused app", frame, probe.GetNode().Name(), name));
    }
}

void Shuffle::MaybeMove() {
    if (random.Next(100) >= 4) return;
    Probe& probe = *probes[static_cast<std::size_t>(random.Next(static_cast<int>(probes.size())))];
    std::vector<Node*> places{nullptr};
    for (const Handle<Node>& root : appRoots) places.push_back(root);
    if (screen) places.push_back(screen);
    const Layer former = probe.GetNode().GetLayer();
    probe.GetNode().SetParent(places[static_cast<std::size_t>(random.Next(static_cast<int>(places.size())))]);
    if (probe.GetNode().GetLayer() != former) probe.hasMoved = true;
    // A clip that is played again just after its node moved.
    if (random.Next(2) == 0) PerRun<MotionSystem>().Add(probe);
}

/// Runs frames in which probes move about, from updates, late updates, routines, wait tests, tweens and clips, while a
/// screen in front comes and goes and so pauses the app and resumes it, and checks each frame.
std::vector<std::string> RunShuffle(std::uint32_t seed, int frames) {
    test::Harness player;
    player.SetChecksChanges(false);
    Shuffle shuffle(seed);
    for (const char* name : {"App A", "App B"}) shuffle.appRoots.emplace_back(&Node::Create(name));
    for (int i = 0; i < 6; ++i) {
        Node& node = Node::Create(fmt::format("Probe {}", i), shuffle.appRoots[static_cast<std::size_t>(i % 2)]);
        auto& probe = node.AddComponent<Probe>();
        probe.shuffle = &shuffle;
        shuffle.probes.push_back(&probe);
    }
    player.Step(2);

    for (shuffle.frame = 0; shuffle.frame < frames && shuffle.faults.size() < 5; ++shuffle.frame) {
        // Between frames a screen comes, or goes with what is under it put back in the app.
        if (!shuffle.screen && shuffle.random.Next(12) == 0) {
            shuffle.screen = &InFrontLayer([]() -> Node& { return Node::Create("Screen"); });
        } else if (shuffle.screen && shuffle.random.Next(20) == 0) {
            for (Node* child : shuffle.screen->Children()) child->SetParent(shuffle.appRoots.front());
            shuffle.screen->Destroy();
            shuffle.screen = nullptr;
        }
        for (Probe* probe : shuffle.probes) {
            probe->steps = {};
            probe->layerAtStart = probe->GetNode().GetLayer();
            probe->hasMoved = false;
        }
        shuffle.appRuns = !player.IsPaused();
        const bool appRan = shuffle.appRuns;
        player.Step();

        for (Probe* probe : shuffle.probes) {
            const Layer layer = probe->GetNode().GetLayer();
            const bool stood = !probe->hasMoved && layer == probe->layerAtStart;
            const bool ran = layer == Layer::Front || appRan;
            for (const Kind kind : kKinds) {
                const int steps = probe->steps[static_cast<std::size_t>(kind)];
                const char* const name = kKindNames[static_cast<std::size_t>(kind)];
                if (steps > 1) {
                    shuffle.faults.push_back(fmt::format("frame {}, {}: its {} stepped {} times", shuffle.frame,
                                                         probe->GetNode().Name(), name, steps));
                }
                // A routine's step ends a wait that began in an earlier frame.
                const bool isDue = stood && ran && (kind != Kind::RoutineStep || probe->stoodBefore);
                if (isDue && steps == 0) {
                    shuffle.faults.push_back(fmt::format("frame {}, {}: its {} was left behind", shuffle.frame,
                                                         probe->GetNode().Name(), name));
                }
            }
            probe->stoodBefore = stood;
        }
    }
    return shuffle.faults;
}

TEST(FramePass, NothingStepsTwiceOrOutOfItsLayerWhereverNodesMove) {
    for (std::uint32_t seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        const std::vector<std::string> faults = RunShuffle(seed, 300);
        EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
    }
}

}  // namespace
}  // namespace platform
