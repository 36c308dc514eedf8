/*
 * Exercises a running app in two layers: the app's own nodes, which pause while a screen is in
 * front, and the screen's, which go on. The tests make nodes with small counting components, put
 * up a screen through InFrontLayer, step frames with a harness and compare the counters of both
 * sides. The app still has one frame after a screen is put up, and it resumes in the step after
 * the screen is destroyed, so the order of calls and steps matters. Updates, waits, tweens, clips,
 * input and back key claims are held to the layer they belong to.
 */
#include "platform/host/front_layer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/host/frame.h"
#include "platform/input/event_system.h"
#include "platform/input/handlers.h"
#include "platform/motion/motion_system.h"
#include "platform/motion/tweens.h"
#include "platform/reflection/reflect.h"
#include "platform/scene/node.h"
#include "platform/tasks/routine.h"
#include "platform/tasks/waits.h"
#include "tests/support/harness.h"

namespace platform {
namespace {

/// Counts its updates, the seconds of a routine and its pauses, and grows over ten seconds.
struct Pacer : Component {
    static void Describe(TypeBuilder<Pacer>& type) { type.Base<Component>(); }

    void OnStart() override {
        StartRoutine(CountSeconds());
        TweenScale(GetNode(), 2, 10);
    }
    void OnUpdate() override { ++updates; }
    // The conditional yields the counter itself and not its value, so one increment serves both
    // directions.
    void OnAppPause(bool paused) override { ++(paused ? pauses : resumes); }

    Routine CountSeconds() {
        while (true) {
            // The count rises only when a whole second is over. Part of a second shows only in how
            // soon the next count comes, which the tests use to see whether a wait was kept or
            // begun anew.
            co_await WaitSeconds(1);
            ++seconds;
        }
    }

    float Scale() const { return GetNode().LocalScale().x; }

    int updates = 0;
    int seconds = 0;
    int pauses = 0;
    int resumes = 0;
};

TEST(FrontLayer, AScreenInFrontPausesTheAppWhileItGoesOnByItself) {
    test::Harness player;
    auto& app = Node::Create("App").AddComponent<Pacer>();
    // Two waits have ended and the third is half done. That half second must still be left when
    // the app resumes at the end of the test.
    player.Wait(2.5);
    ASSERT_EQ(app.seconds, 2);

    auto& screen = *InFrontLayer([] { return &Node::Create("Screen").AddComponent<Pacer>(); });
    player.Step();
    EXPECT_TRUE(player.IsPaused());
    EXPECT_EQ(app.pauses, 1);
    EXPECT_EQ(screen.pauses, 0) << "it is not the app";

    // Read after the step, because the app still had a frame in it. From here on nothing of the
    // app may change.
    const int updates = app.updates;
    const float scale = app.Scale();
    player.Wait(3);
    EXPECT_EQ(app.updates, updates);
    EXPECT_EQ(app.seconds, 2);
    EXPECT_EQ(app.Scale(), scale);
    EXPECT_EQ(screen.seconds, 3);
    // Three of the tween's ten seconds have passed, so a scale that has hardly grown would mean
    // that the tween stood still with the app.
    EXPECT_GT(screen.Scale(), 1.2F);

    // A minimise meanwhile adds no pause of its own, and stops the screen too.
    player.Pause();
    // Sixty steps are one second, in which the screen's count would go from 3 to 4 if the minimise
    // did not stop it.
    player.Step(60);
    EXPECT_EQ(screen.seconds, 3);
    player.Resume();
    // The minimise is over but the screen is still there, so the app has no resume to hear yet.
    EXPECT_TRUE(player.IsPaused());
    EXPECT_EQ(app.pauses, 1);
    EXPECT_EQ(app.resumes, 0);

    screen.GetNode().Destroy();
    player.Step();
    EXPECT_FALSE(player.IsPaused());
    EXPECT_EQ(app.resumes, 1);
    EXPECT_EQ(app.seconds, 2) << "the half second that was left is still to wait";
    // This covers the half second that was left, with a margin of a tenth. A wait begun anew would
    // need a whole second and leave the count at 2.
    player.Wait(0.6);
    EXPECT_EQ(app.seconds, 3);
    EXPECT_GT(app.Scale(), scale);
}

TEST(FrontLayer, AMinimiseThatOutlastsTheScreenResumesOnceWhenItEnds) {
    test::Harness player;
    auto& app = Node::Create("App").AddComponent<Pacer>();
    Node& screen = InFrontLayer([]() -> Node& { return Node::Create("Screen"); });
    player.Step();
    player.Pause();
    // Two reasons for a pause overlap here: the minimise begins before the screen goes and ends
    // after it. The app must hear them as a single pause with a single resume.
    screen.Destroy();
    player.Resume();
    player.Step();
    EXPECT_FALSE(player.IsPaused());
    EXPECT_EQ(app.pauses, 1);
    EXPECT_EQ(app.resumes, 1);
}

/// A field of the app that takes the keyboard.
struct Typist : Component, KeyboardHandler {
    static void Describe(TypeBuilder<Typist>& type) { type.Base<Component>(); }
    void OnTextInput(std::string_view text) override { typed += text; }
    void OnKey(input::KeyCode key) override { keys.push_back(key); }
    void OnFocusLost() override {}

    std::string typed;
    std::vector<input::KeyCode> keys;
};

TEST(FrontLayer, AFocusedFieldOfTheAppTypesNothingWhileAScreenIsInFront) {
    test::Harness player;
    auto& field = Node::Create("Field").AddComponent<Typist>();
    // The focus is set once, before the screen comes. That typing works again at the end therefore
    // shows that the focus was kept, and not that something took it anew.
    Input().SetFocus(&field);
    Node& screen = InFrontLayer([]() -> Node& { return Node::Create("Screen"); });
    player.Step();
    player.Type("ad");
    player.PressKey(input::KeyCode::Backspace);
    EXPECT_EQ(field.typed, "");
    EXPECT_THAT(field.keys, testing::IsEmpty());

    screen.Destroy();
    player.Step();
    player.Type("back");
    player.PressKey(input::KeyCode::Backspace);
    EXPECT_EQ(field.typed, "back") << "it keeps its focus";
    EXPECT_THAT(field.keys, testing::ElementsAre(input::KeyCode::Backspace));
}

// The flag is held by reference across the wait, so it has to outlive the task.
Task<> Flag(double seconds, bool& hasEnded) {
    co_await WaitSeconds(seconds);
    hasEnded = true;
}

/// A service made on first use that begins a wait of its own.
struct Reminder {
    // The returned task is dropped, which does not end it: it goes on by itself, and the test
    // below checks by which layer's clock.
    Reminder() { Flag(0.5, hasEnded); }
    bool hasEnded = false;
};

/// A screen in front that puts up a root of its own from its update, as a toast.
struct Toaster : Component {
    static void Describe(TypeBuilder<Toaster>& type) { type.Base<Component>(); }
    void OnUpdate() override {
        // The handle is empty until the first update, so one toast is made and not one a frame. It
        // has no parent and is thus a root, made while the screen's layer runs.
        if (!toast) toast = &Node::Create("Toast");
    }

    Handle<Node> toast;
};

TEST(FrontLayer, ARootMadeByTheCodeOfAScreenInFrontIsTheApps) {
    test::Harness player;
    auto& app = Node::Create("App").AddComponent<Pacer>();
    Node* service = nullptr;
    // The callback makes a node, a service and the screen, but only the root that it returns goes
    // in front. The other two stay the app's, though the same code made them.
    Node& screen = InFrontLayer([&]() -> Node& {
        service = &Node::Create("Service");  // As one made on first use.
        PerRun<Reminder>();
        return Node::Create("Screen");
    });
    const auto& toaster = screen.AddComponent<Toaster>();
    player.Step(2);
    ASSERT_TRUE(toaster.toast);
    EXPECT_EQ(screen.GetLayer(), Layer::Front);
    EXPECT_EQ(service->GetLayer(), Layer::App);
    EXPECT_EQ(toaster.toast->GetLayer(), Layer::App);
    // Assigned inside the callback, so that the test can still ask for the node after the refusal.
    // The part hangs under a screen that stays, so only the refusal can have removed it.
    Handle<Node> part;
    EXPECT_THROW(InFrontLayer([&]() -> Node& { return *(part = &Node::Create("Part", &screen)); }),
                 std::invalid_argument);
    EXPECT_THROW(InFrontLayer([]() -> Node* { return nullptr; }), std::invalid_argument);
    // Twice the half second of the reminder, whose flag would be set by now if it waited by the
    // screen's clock.
    player.Wait(1);
    EXPECT_FALSE(part) << "what was made for nothing is gone";
    EXPECT_FALSE(PerRun<Reminder>().hasEnded) << "the service waits with the app";

    screen.Destroy();
    player.Step();
    EXPECT_FALSE(player.IsPaused()) << "the toast does not hold the app paused";
    EXPECT_EQ(app.resumes, 1);
    player.Wait(0.6);
    EXPECT_TRUE(PerRun<Reminder>().hasEnded);
}

TEST(FrontLayer, AScreenThatIsNoRootIsRefusedAndOnlyWhatItsCodeMadeForItGoes) {
    struct Case {
        const char* name;
        std::function<Node*(Node& app)> make;
        std::vector<std::string> kept;  // Of the app's tree, and of the roots that the code made.
    };
    // What goes is the whole new tree around the refused node, up to the topmost node that the
    // callback made for it. Nodes that were there before, such as Own, stay, and so do separate
    // roots such as Service.
    const std::vector<Case> cases = {
        {"a part of a tree just made", [](Node&) { return &Node::Create("Part", &Node::Create("Tree")); }, {"App/Own"}},
        {"a node of the app's", [](Node& app) { return app.Find("Own"); }, {"App/Own"}},
        {"a new node in the app's tree", [](Node& app) { return &Node::Create("Part", &app); }, {"App/Own"}},
        {"a part of a tree just made in the app's tree",
         [](Node& app) { return &Node::Create("Part", &Node::Create("Tree", &app)); },
         {"App/Own"}},
        {"a part of a tree beside another one made meanwhile",
         [](Node&) {
             Node::Create("Service");
             return &Node::Create("Part", &Node::Create("Tree"));
         },
         {"App/Own", "Service"}},
    };
    for (const Case& refused : cases) {
        SCOPED_TRACE(refused.name);
        test::Harness player;
        Node& app = Node::Create("App");
        Node::Create("Own", &app);
        EXPECT_THROW(InFrontLayer([&] { return refused.make(app); }), std::invalid_argument);
        player.Step();
        std::vector<std::string> paths;
        // Only leaves are listed, which is enough: "App/Own" stands for both of its nodes, and a
        // Tree or Part left behind would show as a path more.
        for (const Node* node : CurrentScene().AllNodes()) {
            if (node->ChildCount() == 0) paths.push_back(node->Path());
        }
        EXPECT_THAT(paths, testing::ElementsAreArray(refused.kept));
        EXPECT_FALSE(player.IsPaused());
    }
}

/// Counts the seconds that the motion step gives it.
struct Clip : Component, IAnimated {
    static void Describe(TypeBuilder<Clip>& type) { type.Base<Component>(); }
    void OnStart() override { PerRun<MotionSystem>().Add(*this); }
    // The sum stands still when the clip's layer does, and would grow at twice the pace if the
    // clip were stepped twice a frame.
    bool AdvanceAnimation(double seconds) override {
        played += seconds;
        return true;
    }

    double played = 0;
};

TEST(FrontLayer, ANodeTakesTheLayerOfTheRootItMovesUnder) {
    test::Harness player;
    Node& app = Node::Create("App");
    Node& screen = InFrontLayer([]() -> Node& { return Node::Create("Screen"); });
    Node& moving = Node::Create("Moving", &screen);
    auto& pacer = moving.AddComponent<Pacer>();
    const auto& clip = moving.AddComponent<Clip>();
    // One second is counted and the next is half over. The later checks build on the half second
    // that is left.
    player.Wait(1.5);
    ASSERT_EQ(pacer.seconds, 1);

    // Under the paused app its updates, routine, tween and clip stand still.
    moving.SetParent(&app);
    EXPECT_EQ(moving.GetLayer(), Layer::App);
    // Read right after the move, with no step between, so that even a single step under the paused
    // app would show.
    const int updates = pacer.updates;
    const float scale = pacer.Scale();
    const double played = clip.played;
    player.Wait(3);
    EXPECT_EQ(pacer.updates, updates);
    EXPECT_EQ(pacer.seconds, 1) << "its wait began on the screen";
    EXPECT_EQ(pacer.Scale(), scale) << "its tween began on the screen";
    EXPECT_EQ(clip.played, played);

    // Back on the screen it goes on.
    moving.SetParent(&screen);
    EXPECT_EQ(moving.GetLayer(), Layer::Front);
    player.Wait(0.6);
    EXPECT_EQ(pacer.seconds, 2) << "the half second that was left";
    EXPECT_GT(pacer.Scale(), scale);
    EXPECT_GT(clip.played, played + 0.5);

    // A root of its own is the app's, as every root is that the screen's code does not show.
    moving.SetParent(nullptr);
    EXPECT_EQ(moving.GetLayer(), Layer::App);
    const int seconds = pacer.seconds;
    player.Wait(2);
    EXPECT_EQ(pacer.seconds, seconds);
    screen.Destroy();
    player.Step();
    EXPECT_FALSE(player.IsPaused());
    // The wait that began in front is about a tenth of a second old, as 0.6 - 0.5 = 0.1. One more
    // second therefore ends it once, and not twice.
    player.Wait(1);
    EXPECT_EQ(pacer.seconds, seconds + 1);
}

TEST(FrontLayer, AWaitThatGoesUnderThePausedAppKeepsWhatWasLeftOfIt) {
    test::Harness player;
    Node& app = Node::Create("App");
    Node& screen = InFrontLayer([]() -> Node& { return Node::Create("Screen"); });
    Node& moving = Node::Create("Moving", &screen);
    auto& pacer = moving.AddComponent<Pacer>();
    player.Wait(1.5);
    ASSERT_EQ(pacer.seconds, 1);

    moving.SetParent(&app);
    player.Wait(3);
    moving.SetParent(&screen);
    // If the wait were kept as a fixed point in time, that point would have passed during the
    // three seconds, and this single step would end it.
    player.Step();
    EXPECT_EQ(pacer.seconds, 1) << "the three seconds under the paused app do not count";
    player.Wait(0.6);
    EXPECT_EQ(pacer.seconds, 2);
}

// The count tells how far the task is: at 1 it is in its second wait. It is a reference, so it has
// to live as long as the task.
Task<> TwoWaits(int& count) {
    co_await WaitSeconds(1);
    ++count;
    co_await WaitSeconds(1);
    ++count;
}

/// Counts the seconds of a helper task that its routine awaits.
struct Helped : Component {
    static void Describe(TypeBuilder<Helped>& type) { type.Base<Component>(); }
    void OnStart() override { StartRoutine(Run()); }
    // The waits are in the body of the helper and not in the routine's own, so a change of the
    // node's layer has to reach them through the await.
    Routine Run() { co_await TwoWaits(count); }

    int count = 0;
};

TEST(FrontLayer, TheWaitsOfATaskThatARoutineAwaitsFollowItsNode) {
    test::Harness player;
    Node& app = Node::Create("App");
    Node& screen = InFrontLayer([]() -> Node& { return Node::Create("Screen"); });
    Node& moving = Node::Create("Moving", &screen);
    const auto& helped = moving.AddComponent<Helped>();
    player.Wait(1.2);
    ASSERT_EQ(helped.count, 1);

    moving.SetParent(&app);
    player.Wait(3);
    EXPECT_EQ(helped.count, 1) << "its second wait stands still under the paused app";
    moving.SetParent(&screen);
    // The second wait had run for 0.2 seconds before the move, so 0.8 are left. A wait begun anew
    // would not end within 0.9.
    player.Wait(0.9);
    EXPECT_EQ(helped.count, 2);
}

/// A screen whose routine tells the app something, which begins a wait of its own.
struct Teller : Component {
    static void Describe(TypeBuilder<Teller>& type) { type.Base<Component>(); }
    void OnStart() override { StartRoutine(Tell()); }
    Routine Tell() {
        co_await WaitSeconds(0.5);
        // From here to the end of the body the app's layer is current, so the wait in Flag begins
        // as the app's although a screen's routine calls it. No wait follows in this body, since
        // the scope would then stay open while other code runs.
        const LayerScope app(Layer::App);
        Flag(1, *hasEnded);
    }

    bool* hasEnded = nullptr;
};

TEST(FrontLayer, WhatTheAppBeginsWhenAScreensRoutineTellsItIsTheApps) {
    test::Harness player;
    Node& screen = InFrontLayer([]() -> Node& { return Node::Create("Screen"); });
    bool hasEnded = false;
    screen.AddComponent<Teller>().hasEnded = &hasEnded;
    player.Wait(0.7);
    Node::Create("Part", &screen).SetParent(nullptr);  // Any change of layers.
    // Flag began at 0.5 seconds and waits for one. By the screen's clock it would end within these
    // two seconds, also if the change of layers above had drawn it over to the screen.
    player.Wait(2);
    EXPECT_FALSE(hasEnded) << "the app is paused";

    screen.Destroy();
    player.Step();
    // None of the paused time counted for the app, so the whole second of the wait still has to
    // pass.
    player.Wait(1.1);
    EXPECT_TRUE(hasEnded) << "the app goes on with it";
}

/// Counts the presses of the back key that it claims once it is enabled.
struct Claimer : Component {
    static void Describe(TypeBuilder<Claimer>& type) { type.Base<Component>(); }
    void OnEnable() override {
        // The node that is passed along decides the layer of the claim, and not the code that
        // happens to run. A claimer that is added from a screen's update to a node of the app's
        // therefore claims for the app.
        claim = Input().ClaimBackKey([this] { ++presses; }, GetNode());
    }

    Subscription claim;
    int presses = 0;
};

/// A screen in front that puts up a dialog of the app's from its update.
struct DialogMaker : Component {
    static void Describe(TypeBuilder<DialogMaker>& type) { type.Base<Component>(); }
    void OnUpdate() override {
        // The dialog is made once, as the handle stays set while it lives. It is a root of its own
        // and so the app's, and takes the back key only after the screen has gone.
        if (!dialog) dialog = &Node::Create("Dialog").AddComponent<Claimer>();
    }

    Handle<Claimer> dialog;
};

TEST(FrontLayer, ABackKeyClaimIsInTheLayerOfTheNodeThatClaims) {
    test::Harness player;
    int appPresses = 0;
    // Claimed before the dialog's, so that the later claim wins once both are in the layer that
    // runs.
    const Subscription appClaim = Input().ClaimBackKey([&] { ++appPresses; }, Node::Create("App"));
    Node& screen = InFrontLayer([]() -> Node& { return Node::Create("Screen"); });
    const auto& claimer = screen.AddComponent<Claimer>();
    const auto& maker = screen.AddComponent<DialogMaker>();
    player.Step(2);
    ASSERT_TRUE(maker.dialog);
    const Claimer& dialog = *maker.dialog;

    // Three claims exist now, and the latest of them need not be the screen's. The press goes to
    // the layer in front first, and only within it does the order of the claims count.
    player.PressBack();
    EXPECT_EQ(claimer.presses, 1);
    EXPECT_EQ(dialog.presses, 0) << "the dialog is the app's";

    screen.Destroy();
    player.Step(2);
    player.PressBack();
    EXPECT_EQ(dialog.presses, 1);
    EXPECT_EQ(appPresses, 0) << "the dialog claimed later";
    dialog.GetNode().Destroy();
    player.Step();
    player.PressBack();
    EXPECT_EQ(appPresses, 1) << "the app's own claim is the latest of its layer again";
}

/// How many frames saw the space bar pressed, held and let go, and the pointer pressed.
struct Seen {
    int pressed = 0;
    int held = 0;
    int released = 0;
    int pointer = 0;

    // Counters that an expected value leaves out are 0, so comparing the whole struct also checks
    // what must not have been seen.
    bool operator==(const Seen&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Seen& seen) {
        return out << "pressed " << seen.pressed << ", held " << seen.held << ", released " << seen.released
                   << ", pointer " << seen.pointer;
    }
};

/// Counts what its update sees.
struct InputPoller : Component {
    static void Describe(TypeBuilder<InputPoller>& type) { type.Base<Component>(); }
    void OnUpdate() override {
        // A press and a release count in the frame of the change, a hold in each frame that sees
        // the key down. A key kept down for two frames thus gives pressed 1 and held 2.
        seen.pressed += Input().WasKeyPressed(input::KeyCode::Space) ? 1 : 0;
        seen.held += Input().IsKeyHeld(input::KeyCode::Space) ? 1 : 0;
        seen.released += Input().WasKeyReleased(input::KeyCode::Space) ? 1 : 0;
        seen.pointer += Input().WasPointerPressed() ? 1 : 0;
    }

    Seen seen;
};

TEST(FrontLayer, PolledInputIsSeenOnlyInTheLayerThatTookIt) {
    test::Harness player;
    const auto& app = Node::Create("App").AddComponent<InputPoller>();
    const auto deliver = [&](const auto& input) {
        // The layer is asked for at each delivery. The same helper therefore delivers to the app
        // at first, and to the screen as soon as that is up, even before the app has paused.
        const LayerScope scope(InputLayer(player.GetRuntime()));
        Input().Deliver(input);
    };
    const auto space = [](bool isDown) { return input::Key{.code = input::KeyCode::Space, .isDown = isDown}; };
    deliver(space(true));
    player.Step();
    ASSERT_EQ(app.seen, (Seen{.pressed = 1, .held = 1}));

    // The app's one more frame, with the press of a key and of the pointer that the screen took, and the release of
    // the key that the app held, which is the app's.
    const auto& screen = *InFrontLayer([] { return &Node::Create("Screen").AddComponent<InputPoller>(); });
    // The release comes first and ends the hold that began in the app, so the app counts it and
    // its held stays at 1. The press after it is a new one and belongs to the screen.
    deliver(space(false));
    deliver(space(true));
    deliver(input::Pointer{input::Pointer::Phase::Down, input::kMouseId, {10, 10}});
    player.Step();
    ASSERT_TRUE(player.IsPaused());
    EXPECT_EQ(app.seen, (Seen{.pressed = 1, .held = 1, .released = 1}));
    EXPECT_EQ(screen.seen, (Seen{.pressed = 1, .held = 1, .pointer = 1}));
    player.Release();
    deliver(space(false));
    player.Step();
    EXPECT_EQ(screen.seen, (Seen{.pressed = 1, .held = 2, .released = 1, .pointer = 1}));

    screen.GetNode().Destroy();
    player.Step(2);
    // The key is down and up again before an update can see it held, so pressed and released rise
    // by one each while held stays at 1.
    player.PressKey(input::KeyCode::Space);
    player.Tap({10, 10});
    EXPECT_EQ(app.seen, (Seen{.pressed = 2, .held = 1, .released = 2, .pointer = 1}));
}

/// Moves a node under another in its late update, once.
struct Mover : Component {
    static void Describe(TypeBuilder<Mover>& type) { type.Base<Component>(); }
    void OnLateUpdate() override {
        // The target is emptied before the node moves, so the move happens once, even if moving
        // leads to another call of this hook.
        if (target) std::exchange(target, nullptr)->SetParent(to);
    }

    Handle<Node> target;
    Handle<Node> to;
};

TEST(FrontLayer, WhatTheAppMovesToAScreenHasOneStepInThatFrame) {
    test::Harness player;
    Node& moving = Node::Create("Moving");
    const auto& pacer = moving.AddComponent<Pacer>();
    const auto& clip = moving.AddComponent<Clip>();
    auto& mover = Node::Create("Mover").AddComponent<Mover>();
    player.Step(2);
    const double played = clip.played;
    const float scale = pacer.Scale();
    // One undisturbed frame gives the measure for the clip and the tween, against which the frame
    // of the move is compared below.
    player.Step();
    const double playedInAFrame = clip.played - played;
    const float grownInAFrame = pacer.Scale() - scale;

    // In the frame that the app still has, it moves the node under the screen after its own steps.
    Node& screen = InFrontLayer([]() -> Node& { return Node::Create("Screen"); });
    mover.target = &moving;
    mover.to = &screen;
    const int updates = pacer.updates;
    const double playedBefore = clip.played;
    const float scaleBefore = pacer.Scale();
    player.Step();
    ASSERT_EQ(moving.GetLayer(), Layer::Front);
    // A node stepped first with the app and then again with the screen would show two updates
    // here, and twice the growth in the checks that follow. One that was dropped between the
    // layers would show none.
    EXPECT_EQ(pacer.updates, updates + 1);
    EXPECT_NEAR(clip.played - playedBefore, playedInAFrame, 1e-9);
    EXPECT_NEAR(pacer.Scale() - scaleBefore, grownInAFrame, 1e-5F);
    player.Step();
    EXPECT_EQ(pacer.updates, updates + 2) << "and goes on in front";
}

/// Counts the tests of a wait that never ends, and the steps of a routine at the end of each frame.
struct Poller : Component {
    static void Describe(TypeBuilder<Poller>& type) { type.Base<Component>(); }
    void OnStart() override {
        StartRoutine(Poll());
        StartRoutine(StepAtEndOfFrames());
    }
    Routine Poll() {
        // The count goes up from 0, so the condition stays false and the wait goes on. As the
        // increment is part of the condition, the count is the number of times that it was tested.
        co_await WaitUntil([this] { return ++tests < 0; });
    }
    Routine StepAtEndOfFrames() {
        while (true) {
            co_await WaitEndOfFrame();
            ++endSteps;
        }
    }

    int tests = 0;
    int endSteps = 0;
};

/// Moves a node under another from a routine at the end of a frame, once.
struct LateMover : Component {
    static void Describe(TypeBuilder<LateMover>& type) { type.Base<Component>(); }
    void OnStart() override { StartRoutine(MoveAtEndOfFrame()); }
    // Looks for a target at one end of a frame after another, so the move happens among the
    // routines that step there, and the moved node has such a routine too.
    Routine MoveAtEndOfFrame() {
        while (!target) co_await WaitEndOfFrame();
        target->SetParent(to);
    }

    Handle<Node> target;
    Handle<Node> to;
};

TEST(FrontLayer, AWaitThatTheAppMovesToAScreenIsTestedOnceInThatFrame) {
    for (const bool fromTheEndOfTheFrame : {false, true}) {
        SCOPED_TRACE(fromTheEndOfTheFrame ? "moved by a routine at the end of the frame" : "moved in a late update");
        test::Harness player;
        Node& moving = Node::Create("Moving");
        const auto& poller = moving.AddComponent<Poller>();
        Node& movers = Node::Create("Movers");
        auto& mover = movers.AddComponent<Mover>();
        auto& lateMover = movers.AddComponent<LateMover>();
        player.Step(2);

        // In the frame that the app still has, it moves the node under the screen after its waits were tested.
        Node& screen = InFrontLayer([]() -> Node& { return Node::Create("Screen"); });
        // Both movers are there in either case, and the one without a target does nothing. Only
        // the point of the frame at which the node moves differs.
        if (fromTheEndOfTheFrame) {
            lateMover.to = &screen;
            lateMover.target = &moving;
        } else {
            mover.to = &screen;
            mover.target = &moving;
        }
        const int tests = poller.tests;
        const int endSteps = poller.endSteps;
        player.Step();
        ASSERT_EQ(moving.GetLayer(), Layer::Front);
        // One more of each, whichever layer gave it: the screen must not repeat what the app has
        // already done for the node in this frame, and the node must not miss its turn.
        EXPECT_EQ(poller.tests, tests + 1);
        EXPECT_EQ(poller.endSteps, endSteps + 1);
        player.Step();
        EXPECT_EQ(poller.tests, tests + 2) << "and goes on in front";
        EXPECT_EQ(poller.endSteps, endSteps + 2);
    }
}

TEST(FrontLayer, AClipPlayedAgainJustAfterItsNodeMovesKeepsItsPace) {
    test::Harness player;
    Node& app = Node::Create("App");
    auto& clip = Node::Create("Clip", &app).AddComponent<Clip>();
    Node& screen = InFrontLayer([]() -> Node& { return Node::Create("Screen"); });
    player.Step(2);
    ASSERT_TRUE(player.IsPaused());

    clip.GetNode().SetParent(&screen);
    // The clip has added itself at its start and is added again here, just after the change of
    // layers. If it were then held twice, it would play two seconds in the sixty steps below.
    PerRun<MotionSystem>().Add(clip);
    const double played = clip.played;
    player.Step(60);
    EXPECT_NEAR(clip.played - played, 1, 1e-4) << "a second in a second";
}

// Ends on the worker thread, so what awaits it has to be brought back to the main thread by the
// await.
Task<> OnAWorker() {
    co_await SwitchToWorker();
}

// The flag says two things at once: that the task got past both hops, and that it was on the main
// thread then.
Task<> ToAWorkerAndBack(bool& isBack) {
    co_await SwitchToWorker();
    co_await SwitchToMainThread();
    isBack = IsMainThread();
}

/// A screen's routine that has work done on a worker thread.
struct Worker : Component {
    static void Describe(TypeBuilder<Worker>& type) { type.Base<Component>(); }
    void OnStart() override { StartRoutine(Work()); }
    Routine Work() {
        if (hopsBack) {
            co_await ToAWorkerAndBack(isDone);
        } else {
            co_await OnAWorker();
            isDone = IsMainThread();
        }
    }

    bool hopsBack = false;
    bool isDone = false;
};

TEST(FrontLayer, AScreenGoesOnWithWhatAWorkerDidForItWhileTheAppIsPaused) {
    test::Harness player;
    Node& screen = InFrontLayer([]() -> Node& { return Node::Create("Screen"); });
    player.Step(2);
    ASSERT_TRUE(player.IsPaused());

    auto& awaits = screen.AddComponent<Worker>();
    auto& hops = screen.AddComponent<Worker>();
    // The routine chooses its way in its first step, so this has to be set before a frame runs.
    hops.hopsBack = true;
    bool isTaskBack = false;
    {
        const LayerScope front(Layer::Front);  // As the screen's own code, which is no routine's.
        ToAWorkerAndBack(isTaskBack);
    }
    // A worker finishes in its own time, so the test steps frames until the flag is set, up to a
    // limit, and does not count on a fixed number of them.
    EXPECT_TRUE(player.WaitUntil([&] { return awaits.isDone; }, 1)) << "a routine that awaits a worker's task";
    EXPECT_TRUE(player.WaitUntil([&] { return hops.isDone; }, 1)) << "a routine's task that hops back";
    EXPECT_TRUE(player.WaitUntil([&] { return isTaskBack; }, 1)) << "a task of the screen's that hops back";
    EXPECT_TRUE(player.IsPaused());
}

/// Counts its pauses and resumes, and fails when a resume comes without its pause.
struct PauseListener : Component {
    static void Describe(TypeBuilder<PauseListener>& type) { type.Base<Component>(); }
    void OnAppPause(bool paused) override {
        // The state begins as not paused, so a resume as the very first call fails as well. Pauses
        // and resumes have to alternate, beginning with a pause.
        EXPECT_NE(paused, isPaused) << GetNode().Name() << " hears the same twice";
        isPaused = paused;
        ++(paused ? pauses : resumes);
    }

    bool isPaused = false;
    int pauses = 0;
    int resumes = 0;
};

TEST(FrontLayer, WhatChangesLayersWhileTheAppIsPausedHearsAPauseBeforeEachResume) {
    test::Harness player;
    Node& app = Node::Create("App");
    auto& stays = Node::Create("Stays", &app).AddComponent<PauseListener>();
    auto& leaves = Node::Create("Leaves", &app).AddComponent<PauseListener>();
    Node& screen = InFrontLayer([]() -> Node& { return Node::Create("Screen"); });
    auto& joins = Node::Create("Joins", &screen).AddComponent<PauseListener>();
    player.Step(2);
    ASSERT_TRUE(player.IsPaused());
    ASSERT_EQ(leaves.pauses, 1);
    ASSERT_EQ(joins.pauses, 0);

    // The two nodes change places between frames while the app stays paused, so what they hear
    // comes from their change of layer alone and not from the app.
    joins.GetNode().SetParent(&app);
    leaves.GetNode().SetParent(&screen);
    player.Step();
    EXPECT_EQ(joins.pauses, 1) << "it joined the paused app";
    EXPECT_EQ(leaves.resumes, 1) << "it left the paused app";

    // Back and forth within one frame adds nothing.
    joins.GetNode().SetParent(&screen);
    joins.GetNode().SetParent(&app);
    leaves.GetNode().SetParent(&app);
    player.Step();
    // The first pause came with the app's own, and the second with the return to the paused app
    // after the resume in front.
    EXPECT_EQ(leaves.pauses, 2);

    screen.Destroy();
    player.Step();
    ASSERT_FALSE(player.IsPaused());
    for (const PauseListener* listener : {&stays, &leaves, &joins}) {
        SCOPED_TRACE(listener->GetNode().Name());
        EXPECT_FALSE(listener->isPaused);
        // The node that stayed has one of each by now, and the one that left and came back has
        // two.
        EXPECT_EQ(listener->pauses, listener->resumes);
    }
}

/// A screen's routine that begins a task of its own and does not await it.
struct Starter : Component {
    static void Describe(TypeBuilder<Starter>& type) { type.Base<Component>(); }
    void OnStart() override { StartRoutine(Start()); }
    Routine Start() {
        // A step of the routine begins the task, which goes by the screen's clock while the
        // routine lives. The long wait after it keeps the routine alive until the test destroys
        // the component.
        Flag(1, *hasEnded);
        co_await WaitSeconds(99);
    }

    bool* hasEnded = nullptr;
};

TEST(FrontLayer, WhatAScreensRoutineLeavesBehindWhenItEndsIsTheApps) {
    test::Harness player;
    Node& screen = InFrontLayer([]() -> Node& { return Node::Create("Screen"); });
    bool hasEnded = false;
    auto& starter = screen.AddComponent<Starter>();
    // The routine uses the pointer as soon as it starts, so it has to be set before the first
    // step.
    starter.hasEnded = &hasEnded;
    player.Wait(0.5);
    starter.DestroyComponent();
    player.Wait(2);
    EXPECT_FALSE(hasEnded) << "with its routine gone the task waits with the paused app";

    screen.Destroy();
    player.Step();
    ASSERT_FALSE(player.IsPaused());
    // Half a second passed in front, so this makes 0.9 of the one second, and the next 0.2 make
    // 1.1. A task that lost its time in front would not end in either.
    player.Wait(0.4);
    EXPECT_FALSE(hasEnded) << "the half second that it waited in front counts";
    player.Wait(0.2);
    EXPECT_TRUE(hasEnded);
}

/// A screen's routine that begins a task and hands it over.
struct Hander : Component {
    static void Describe(TypeBuilder<Hander>& type) { type.Base<Component>(); }
    void OnStart() override { StartRoutine(Hand()); }
    Routine Hand() {
        *handed = Flag(1, *hasEnded);
        // Keeps the routine from ending during a test, since a task left behind by its routine
        // would become the app's and stop.
        co_await WaitSeconds(99);
    }

    Task<>* handed = nullptr;
    bool* hasEnded = nullptr;
};

/// What an app's routine or task saw when it went on after a task.
struct Sight {
    bool hasGoneOn = false;
    bool wasPaused = false;
    // Begins as the layer that the tests do not expect, so that a check for the app's layer passes
    // only on a value that was noted.
    Layer layer = Layer::Front;
    int secondsAfter = 0;

    // This replaces the whole struct and sets the seconds back to 0, so it has to come before they
    // are counted.
    void NoteThatItGoesOn() {
        *this = {.hasGoneOn = true, .wasPaused = !IsLayerRunning(Layer::App), .layer = CurrentLayer()};
    }
};

/// An app, and a screen in front of it whose code or routine has begun a task that ends a second later.
struct AScreensTask {
    explicit AScreensTask(bool byItsRoutine) {
        if (byItsRoutine) {
            auto& hander = screen.AddComponent<Hander>();
            hander.handed = &handed;
            hander.hasEnded = &hasEnded;
        } else {
            // The scope makes this the task of the screen's plain code, owned by no routine.
            // Without it the wait would be the app's and would not end during the pause.
            const LayerScope front(Layer::Front);
            handed = Flag(1, hasEnded);
        }
        player.Step(2);
    }

    // Members are made in the order in which they stand here: the harness before the nodes that
    // need it, and all of them before the constructor's body uses the screen.
    test::Harness player;
    Pacer& app = Node::Create("App").AddComponent<Pacer>();
    Node& screen = InFrontLayer([]() -> Node& { return Node::Create("Screen"); });
    bool hasEnded = false;
    Task<> handed;
};

/// After the app has resumed, what went on waits one second by the app's clock.
void ExpectItWaitsASecondByTheAppsClock(test::Harness& player, const Sight& sight) {
    // The wait lasts one second: after 0.9 it must still go on, and after 1.1 it must be over.
    player.Wait(0.9);
    EXPECT_EQ(sight.secondsAfter, 0);
    player.Wait(0.2);
    EXPECT_EQ(sight.secondsAfter, 1) << "it waits by the app's clock";
}

/// An app's task that goes on after a task: the routine's whose step begins it, if any, or else its own.
Task<> GoOnAfter(Task<> task, Sight& sight) {
    // The task is a parameter by value and so lives as long as this coroutine does. What it notes
    // into is a reference, which the caller has to keep alive until the second is counted.
    co_await task;
    sight.NoteThatItGoesOn();
    co_await WaitSeconds(1);
    ++sight.secondsAfter;
}

/// Goes on after the task itself, or begins a task that does and awaits that.
Routine AwaitThenWait(Task<> task, bool throughATaskOfItsOwn, Sight& sight) {
    // Both ways note the same things in the same order, so the test can hold them to the same
    // checks.
    if (throughATaskOfItsOwn) {
        co_await GoOnAfter(task, sight);
        co_return;
    }
    co_await task;
    sight.NoteThatItGoesOn();
    co_await WaitSeconds(1);
    ++sight.secondsAfter;
}

TEST(FrontLayer, AnAppRoutineOrATaskItsStepBeganThatAwaitsAScreensTaskGoesOnOnlyWhenTheAppResumes) {
    for (const bool byItsRoutine : {false, true}) {
        for (const bool throughATaskOfItsOwn : {false, true}) {
            SCOPED_TRACE(fmt::format("a task that the screen's {} began, awaited by {}",
                                     byItsRoutine ? "routine" : "code",
                                     throughATaskOfItsOwn ? "a task that the app's routine began" : "the routine"));
            AScreensTask given(byItsRoutine);
            // The names bind to the members in the order of their declaration, so a change of that
            // order has to be made here too.
            auto& [player, app, screen, hasEnded, handed] = given;
            ASSERT_TRUE(player.IsPaused());
            Sight sight;
            app.StartRoutine(AwaitThenWait(handed, throughATaskOfItsOwn, sight));

            player.Wait(2);
            ASSERT_TRUE(hasEnded);
            EXPECT_FALSE(sight.hasGoneOn) << "the app is paused";
            screen.Destroy();
            // This step ends the pause, but the app's layer has its next frame only in the step
            // after it, and there the routine's wake takes effect.
            player.Step();
            ASSERT_FALSE(player.IsPaused());
            EXPECT_FALSE(sight.hasGoneOn) << "the app resumes between frames";
            player.Step();
            EXPECT_TRUE(sight.hasGoneOn) << "in the app's first frame";
            EXPECT_FALSE(sight.wasPaused);
            EXPECT_EQ(sight.layer, Layer::App);
            ExpectItWaitsASecondByTheAppsClock(player, sight);
        }
    }
}

TEST(FrontLayer, AnAppTaskThatAwaitsAScreensTaskKeepsTheAppsLayer) {
    for (const bool byItsRoutine : {false, true}) {
        SCOPED_TRACE(fmt::format("a task that the screen's {} began", byItsRoutine ? "routine" : "code"));
        AScreensTask given(byItsRoutine);
        auto& [player, app, screen, hasEnded, handed] = given;
        ASSERT_TRUE(player.IsPaused());
        Sight sight;
        GoOnAfter(handed, sight);  // No routine's step begins it.

        player.Wait(1.5);
        ASSERT_TRUE(hasEnded);
        // It goes on at once, as what a screen tells the app does, but in the app's layer.
        EXPECT_TRUE(sight.hasGoneOn);
        EXPECT_EQ(sight.layer, Layer::App);
        // The task went on after about one of the three seconds in all, so its own wait of a
        // second would be over by now if it followed the screen's clock.
        player.Wait(1.5);
        EXPECT_EQ(sight.secondsAfter, 0) << "its wait stands still with the paused app";

        screen.Destroy();
        player.Step();
        ASSERT_FALSE(player.IsPaused());
        ExpectItWaitsASecondByTheAppsClock(player, sight);
    }
}

/// Awaits a task, and notes its steps after it.
struct Awaiter : Component {
    static void Describe(TypeBuilder<Awaiter>& type) { type.Base<Component>(); }
    Routine AwaitThenStep(Task<> task) {
        co_await task;
        ++steps;
        layer = CurrentLayer();
        co_await WaitFrames(1);
        ++steps;
    }
    int steps = 0;
    Layer layer = Layer::App;
};

TEST(FrontLayer, ARoutineWhoseWakeIsDeferredFollowsWhatBecomesOfItsNode) {
    enum class Meanwhile { NodeDestroyed, ComponentDestroyed, MovedInFront };
    for (const Meanwhile meanwhile :
         {Meanwhile::NodeDestroyed, Meanwhile::ComponentDestroyed, Meanwhile::MovedInFront}) {
        SCOPED_TRACE(static_cast<int>(meanwhile));
        test::Harness player;
        Node& app = Node::Create("App");
        auto& awaiter = Node::Create("Awaiter", &app).AddComponent<Awaiter>();
        // Empties when the component is destroyed, so the end of the test can ask about it without
        // touching the reference, which is dead in two of the cases.
        const Handle<Awaiter> handle(&awaiter);
        Node& screen = InFrontLayer([]() -> Node& { return Node::Create("Screen"); });
        bool hasEnded = false;
        Task<> handed;
        {
            const LayerScope front(Layer::Front);
            handed = Flag(0.5, hasEnded);
        }
        player.Step(2);
        ASSERT_TRUE(player.IsPaused());
        awaiter.StartRoutine(awaiter.AwaitThenStep(handed));
        player.Wait(1);
        ASSERT_TRUE(hasEnded);
        ASSERT_EQ(awaiter.steps, 0) << "its wake is deferred to the app's next step";

        // The wake is still pending at this point: the awaited task has ended, but the routine has
        // not gone on. Each case changes what that wake will find.
        switch (meanwhile) {
            case Meanwhile::NodeDestroyed: awaiter.GetNode().Destroy(); break;
            case Meanwhile::ComponentDestroyed: awaiter.DestroyComponent(); break;
            case Meanwhile::MovedInFront: awaiter.GetNode().SetParent(&screen); break;
        }
        // Three frames leave room for both steps of the routine: the one after the task, and the
        // one after its wait of a frame.
        player.Step(3);
        if (meanwhile == Meanwhile::MovedInFront) {
            EXPECT_EQ(awaiter.steps, 2) << "it goes on in front, where its node is now";
            EXPECT_EQ(awaiter.layer, Layer::Front);
        } else {
            // Under ASan a step of the dead routine would show as a use after free.
            EXPECT_FALSE(handle);
        }
        // Lets the app run again, so that a wake still held for its layer would be carried out now
        // and not go unnoticed.
        screen.Destroy();
        player.Step(3);
    }
}

}  // namespace
}  // namespace platform
