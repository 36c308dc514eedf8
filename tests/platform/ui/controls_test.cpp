/*
 * Drives buttons, toggles, sliders and input fields through simulated pointer and keyboard input,
 * then checks their callbacks and what is drawn. A test builds its nodes from JSON with Show,
 * which also runs a frame, and subscribes before it acts so that the log holds the whole sequence.
 * Coordinates are screen pixels with y upwards, and a node without a size or position is 100 x 100
 * around (270, 480).
 */
#include "platform/input/event_system.h"
#include "platform/ui/canvas/canvas_group.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/controls/toggle.h"
#include "tests/platform/ui/ui_fixture.h"

namespace test {
namespace {

using namespace platform;
using input::KeyCode;
using testing::ElementsAre;
using Controls = UiTest;

TEST_F(Controls, ButtonShowsItsPressAndClicksOnlyWhenItShould) {
    Show(R"({"name": "Go", "components": {"CanvasGroup": {}, "Image": {}, "Button": {}}})");
    auto& button = Get<Button>("Go");
    int clicks = 0;
    button.onClick.Add(button, [&] { ++clicks; });

    // On the very edge, which the shrunken picture no longer covers.
    Press({221, 480});
    // The pressed picture is 95 wide and starts at 222.5, so the pointer at 221 is now outside it.
    // The release must still count, or clicks near the edge would be lost.
    Wait(0.2);
    EXPECT_THAT(platform::BoundsOf(DrawnQuads().at(0).corners), IsRect(222.5, 432.5, 95, 95));
    Release();
    Wait(0.3);
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(platform::BoundsOf(DrawnQuads().at(0).corners), IsRect(220, 430, 100, 100));

    // Four ways to earn no click: a release outside the button, a cancelled press, a disabled
    // group and a disabled button. The count therefore stays at 1.
    Drag({270, 480}, {10, 10});
    Press({270, 480});
    Input().Deliver(input::Pointer{input::Pointer::Phase::Cancel});
    Get<CanvasGroup>("Go").SetInteractable(false);
    Tap("Go");
    Get<CanvasGroup>("Go").SetInteractable(true);
    button.SetInteractable(false);
    Tap("Go");
    EXPECT_EQ(clicks, 1);
    EXPECT_LT(DrawnQuads().at(0).color.a, 0.5F);
}

TEST_F(Controls, AGroupKeepsOneToggleOn) {
    Show(R"({"name": "Tabs", "components": {"ToggleGroup": {}}, "children": [
        {"name": "A", "position": [-100, 0], "components": {"HitArea": {}, "Toggle": {"isOn": true, "group": ".."}}},
        {"name": "B", "components": {"HitArea": {}, "Toggle": {"group": "..", "onNode": "Mark"}},
         "children": [{"name": "Mark"}]}]})");
    std::vector<std::string> log;
    for (const std::string name : {"A", "B"}) {
        Get<Toggle>(name).onValueChanged.Add(Find(name),
                                             [&, name](bool on) { log.push_back(name + (on ? "+" : "-")); });
    }
    EXPECT_FALSE(IsShown("Mark"));

    // A is already on, so tapping it logs nothing: a tap can't leave the group without a choice.
    // After that, the toggle that goes off reports before the one that comes on.
    Tap("A");
    Tap("B");
    EXPECT_TRUE(IsShown("Mark"));
    Get<Toggle>("A").SetIsOn(true);
    // B comes on silently and the group still turns A off, silently too, so the log ends at "A+".
    Get<Toggle>("B").SetIsOnWithoutNotify(true);
    EXPECT_THAT(log, ElementsAre("A-", "B+", "B-", "A+"));
    EXPECT_FALSE(Get<Toggle>("A").IsOn());
}

TEST_F(Controls, SliderFollowsThePointerWithinItsRange) {
    Show(R"({"name": "Volume", "size": [200, 40], "children": [{"name": "Fill", "anchor": "stretch"}], "components": {
             "HitArea": {}, "Slider": {"value": 3, "maxValue": 10, "wholeNumbers": true, "fill": "Fill"}}})");
    auto& slider = Get<Slider>("Volume");
    std::vector<float> values;
    slider.onValueChanged.Add(slider, [&](float value) { values.push_back(value); });
    EXPECT_THAT(BoundsOf("Fill"), IsRect(170, 460, 60, 40));

    // The slider spans x from 170 to 370, so 274 is 0.52 of the way: 5.2, rounded to 5. Moving to
    // 500 is held at 10, which SetValue(12) doesn't change and so doesn't report. The shorter
    // range then pulls the value down to 4.
    Press({274, 480});
    Move({500, 300});
    Release();
    slider.SetValue(12);
    slider.SetRange(0, 4);
    EXPECT_THAT(values, ElementsAre(5, 10, 4));
}

class Field : public UiTest {
protected:
    Field() {
        Show(R"({"name": "Field", "size": [200, 60], "components": {"HitArea": {}, "InputField": {
                 "label": "Label", "placeholder": "Hint"}}, "children": [{"name": "Hint"},
                 {"name": "Label", "anchor": "stretch", "components": {"Text": {"align": "left"}}}]})");
    }

    InputField& GetField() const { return Get<InputField>("Field"); }
};

TEST_F(Field, EditsAtTheCaretWhileFocused) {
    std::vector<std::string> ends;
    GetField().onEndEdit.Add(GetField(), [&](const std::string& text) { ends.push_back(text); });
    // Nothing has the focus yet, so this text must go nowhere.
    Type("lost");
    Tap("Field");
    // The line break is dropped and doesn't end the edit. Left and Backspace then remove the whole
    // é, and the tag goes in before z, giving "a<b>z". Delete at the end removes nothing.
    Type("aéz\n");
    PressKey(KeyCode::Left);
    PressKey(KeyCode::Backspace);
    Type("<b>");
    PressKey(KeyCode::End);
    PressKey(KeyCode::Delete);
    EXPECT_FALSE(IsShown("Hint"));
    // Five boxes mean that the typed tag is shown as plain characters, not read as markup.
    EXPECT_EQ(Get<Text>("Label").CharacterBoxes().size(), 5U);

    Type(" and far more than fits");
    EXPECT_TRUE(Find("Field").ContainsWorldPoint(BoundsOf("Caret").Center()));
    // A tap outside the field ends the edit, which is reported once, and later typing is ignored.
    Tap(Vec2(5, 5));
    Type("lost");
    EXPECT_THAT(ends, ElementsAre("a<b>z and far more than fits"));
    EXPECT_THAT(BoundsOf("Label"), IsRect(170, 450, 200, 60));
}

TEST_F(Field, KeepsToItsLimits) {
    GetField().SetContent(InputContent::Decimal);
    // The x, the second minus and the second point are dropped, while the digits after them stay.
    GetField().SetText("-1x-.5.0");
    EXPECT_EQ(GetField().GetText(), "-1.50");
    GetField().SetContent(InputContent::Integer);
    GetField().SetCharacterLimit(3);
    // The limit counts the characters that are kept: the point goes first, then 12345 is cut to
    // 123.
    GetField().SetText("1.2345");
    EXPECT_EQ(GetField().GetText(), "123");
}

}  // namespace
}  // namespace test
