/*
 * Checks that listeners may cancel, subscribe and raise again from inside a delivery, and that
 * owners, events and subscriptions may end in different orders.
 */
#include "platform/base/event.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::ElementsAre;

TEST(Event, ChangesDuringDeliveryAreSafe) {
    Event<int> event;
    std::vector<std::string> heard;
    Subscription removed;
    Subscription added;
    const Subscription first = event.Subscribe([&](int depth) {
        heard.push_back("first" + std::to_string(depth));
        removed.Cancel();
        if (depth > 0) return;
        added = event.Subscribe([&](int inner) { heard.push_back("added" + std::to_string(inner)); });
        event.Raise(1);
    });
    removed = event.Subscribe([&](int) { heard.emplace_back("removed"); });

    event.Raise(0);

    // The call "first0" cancels the second listener before its turn and raises 1 from within. That
    // inner raise reaches the new listener, while the outer one ends without giving it a 0.
    EXPECT_THAT(heard, ElementsAre("first0", "first1", "added1"));
}

TEST(Event, ListenersEndWithTheirOwnerAndSubscriptionsMayOutliveTheEvent) {
    int calls = 0;
    Subscription subscription;
    Event<> event;
    auto owner = std::make_unique<Object>();
    event.Add(*owner, [&] { ++calls; });
    event.Raise();
    owner.reset();
    event.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(event.HasListeners());

    subscription = Event<>().Subscribe([] {});
    subscription.Cancel();
}

}  // namespace
}  // namespace platform
