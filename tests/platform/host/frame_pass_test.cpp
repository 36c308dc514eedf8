#include <array>
#include <cstdint>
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
    bool AdvanceAnimation(double /*seconds*/) override {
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

/// Runs a search of some frames from each of a number of fixed seeds, and shows what each found.
void ExpectNoFaults(std::vector<std::string> (*search)(std::uint32_t seed, int frames)) {
    for (std::uint32_t seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        const std::vector<std::string> faults = search(seed, 300);
        EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
    }
}

TEST(FramePass, NothingStepsTwiceOrOutOfItsLayerWhereverNodesMove) {
    ExpectNoFaults(RunShuffle);
}

struct Trader;

/// Routines of both layers that await tasks and sources of either layer and complete them for each other, while a
/// screen in front comes and goes and nodes move between the app and the screen, between frames.
struct Market {
    explicit Market(std::uint32_t seed) : random(seed) {}

    /// Something for a routine to await that does not end in the frame in which it is begun, so that a routine that
    /// goes on only once for each thing that it awaits steps at most once a frame.
    Task<> NextAwaited();
    /// Completes some of the sources that were offered in earlier frames, and begins tasks that others may await.
    void Deal();
    /// Checks a routine's step as it happens.
    void Note(Trader& trader);

    struct Offer {
        TaskSource<> source;
        std::int64_t frame;
    };
    struct Begun {
        Task<> task;
        std::int64_t frame;
    };

    Random random;
    Handle<Node> appRoot;
    Handle<Node> screen;
    std::vector<Trader*> traders;
    std::vector<Offer> offers;
    std::vector<Begun> begun;
    bool appRuns = true;
    int frame = 0;
    std::vector<std::string> faults;
};

Task<> Later(int frames) {
    co_await WaitFrames(frames);
}

/// Awaits one thing after another, and deals from its routine and its update.
struct Trader : Component {
    static void Describe(TypeBuilder<Trader>& type) { type.Base<Component>(); }
    void OnStart() override { StartRoutine(Trade()); }
    void OnUpdate() override {
        if (market->random.Next(3) == 0) market->Deal();
    }

    Routine Trade() {
        while (true) {
            awaited = market->NextAwaited();
            co_await awaited;
            market->Note(*this);
            market->Deal();
        }
    }

    Market* market = nullptr;
    Task<> awaited;
    int steps = 0;
};

Task<> Market::NextAwaited() {
    switch (random.Next(4)) {
        case 0: return WaitFrames(1 + random.Next(3));
        case 1: {
            const TaskSource<> source;
            offers.push_back({source, FrameNumber()});
            return source.GetTask();
        }
        case 2:
            // A task that another step of this frame began, in either layer, if there is one.
            for (const Begun& each : begun) {
                if (each.frame == FrameNumber() && !each.task.IsDone() && random.Next(2) == 0) return each.task;
            }
            [[fallthrough]];
        default: return Later(1 + random.Next(3));
    }
}

void Market::Deal() {
    for (int deals = random.Next(3); deals > 0 && !offers.empty(); --deals) {
        const std::size_t at = static_cast<std::size_t>(random.Next(static_cast<int>(offers.size())));
        if (offers[at].frame == FrameNumber()) continue;
        // Taken out first: completing it may run other routines' steps, which deal too.
        const TaskSource<> source = offers[at].source;
        offers.erase(offers.begin() + static_cast<std::ptrdiff_t>(at));
        source.Complete();
    }
    std::erase_if(begun, [](const Begun& each) { return each.frame != FrameNumber(); });
    if (random.Next(2) == 0) {
        // As a routine's own task, or as the plain code of the layer that runs now.
        if (random.Next(2) == 0) {
            begun.push_back({Later(1 + random.Next(4)), FrameNumber()});
        } else {
            const LayerScope scope(CurrentLayer());
            begun.push_back({Later(1 + random.Next(4)), FrameNumber()});
        }
    }
}

void Market::Note(Trader& trader) {
    ++trader.steps;
    const Layer layer = trader.GetNode().GetLayer();
    if (CurrentLayer() != layer) {
        faults.push_back(
            fmt::format("frame {}, {}: its routine went on in the other layer", frame, trader.GetNode().Name()));
    }
    if (layer == Layer::App && !appRuns) {
        faults.push_back(
            fmt::format("frame {}, {}: its routine went on in the paused app", frame, trader.GetNode().Name()));
    }
}

/// Runs frames of traders and checks each frame.
std::vector<std::string> RunMarket(std::uint32_t seed, int frames) {
    test::Harness player;
    player.SetChecksChanges(false);
    Market market(seed);
    market.appRoot = &Node::Create("App");
    for (int i = 0; i < 6; ++i) {
        auto& trader = Node::Create(fmt::format("Trader {}", i), market.appRoot).AddComponent<Trader>();
        trader.market = &market;
        market.traders.push_back(&trader);
    }
    player.Step(2);

    std::vector<bool> due(market.traders.size());
    for (market.frame = 0; market.frame < frames && market.faults.size() < 5; ++market.frame) {
        if (!market.screen && market.random.Next(10) == 0) {
            market.screen = &InFrontLayer([]() -> Node& { return Node::Create("Screen"); });
        } else if (market.screen && market.random.Next(25) == 0) {
            for (Node* child : market.screen->Children()) child->SetParent(market.appRoot);
            market.screen->Destroy();
            market.screen = nullptr;
        }
        if (market.random.Next(3) == 0) {
            Trader& trader = *market.traders[static_cast<std::size_t>(market.random.Next(6))];
            trader.GetNode().SetParent(market.screen && market.random.Next(2) == 0 ? market.screen : market.appRoot);
        }
        for (std::size_t i = 0; i < market.traders.size(); ++i) {
            market.traders[i]->steps = 0;
            due[i] = market.traders[i]->awaited.IsDone();
        }
        market.appRuns = !player.IsPaused();
        player.Step();

        for (std::size_t i = 0; i < market.traders.size(); ++i) {
            const Trader& trader = *market.traders[i];
            const bool ran = trader.GetNode().GetLayer() == Layer::Front || market.appRuns;
            if (trader.steps > 1) {
                market.faults.push_back(fmt::format("frame {}, {}: its routine stepped {} times", market.frame,
                                                    trader.GetNode().Name(), trader.steps));
            }
            if (due[i] && ran && trader.steps == 0) {
                market.faults.push_back(
                    fmt::format("frame {}, {}: its routine was left behind", market.frame, trader.GetNode().Name()));
            }
        }
    }
    return market.faults;
}

TEST(FramePass, ARoutineThatAwaitsTheOtherLayersWorkGoesOnOnlyInItsOwn) {
    ExpectNoFaults(RunMarket);
}

}  // namespace
}  // namespace platform
