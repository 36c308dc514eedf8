/*
 * Drives pointer and key input through a small node tree and checks which events come out, and in
 * what order. The fixture logs each pointer event's name and keeps the latest event, so a test
 * acts through calls such as Press, Move and Release and then compares the log. The listeners sit
 * on the table, while the card on it has just an image, so what starts on the card has to bubble
 * up to be logged.
 */
#include <stdexcept>

#include "platform/input/event_system.h"
#include "platform/ui/controls/event_trigger.h"
#include "tests/platform/ui/ui_fixture.h"

namespace test {
namespace {

using namespace platform;
using testing::ElementsAre;

constexpr Vec2 kCentre{270, 480};

/// A card on a table, which takes the events.
class Pointers : public UiTest {
protected:
    Pointers() {
        Show(R"({"name": "Table", "size": 400, "components": {"HitArea": {}, "EventTrigger": {}},
                 "children": [{"name": "Card", "components": {"Image": {}}}]})");
        auto& table = Get<EventTrigger>("Table");
        Record(table.onPointerDown, "down");
        Record(table.onPointerUp, "up");
        Record(table.onPointerClick, "click");
        Record(table.onBeginDrag, "begin");
        Record(table.onDrag, "drag");
        Record(table.onDrop, "drop");
        Record(table.onEndDrag, "end");
    }

    void Record(EventTrigger::Trigger& trigger, const char* name) {
        listeners_.push_back(trigger.Subscribe([this, name](const PointerEvent& event) {
            log_.emplace_back(name);
            last_ = event;
        }));
    }

    std::vector<std::string> log_;
    PointerEvent last_;
    // Destroyed before `log_` and `last_`, which the handlers write to, because members go in
    // reverse order of declaration.
    std::vector<Subscription> listeners_;
};

TEST_F(Pointers, EventsBubbleAndADragWaitsForTheThreshold) {
    Input().SetDragThreshold(20);
    Press(kCentre);
    // One short of the threshold, so no drag begins yet.
    Move(kCentre + Vec2(19, 0));
    EXPECT_THAT(log_, ElementsAre("down"));

    Move(kCentre + Vec2(150, 0));
    EXPECT_EQ(last_.pressNode, &Find("Card"));
    EXPECT_EQ(last_.hitNode, &Find("Table"));
    EXPECT_EQ(last_.pressPosition, kCentre);
    // Counted from the previous move, not from the press: 150 - 19 = 131.
    EXPECT_EQ(last_.delta, Vec2(131, 0));
    Release();
    EXPECT_THAT(log_, ElementsAre("down", "begin", "drag", "up", "click", "drop", "end"));
}

TEST_F(Pointers, APressGetsItsReleaseThoughHiddenOrPaused) {
    Press(kCentre);
    Move(kCentre + Vec2(30, 0));
    Pause();
    // Pausing ends the press with an up and an end, but without a click or a drop. The exchange
    // also empties the log for the second half.
    EXPECT_THAT(std::exchange(log_, {}), ElementsAre("down", "begin", "drag", "up", "end"));
    Resume();

    Press(kCentre);
    Find("Table").SetActive(false);
    Release();
    EXPECT_THAT(log_, ElementsAre("down", "up"));
}

TEST_F(Pointers, HandlersMayThrowOrDestroyTheirNode) {
    Node& table = Find("Table");
    auto& trigger = table.RequireComponent<EventTrigger>();
    trigger.onPointerDown.Add(table, [](const PointerEvent&) { throw std::runtime_error("clumsy"); });
    // Leaves `table` and `trigger` dangling once the drag begins, so the checks below use neither.
    // Nothing is logged after the begin.
    trigger.onBeginDrag.Add(table, [&](const PointerEvent&) { table.DestroyImmediately(); });

    Drag(kCentre, {0, 0});
    EXPECT_THAT(log_, ElementsAre("down", "begin"));
    EXPECT_EQ(TakeExceptions().size(), 1U);
    EXPECT_THAT(Input().Touches(), testing::IsEmpty());
}

TEST_F(Pointers, ASecondFingerCountsOnlyWithMultiTouch) {
    Press(kCentre, 0);
    Press(kCentre + Vec2(5, 0), 1);
    ASSERT_EQ(Input().Touches().size(), 2U);
    EXPECT_EQ(Input().Touches()[1].position, kCentre + Vec2(5, 0));
    Release(1);

    log_.clear();
    Input().SetMultiTouchEnabled(false);
    // Finger 0 is still down and finishes its press as usual, while finger 1 adds nothing to the
    // log.
    Press(kCentre, 1);
    Release(0);
    Move({0, 0}, 1);
    Release(1);
    EXPECT_THAT(log_, ElementsAre("up", "click"));
}

TEST_F(Pointers, TheHarnessRefusesToTapWhatIsCovered) {
    Show(R"({"name": "Shade", "anchor": "stretch", "components": {"HitArea": {}}})");
    EXPECT_THROW(Tap("Table/Card"), std::runtime_error);
}

class BackCounter : public Component {
public:
    int count = 0;

private:
    void OnUpdate() override { count += Input().WasKeyPressed(kBackKey) ? 1 : 0; }
};

TEST_F(Pointers, AKeyCountsForOneFrameAndNotWhenRepeated) {
    const auto& counter = Find("Table").AddComponent<BackCounter>();
    PressBack();
    // Neither this repeat nor the second step may add to the count.
    Input().Deliver(input::Key{.code = kBackKey, .isRepeat = true});
    Step(2);
    EXPECT_EQ(counter.count, 1);
}

}  // namespace
}  // namespace test
