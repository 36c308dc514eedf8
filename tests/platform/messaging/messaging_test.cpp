/*
 * Tests two ways of passing messages: a dispatcher that sends by name with optional data and
 * delay, and a broadcaster whose topics fix the argument types. Dispatcher listeners leave notes
 * in a shared list, whose order shows the order of delivery. Delayed messages wait until calls to
 * Advance have added up to their delay.
 */
#include <array>
#include <chrono>
#include <cmath>
#include <map>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/messaging/broadcaster.h"
#include "platform/messaging/message_dispatcher.h"

namespace platform {
namespace {

using testing::ElementsAre;

class MessagingTest : public testing::Test {
protected:
    MessageDispatcher::Listener Note(std::string note) {
        return [this, note](const Message&) { notes_.push_back(note); };
    }

    // Declared before the dispatcher, so it outlives the listeners registered under it there.
    Object owner_;
    MessageDispatcher dispatcher_;
    std::vector<std::string> notes_;
};

TEST_F(MessagingTest, ANestedMessageIsDeliveredAtOnce) {
    dispatcher_.AddListener("outer", owner_, [this](const Message& message) {
        // Asking for a type other than the one sent gives null, not a conversion.
        EXPECT_EQ(message.DataAs<bool>(), nullptr);
        dispatcher_.Send(*message.DataAs<std::string>());
    });
    // Registered second, yet its note comes last: the nested Send has run the inner listener
    // before the first one returns.
    dispatcher_.AddListener("outer", owner_, Note("outer"));
    dispatcher_.AddListener("inner", owner_, Note("inner"));
    dispatcher_.Send("outer", std::string("inner"));
    dispatcher_.Send("unheard");
    EXPECT_THAT(notes_, ElementsAre("inner", "outer"));
}

TEST_F(MessagingTest, ListenersMayBeClearedDuringDelivery) {
    dispatcher_.AddListener("name", owner_, [this](const Message&) {
        dispatcher_.ClearListeners();
        // Added while "name" is being delivered, so it first hears the second Send. The old
        // listener, cleared before its turn, hears neither.
        dispatcher_.AddListener("name", owner_, Note("new"));
    });
    dispatcher_.AddListener("name", owner_, Note("old"));
    dispatcher_.Send("name");
    dispatcher_.Send("name");
    EXPECT_THAT(notes_, ElementsAre("new"));
}

TEST_F(MessagingTest, DelayedMessagesArriveInTheOrderOfTheirTimes) {
    for (const char* name : {"late", "first", "second"}) dispatcher_.AddListener(name, owner_, Note(name));
    dispatcher_.Send("late", {}, 2);
    dispatcher_.Send("first", {}, 1);
    dispatcher_.Send("second", {}, 1);
    dispatcher_.Advance(0.9);
    EXPECT_TRUE(notes_.empty());
    // Brings the time to 5.9, past all three delays at once. Equal delays keep the order of
    // sending, and the further Advance shows that nothing arrives twice.
    dispatcher_.Advance(5);
    dispatcher_.Advance(5);
    EXPECT_THAT(notes_, ElementsAre("first", "second", "late"));
}

TEST_F(MessagingTest, ADelayedMessageArrivesOnTheFrameThatItsDelaySays) {
    // The main loop's frame is a whole number of nanoseconds, and so a little short of a 60th of a second.
    const double mainLoopFrame =
        std::chrono::duration<double>(std::chrono::nanoseconds(std::chrono::seconds(1)) / 60).count();
    constexpr std::array kSeconds{1.0, 10.0, 45.0, 52.0, 60.0, 300.0, 600.0};
    for (const double frame : {1.0 / 60, 1.0 / 30, 0.01, 0.02, 0.04, 0.05, 0.1, mainLoopFrame}) {
        SCOPED_TRACE(fmt::format("{} s a frame", frame));
        MessageDispatcher dispatcher;
        std::map<double, long> arrivals;
        long frames = 0;
        for (const double seconds : kSeconds) {
            const std::string name = fmt::format("after {}", seconds);
            // `frames` is captured by reference, to read the count at the moment of arrival.
            dispatcher.AddListener(
                name, owner_, [&arrivals, &frames, seconds](const Message&) { arrivals.emplace(seconds, frames); });
            dispatcher.Send(name, {}, seconds);
        }
        // Counts from 1 so that a listener sees the number of the frame now running. The longest
        // wait is 600 / 0.01 = 60,000 frames, so the limit just stops the loop if a message never
        // comes.
        for (frames = 1; arrivals.size() < kSeconds.size() && frames <= 100'000; ++frames) dispatcher.Advance(frame);
        for (const double seconds : kSeconds) {
            // A message that never arrived reads as 0 here and fails, as the smallest expected
            // count is 1 / 0.1 = 10.
            EXPECT_EQ(arrivals[seconds], std::lround(seconds / frame)) << "a delay of " << seconds << " s";
        }
    }
}

TEST(Broadcaster, PassesTypedArgumentsWhileTheListenerLives) {
    struct Till : Object {
        void OnPaid(const std::string& item, double price) { receipt += fmt::format("{}={};", item, price); }
        std::string receipt;
    };
    constexpr Topic<std::string, double> kPaid{"Paid"};
    Broadcaster broadcaster;
    auto till = std::make_unique<Till>();
    double total = 0;
    broadcaster.AddListener(kPaid, *till, &Till::OnPaid);
    const Subscription sum = broadcaster.Subscribe(kPaid, [&](const std::string&, double price) { total += price; });

    broadcaster.Broadcast(kPaid, "tea", 2);
    EXPECT_EQ(till->receipt, "tea=2;");
    // Destroying the till ends its listening without a call to remove it; the lambda goes on, and
    // the total reaches 2 + 3 = 5.
    till.reset();
    broadcaster.Broadcast(kPaid, "cake", 3);
    EXPECT_EQ(total, 5);
    // The same name with other argument types is refused.
    EXPECT_THROW(broadcaster.Broadcast(Topic<>{"Paid"}), std::logic_error);
}

}  // namespace
}  // namespace platform
