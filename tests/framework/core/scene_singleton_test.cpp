/*
 * Covers a component singleton that lives on a scene node: it is created on first use, or adopted
 * if the scene already holds one. Once destroyed it is not made again until the application
 * restarts, and this is tracked for each class separately.
 */
#include "framework/core/scene_singleton.h"

#include <gtest/gtest.h>

#include "tests/support/test_runtime.h"

namespace shop {

struct Till : Singleton<Till> {
    // Instance has to return this object already during OnCreate, or code called from there could
    // start a second creation.
    void OnCreate() override { sawItself = Instance() == this; }
    bool sawItself = false;
};

struct Shelf : Singleton<Shelf> {};

namespace {

using namespace platform;

TEST(SceneSingleton, IsCreatedOnceOnANodeOfItsOwn) {
    test::TestRuntime app;
    Till* const till = Till::Instance();

    EXPECT_TRUE(till->sawItself);
    EXPECT_EQ(till->GetNode().Name(), "(singleton) shop.Till");
    EXPECT_EQ(Till::Instance().Get(), till);
    EXPECT_EQ(CurrentScene().Roots().size(), 1U);
    EXPECT_EQ(app.ConsoleLines().size(), 1U);
}

TEST(SceneSingleton, TakesTheFirstOneInTheScene) {
    test::TestRuntime app;
    Shelf& first = Node::Create("First").AddComponent<Shelf>();
    EXPECT_EQ(Shelf::Instance().Get(), &first);
    EXPECT_TRUE(app.HasLogged("Using instance already created: First"));

    app.Restart();
    Shelf& left = Node::Create("Left").AddComponent<Shelf>();
    Node::Create("Right").AddComponent<Shelf>();
    // With two candidates the earlier root wins, and the surplus is logged, not thrown.
    EXPECT_EQ(Shelf::Instance().Get(), &left);
    EXPECT_TRUE(app.HasLogged("never be more than 1 singleton"));
}

TEST(SceneSingleton, StaysGoneForTheRestOfTheRun) {
    test::TestRuntime app;
    Till::Instance()->GetNode().DestroyImmediately();

    EXPECT_FALSE(Till::Instance());
    EXPECT_TRUE(app.HasLogged("'shop.Till' already destroyed"));
    // Losing the Till does not block the Shelf.
    EXPECT_TRUE(Shelf::Instance());

    app.Restart();
    EXPECT_TRUE(Till::Instance());
}

}  // namespace
}  // namespace shop
