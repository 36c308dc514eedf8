/*
 * Checks the life of objects in the registry, from naming and initialisation to expiry and purge.
 * Expiring an object only marks it: lookups skip it at once, but it is destroyed later, by the
 * application's loop or when another object takes its name. Objects that wait for resources are
 * initialised only after preloading is declared complete. Note counts the callbacks it receives,
 * and the tests read those counters through pointers that outlast the purge.
 */
#include <gmock/gmock.h>

#include "framework/core/exceptions.h"
#include "framework/core/objects/mvcvm_object_manager.h"
#include "framework/core/view/canvas_view.h"
#include "framework/data/objects/data_markers.h"
#include "framework/views/application.h"
#include "tests/support/test_runtime.h"

// Null in a program without a sanitizer. The name is the sanitizer runtime's, reserved or not.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();  // NOLINT(bugprone-reserved-identifier)

namespace KDX {
namespace {

using MvcmvObjectExtentions::SetExpired;
using testing::StrEq;
using testing::ThrowsMessage;

struct Note : SharedObject, IRunOnDirt, InitAfterGameResLoaded {
    static void Describe(TypeBuilder<Note>& /*type*/) {}

    void BeforeDestroy() override { ++destroyed; }
    void RunOnDirt() override {
        ++runs;
        // Clearing the mark keeps later passes from running the object again.
        MvcmvObjectExtentions::SetDirt(*this, false);
    }
    // Derived from the counter, so a second initialisation would show up as inits of 2.
    bool IsInited() const override { return inits > 0; }
    void InitAfterResLoaded() override { ++inits; }

    int destroyed = 0;
    int runs = 0;
    int inits = 0;
};

// Registers under its plain class name, "KDX.Diary", so a second live one is refused, whereas
// several Notes can coexist. The second mark makes it expire when the application exits.
struct Diary : Note {
    static void Describe(TypeBuilder<Diary>& type) {
        type.Mark<SaveEncryptionDataToLocalAttribute>();
        type.Mark<DestroyOnAppExitAttribute>();
    }
};

struct Registry : testing::Test {
    // Declared first, so the runtime exists before the two instances below are fetched.
    test::TestRuntime app;
    MvcvmObjectManager& registry = MvcvmObjectManager::Instance();
    Application& application = Application::Instance();
};

TEST_F(Registry, ThePassPurgesInitialisesAndRunsTheDirty) {
    const auto expired = Make<Note>();
    const auto dirty = Make<Note>();
    SetExpired(*expired, true);
    MvcmvObjectExtentions::SetDirt(*dirty, true);
    EXPECT_EQ(registry.Get<Note>(), dirty);

    application.OnLoop();
    // The loop has run, but preloading is not complete, so the object is still waiting. After the
    // call below, new objects are initialised as they are made and older ones on the next pass.
    EXPECT_EQ(dirty->inits, 0);
    registry.SetPreloadComplete();
    EXPECT_EQ(Make<Note>()->inits, 1);
    application.OnLoop();

    EXPECT_EQ(expired->destroyed, 1);
    EXPECT_EQ(dirty->runs, 1);
    EXPECT_EQ(dirty->inits, 1);
    // What remains is the dirty note and the one made inside the expectation above, which the
    // registry keeps alive by itself.
    EXPECT_EQ(registry.Count(), 2);
}

TEST_F(Registry, ANameIsFreeOnceItsHolderHasExpired) {
    const auto first = Make<Diary>();
    EXPECT_THAT([] { Make<Diary>(); },
                ThrowsMessage<KDXException>(StrEq("Duplicate data objects:KDX.Diary(type:Diary)")));

    SetExpired(*first, true);
    // The first diary has not been purged yet, but its name is already free. The pass that follows
    // must remove the old object without dropping the new entry for the same name.
    const auto second = Make<Diary>();
    application.OnLoop();
    EXPECT_EQ(first->destroyed, 1);
    EXPECT_EQ(registry.Get<Diary>("KDX.Diary"), second);
}

TEST_F(Registry, ARefusedRenameChangesNothing) {
    const auto holder = Make<Note>();
    Note& other = *Make<Note>();  // Owned by the registry alone.
    const std::string name = other.MvcvmObjectName();
    registry.ReName(*holder, "{taken}");

    EXPECT_THROW(registry.ReName(other, "{taken}"), KDXException);
    EXPECT_THROW(registry.ReName(other, ""), KDXException);
    EXPECT_EQ(registry.Get<Note>(name).get(), &other);

    SetExpired(*holder, true);
    // Taking the name of an expired holder destroys that holder on the spot; no loop runs in this
    // test.
    registry.ReName(other, "{taken}");
    EXPECT_EQ(registry.Get<Note>("{taken}").get(), &other);
    EXPECT_EQ(registry.Get<Note>(name), nullptr);
    EXPECT_EQ(holder->destroyed, 1);
}

TEST_F(Registry, AnExpiredViewLosesItsNodeOnceAndStaysCounted) {
    const Handle view = &Node::Create("Card").AddComponent<CanvasView>();
    const CanvasView& namesake = Node::Create("Card").AddComponent<CanvasView>();
    const std::string name = view->MvcvmObjectName();
    EXPECT_THAT(name, testing::StartsWith("KDX.CanvasView_Card_"));
    EXPECT_NE(name, namesake.MvcvmObjectName());

    SetExpired(*view, true);
    // Expiring twice must not append the suffix to the name twice.
    SetExpired(*view, true);
    EXPECT_EQ(view->UIViewName(), "Card:will_destroy");
    // Steps the runtime without the application's loop, so the node goes but the registry's entry
    // is not purged and still counts.
    app.Step();

    EXPECT_FALSE(view);
    EXPECT_FALSE(registry.Get<CanvasView>(name));
    EXPECT_EQ(registry.Count(), 2);
}

// The game never runs the application's loop, so whatever a dead view leaves behind stays for the whole run.
TEST_F(Registry, LittleStaysOfAViewThatIsNeverPurged) {
    if (!__sanitizer_get_current_allocated_bytes) GTEST_SKIP() << "only a sanitizer counts the heap's bytes";
    constexpr int kRounds = 2000;
    constexpr std::size_t kMostBytesPerView = 512;
    const auto makeAndDestroyTwoViews = [this] {
        Node& card = Node::Create("Card");
        Node::Create("Label", &card);
        auto& label = dynamic_cast<CanvasView&>(*card.AddComponent<CanvasView>().GetChild("Label"));
        // The text is 5120 bytes. If dead views kept it, the average over the two views of a round
        // would be at least 2560 bytes, far above the limit of 512.
        label.SetValue(std::string(10 * kMostBytesPerView, 'x'));
        card.Destroy();
        app.Step();
    };
    // A first round outside the measurement takes the one-time allocations, so that they are not
    // charged to the views.
    makeAndDestroyTwoViews();

    const std::size_t before = __sanitizer_get_current_allocated_bytes();
    for (int round = 0; round < kRounds; ++round) makeAndDestroyTwoViews();
    EXPECT_LT((__sanitizer_get_current_allocated_bytes() - before) / kRounds / 2, kMostBytesPerView);
    EXPECT_GT(registry.Count(), 2 * kRounds);
}

TEST_F(Registry, ReportsLeaksAndExpiresMarkedObjectsOnExit) {
    const auto plain = Make<Note>();
    registry.StartRecord();
    const auto marked = Make<Diary>();
    SetExpired(*Make<Note>(), true);
    // The plain note was made before recording began and the temporary one has expired, so just
    // the diary is reported.
    EXPECT_THAT(registry.GetLeakMemory(), testing::ElementsAre(marked.get()));

    application.OnExit();
    EXPECT_EQ(marked->destroyed, 1);
    EXPECT_FALSE(plain->Expired());
}

}  // namespace
}  // namespace KDX
