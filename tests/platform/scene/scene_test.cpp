/*
 * Runs small node trees through a test runtime and checks life cycle, placement and cloning. Tests
 * create nodes, advance time with steps and then take the probe's journal, which lists the calls
 * in the order they came. Some effects happen at once and others wait for the next step, so the
 * place of each step between the checks matters. The probe's reflection is also registered here,
 * ahead of the tests.
 */
#include <gmock/gmock.h>

#include "tests/platform/scene/probe.h"
#include "tests/support/test_runtime.h"

namespace platform {

// The clone test expects amount and peers, registered as fields, to be copied, and the listeners
// of the event to be left behind.
REFLECT(Probe) {
    type.Base<Component>();
    type.Field("amount", &Probe::amount);
    type.Field("peers", &Probe::peers);
    type.Method("Note", &Probe::Note);
    type.Event("onPing", &Probe::onPing);
}

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SceneTest : public testing::Test, public test::TestRuntime {};

TEST_F(SceneTest, AHiddenNodeIsCreatedWhenShownAndStartsLater) {
    Node& node = Node::Create("a");
    node.SetActive(false);
    // A handle notices when its component is gone, which a plain reference could not.
    const Handle probe = &node.AddComponent<Probe>();
    Step();
    EXPECT_THAT(Probe::TakeJournal(), IsEmpty());

    node.SetActive(true);
    // Creating and enabling happen within the call that shows the node; starting waits for the
    // step.
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("a create", "a enable"));
    // This takes effect in the step, so the handle still holds. The probe even gets its start
    // before it is disabled and destroyed.
    node.Destroy();
    EXPECT_TRUE(probe);
    Step();
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("a start", "a disable", "a destroy"));
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Note(""), std::logic_error);
}

TEST_F(SceneTest, AnUpdateThatThrowsOrDestroysItselfLeavesTheOthersRunning) {
    int updates = 0;
    Node::Create("thrower").AddComponent<Probe>().onUpdate = [] { throw std::runtime_error("oops"); };
    Node& doomed = Node::Create("doomed");
    // The node disappears in the middle of its own update, while the runtime is still going
    // through the probes.
    doomed.AddComponent<Probe>().onUpdate = [&] { doomed.DestroyImmediately(); };
    Node::Create("counter").AddComponent<Probe>().onUpdate = [&] { ++updates; };

    Step(2);

    EXPECT_EQ(updates, 2);
    // One exception for each of the two steps: a probe that throws is kept and updated again.
    EXPECT_EQ(TakeExceptions().size(), 2);
}

TEST_F(SceneTest, ADestroyedNodeCannotBeBroughtBack) {
    Node& node = Node::Create("a");
    node.DestroyImmediately();

    node.SetActive(true);
    // No probe comes to life on the destroyed node, so not even a create is journalled.
    node.AddComponent<Probe>();
    Step(2);

    EXPECT_THAT(Probe::TakeJournal(), IsEmpty());
}

TEST_F(SceneTest, ReparentingKeepsTheWorldOrTheLocalPlacement) {
    Node& parent = Node::Create("parent");
    parent.SetAnchoredPosition({100, 50});
    parent.SetLocalScale(Vec3(2));
    parent.SetLocalEulerAngles({0, 0, 90});
    Node& node = Node::Create("node");
    // Anchors differing from the usual ones make the conversion between anchored and world
    // positions do real work.
    node.SetAnchors({0, 1}, {0, 1});
    node.SetAnchoredPosition({10, 20});
    const auto corners = node.WorldCorners();

    node.SetParent(&parent, Keep::World);
    for (int i = 0; i < 4; ++i) EXPECT_LT(glm::distance(node.WorldCorners()[i], corners[i]), 1e-3);
    // The parent is turned by 90 degrees, so the node needs -90 to keep its place in the world,
    // reported as 270.
    EXPECT_NEAR(node.LocalEulerAngles().z, 270, 1e-3);
    EXPECT_TRUE(node.ContainsWorldPoint({59, 69}));
    EXPECT_FALSE(node.ContainsWorldPoint({61, 69}));

    const Vec2 anchored = node.AnchoredPosition();
    // The node is already below the parent, so this would close a circle. The tree must be
    // unchanged afterwards, as the next lines go on using it.
    EXPECT_THROW(parent.SetParent(&node), std::invalid_argument);
    node.SetParent(nullptr, Keep::Local);
    // The numbers relative to the parent stay as they were, so the node itself may jump.
    EXPECT_EQ(node.AnchoredPosition(), anchored);
}

TEST_F(SceneTest, ScaleZeroAndHugePositionsGiveNoNaN) {
    Node& flat = Node::Create("flat");
    flat.SetLocalScale(Vec3(0));
    Node& far = Node::Create("far");
    far.SetLocalPosition(Vec3(std::numeric_limits<float>::max()));
    // Turning coordinates of this size adds and subtracts values beyond the range of a float,
    // which easily ends in infinity minus infinity, a NaN.
    far.SetLocalEulerAngles({0, 0, 30});

    EXPECT_FALSE(flat.ContainsWorldPoint({0, 0}));
    EXPECT_FALSE(far.ContainsWorldPoint({0, 0}));
    // Under a parent of scale zero no local position can keep the old place, as finding one means
    // dividing by zero. Zero is the answer instead.
    far.SetParent(&flat, Keep::World);
    EXPECT_EQ(far.LocalPosition(), Vec3(0));
    EXPECT_EQ(far.WorldPosition(), Vec3(0));
}

TEST_F(SceneTest, ACloneRemapsInnerReferencesAndCopiesNoListeners) {
    Probe& outside = Node::Create("outside").AddComponent<Probe>();
    Node& root = Node::Create("root");
    Probe& original = root.AddComponent<Probe>();
    original.amount = 3;
    original.peers = {&Node::Create("child", &root).AddComponent<Probe>(), &outside};
    original.onPing.Add(outside, &Probe::Note);

    // The clone goes below its own original. It must have one child, the copy of the child that
    // was there before, and not contain itself.
    Node& clone = root.Clone(&root);

    const Probe& copy = clone.RequireComponent<Probe>();
    EXPECT_EQ(copy.amount, 3);
    EXPECT_EQ(clone.ChildCount(), 1);
    // A reference into the copied tree now points to the copy, while one to a node outside still
    // points to the same node.
    EXPECT_THAT(copy.peers, ElementsAre(clone.Child(0).GetComponent<Probe>(), &outside));
    EXPECT_FALSE(copy.onPing.HasListeners());
}

}  // namespace
}  // namespace platform
