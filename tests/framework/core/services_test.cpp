/*
 * Checks how the framework's services are found, logged to and driven. The container resolves by
 * class, the log passes lines to whatever sinks are registered, and the two singleton kinds differ
 * in that the engine one also receives the application's loop, pause and exit. Most tests hold
 * their own runtime, since registrations and the console's state last until a restart.
 */
#include <thread>

#include <gmock/gmock.h>

#include "framework/core/engine_singleton.h"
#include "framework/core/io/file.h"
#include "framework/core/log/console_log.h"
#include "framework/views/application.h"
#include "tests/framework/recording_log.h"
#include "tests/support/test_runtime.h"

namespace KDX {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

struct Oven : Object {};
struct FanOven : Oven {};

TEST(IoC, PrefersTheExactClassAndReplacesByName) {
    test::TestRuntime app;
    EXPECT_TRUE(IoC::Exist<IO::IFile>());
    EXPECT_THAT([] { IoC::Resolve<Oven>(); }, ThrowsMessage<IocException>(StrEq("not resolve KDX.Oven")));

    const auto fanOven = IoC::Register<FanOven>();
    // No Oven is registered yet, so the derived class answers for it. Once an exact Oven exists it
    // takes precedence.
    EXPECT_EQ(IoC::Resolve<Oven>(), fanOven);

    IoC::Register<Oven>();
    // Registering the same class again replaces the earlier entry, which is why two objects are
    // listed below and not three.
    const auto second = IoC::Register<Oven>();
    EXPECT_EQ(IoC::Resolve<Oven>(), second);
    EXPECT_THAT(IoC::ResolveAll<Oven>(), ElementsAre(fanOven, second));
}

TEST(Log, ReachesEverySinkAndNoConsoleWithoutOne) {
    test::TestRuntime app;
    Log::Error("lost");
    const auto recorder = IoC::Register<test::RecordingLog>();
    IoC::Register<ConsoleLog>();

    Log::Info("not enabled yet");
    Log::Enable(true);
    Log::Info("{0} cards", 52);
    // Only messages with arguments are formatted; the next one has none, so its braces come
    // through untouched.
    Log::Warn("{braces}");
    Log::Error("bad");
    Log::Enable(false);
    // Disabling the log silences direct console output as well, until the restart below.
    console::Error("silenced");

    EXPECT_THAT(app.ConsoleLines(),
                ElementsAre("[ KDX INFO ] 52 cards", "[ KDX WARN ] {braces}", "[ KDX  ERROR ] bad"));
    EXPECT_EQ(recorder->Count(""), 4);

    app.Restart();
    console::Error("audible again");
    EXPECT_TRUE(app.HasLogged("audible again"));
}

TEST(Log, AssertionsFormatOnlyOnFailure) {
    // The malformed pattern would fail if it were formatted, so passing shows that a true
    // condition leaves the message alone.
    EXPECT_NO_THROW(Log::Assert(true, "{broken"));
    EXPECT_THAT([] { Log::Assert(false, "{0} of {1}", 3, "clubs"); }, ThrowsMessage<KDXException>(StrEq("3 of clubs")));
}

struct Counter : Core::Singleton<Counter> {
    Counter() { ++made; }
    static inline std::atomic<int> made = 0;
};

TEST(Singleton, RacingThreadsGetTheOneObject) {
    test::TestRuntime app;
    // The counter is static and outlives a single run of the test, so it starts from zero here.
    Counter::made = 0;
    std::array<Counter*, 8> seen{};
    {
        // The threads join when this block ends, so all slots are written before they are read.
        std::vector<std::jthread> threads;
        threads.reserve(seen.size());
        for (Counter*& slot : seen) threads.emplace_back([&slot] { slot = &Counter::Instance(); });
    }
    EXPECT_THAT(seen, testing::Each(&Counter::Instance()));
    EXPECT_EQ(Counter::made, 1);
}

struct Service : EngineSingleton<Service> {
    using EngineSingleton::SetDirt;
    void OnInit() override { calls += "init "; }
    void OnDirt() override { calls += "dirt "; }
    void OnPauseEventHandler(bool /*isPause*/) override { calls += "pause "; }
    std::string calls;
};

TEST(EngineSingleton, FollowsTheApplicationUntilItsExit) {
    test::TestRuntime app;
    Application& application = Application::Instance();
    Service& service = Service::Instance();

    application.OnLoop();
    application.OnLoop();
    application.OnPause(true);
    // Marking twice before a loop leads to one OnDirt.
    service.SetDirt();
    service.SetDirt();
    application.OnLoop();
    application.OnExit();
    // After the exit the service is detached: neither this mark nor the loop and pause that follow
    // add to its calls.
    service.SetDirt();
    application.OnLoop();
    application.OnPause(false);

    EXPECT_EQ(service.calls, "init dirt pause dirt ");
}

}  // namespace
}  // namespace KDX
