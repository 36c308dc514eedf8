/*
 * Drives the dialog, action queue, list, status and helper code of the kit against one small scene
 * that is written as JSON in the test. The fixture instantiates that scene and steps once, so each
 * test begins with its nodes created and looks them up by name. Dialogs in the scene are of a
 * recording type whose notes are taken and emptied between actions, which turns the order of hooks
 * into a plain list to compare. Time passes only through the harness's Step and Wait, so
 * expectations on animations and queues depend on how much was waited before them.
 */
#include <gmock/gmock.h>

#include "game/screens/kit/actions/ui_action_manager.h"
#include "game/screens/kit/utils.h"
#include "platform/standins/android/desktop_bridge.h"
#include "platform/templates/template.h"
#include "platform/ui/canvas/canvas_group.h"
#include "platform/ui/graphics/text.h"
#include "tests/support/harness.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using enum UIAction::ActionType;

/// Notes its hooks and callbacks, each with a "+" while its node is active.
class NotingDialog : public UIDialog {
public:
    static void Describe(TypeBuilder<NotingDialog>& type);

    // Hands over the notes and leaves the list empty, so an expectation sees just what happened
    // since the previous call.
    std::vector<std::string> TakeNotes() { return std::exchange(notes_, {}); }

private:
    // The active state is read at the moment of the call, which is how a test can tell whether a
    // hook ran before or after the node was switched off.
    void Note(const std::string& what) { notes_.push_back(what + (GetDialogActiveSelf() ? "+" : "")); }

    // The callbacks are set here, ahead of any Show, so that they are noted among the hooks from
    // the first opening on.
    void OnCreate() override {
        afterShowCallback = [this] { Note("shown"); };
        beforeCloseCallback = [this] { Note("closing"); };
        afterCloseCallback = [this] { Note("closed"); };
    }
    void BeforeShow() override { Note("BeforeShow"); }
    void AfterShow() override { Note("AfterShow"); }
    void BeforeClose() override { Note("BeforeClose"); }
    void AfterClose() override { Note("AfterClose"); }

    std::vector<std::string> notes_;
};

REFLECT(NotingDialog) {
    type.Base<UIDialog>();
}

// The tests rely on details of this scene. "Level" is inactive because it serves as the template
// of the list items, and the three numbers in "statusConfig" give three items. Its status 0 shows
// the lock, while status 1 hides it and leads to "B" with status 1. "B" has two empty
// configurations, so 0 and 1 are the statuses it can take.
constexpr std::string_view kScene = R"({
  "components": { "Canvas": { "referenceSize": [1440, 3040] } },
  "children": [
    { "name": "A", "include": "Prefabs/Kit/Dialog", "components": { "NotingDialog": { "anim": "." } } },
    { "name": "Wait", "include": "Prefabs/Kit/Dialog", "components": { "NotingDialog": { "anim": "." } } },
    { "name": "B", "include": "Prefabs/Kit/Dialog",
      "components": { "NotingDialog": { "anim": "." }, "UIStatusController": { "statusConfigs": [{}, {}] } } },
    { "name": "Next", "components": {
        "HitArea": {}, "UIActiveButton": { "from": ["A"], "loading": "Wait", "to": ["B"] } } },
    { "name": "Script", "position": [0, 200], "components": {
        "HitArea": {}, "Button": { "onClick": "Play" },
        "UIActionQueue": { "actions": [
          { "type": "WAIT_FOR_SECONDS", "arg": "0.5" }, { "type": "DIALOG_OPEN", "dialog": "A" } ] } } },
    { "name": "Levels", "position": [0, 600], "components": {
        "HorizontalLayout": {},
        "UIListManager": { "uiListParent": ".", "statusConfig": [1, 0, 5], "itemTemplate": "Level" } } },
    { "name": "Level", "active": false,
      "components": { "HitArea": {}, "UIStatusController": { "interactable": true, "uiIndex": "Number",
        "statusConfigs": [{ "objShow": ["Lock"] }, { "objHide": ["Lock"], "to": "B", "status": 1 }] } },
      "children": [{ "name": "Lock" }, { "name": "Number", "components": { "Text": {} } }] }
  ]
})";

class DialogKit : public testing::Test, public test::Harness {
protected:
    DialogKit() : scene(Template(Assets(), "Kit", Json::parse(kScene)).Instantiate()) { Step(); }

    NotingDialog& Window(std::string_view name) const { return scene.Find(name)->RequireComponent<NotingDialog>(); }
    static UIActionManager& Queue() { return *UIActionManager::Instance(); }

    Node& scene;
};

TEST_F(DialogKit, HooksAndCallbacksRunInOrderAroundTheAnimations) {
    NotingDialog& window = Window("A");
    // With an animation, the opening returns after its first hook; the other two notes come once
    // the animation has ended.
    window.Show(true);
    EXPECT_THAT(window.TakeNotes(), ElementsAre("BeforeShow+"));
    Wait(0.5);
    EXPECT_THAT(window.TakeNotes(), ElementsAre("AfterShow+", "shown+"));

    window.Close(true);
    EXPECT_THAT(window.TakeNotes(), ElementsAre("closing+", "BeforeClose+"));
    Wait(0.5);
    // No "+" here: the node is already inactive when the closing hook and its callback run.
    EXPECT_THAT(window.TakeNotes(), ElementsAre("AfterClose", "closed"));

    // Without an animation the whole sequence runs inside the call, so no wait is needed. The
    // canvas group must also be restored to full alpha and input after the closing animation that
    // ran before.
    window.Show(false);
    EXPECT_THAT(window.TakeNotes(), ElementsAre("BeforeShow+", "AfterShow+", "shown+"));
    EXPECT_EQ(Get<CanvasGroup>("A").Alpha(), 1);
    EXPECT_TRUE(Get<CanvasGroup>("A").IsInteractable());
}

TEST_F(DialogKit, OpeningAndClosingAbandonEachOther) {
    NotingDialog& window = Window("A");
    window.Show(true);
    Step(3);
    // Three frames are too few for the opening to finish, so its "AfterShow" and "shown" must not
    // appear later. The same holds for the closing that the second opening interrupts:
    // "AfterClose" and "closed" are absent from the notes.
    window.Close(true);
    Step(3);
    window.Show(true);
    Wait(1);
    EXPECT_THAT(window.TakeNotes(),
                ElementsAre("BeforeShow+", "closing+", "BeforeClose+", "BeforeShow+", "AfterShow+", "shown+"));
}

TEST_F(DialogKit, AnActiveButtonShowsOneWindowAtATime) {
    Window("A").Show(false);
    Tap("Next");

    std::vector<std::string> seen;
    // Looks at the scene in each frame of the queue. Names of windows visible together are joined,
    // so an overlap of the first two would be recorded as "AWait" and fail the comparison. Frames
    // with no window are skipped and repeated states are kept once.
    for (; Queue().IsQueueRunning(); Step()) {
        std::string shown;
        for (const char* name : {"A", "Wait", "B"}) shown += IsShown(name) ? name : "";
        if (!shown.empty() && (seen.empty() || seen.back() != shown)) seen.push_back(shown);
    }
    EXPECT_THAT(seen, ElementsAre("A", "Wait", "B"));
}

TEST_F(DialogKit, AConfiguredQueueWaitsAndCallsBackOnce) {
    int completions = 0;
    Queue().OnQueueComplete([&] { ++completions; });
    Tap("Script");
    // The configured delay is 0.5 s: after 0.4 s the dialog must still be closed, after 1 s in
    // total it must be open.
    Wait(0.4);
    EXPECT_FALSE(IsShown("A"));
    Wait(0.6);
    EXPECT_TRUE(IsShown("A"));

    // Running the queue again with nothing appended must not report a second completion.
    Queue().RunQueue();
    EXPECT_EQ(completions, 1);
}

TEST_F(DialogKit, StepsThatCannotEndDoNotHoldTheQueue) {
    // Each step before the last has nothing to wait for: a null dialog, a null animator, an action
    // type of 9, a dialog that is already closed, and status 7 where two are configured. The casts
    // on the null pointers choose the overload. "B" opens only if the queue gets past all of them.
    Queue()
        .AppendQueue(static_cast<UIDialog*>(nullptr), DIALOG_OPEN, true)
        .AppendQueue(static_cast<Animator*>(nullptr), ANIMATOR_PLAY, "Open")
        .AppendQueue(&Window("A"), static_cast<UIAction::ActionType>(9), true)
        .AppendQueue(&Window("A"), DIALOG_CLOSE, true)
        .AppendQueue(scene.Find("B")->GetComponent<UIStatusController>(), STATUS_CHANGE, 7)
        .AppendQueue(&Window("B"), DIALOG_OPEN, false)
        .RunQueue();
    Step(6);
    EXPECT_TRUE(IsShown("B"));
    EXPECT_FALSE(Queue().IsQueueRunning());
    EXPECT_TRUE(HasLogged("[TovixGame] [debug:DATA_ERROR] dialog cannot be null"));
}

TEST_F(DialogKit, AListItemLooksAndLeadsOnByItsStatus) {
    const Node& list = Find("Levels");
    ASSERT_EQ(list.ChildCount(), 3);
    // The item at index 2 shows "3", so the numbers on the items count from one. Its status 5 has
    // no configuration, yet the item is still made.
    EXPECT_EQ(list.Child(2).GetComponentInChildren<Text>()->GetText(), "3");
    EXPECT_FALSE(list.Child(0).Find("Lock")->IsActive());

    // The middle item has status 0, whose configuration names no dialog, so the tap opens nothing.
    // The first has status 1 and passes that number on to the status controller of "B".
    Tap(list.Child(1));
    EXPECT_FALSE(IsShown("B"));
    Tap(list.Child(0));
    Wait(0.5);
    EXPECT_EQ(Get<UIStatusController>("B").currentStatus, 1);
}

TEST_F(DialogKit, TextAndEnumerationHelpers) {
    EXPECT_EQ(Utils::FormatTime(59), "00:59");
    // Minutes are not carried into hours: 6000 s is 100 minutes.
    EXPECT_EQ(Utils::FormatTime(6000), "100:00");
    // A part is kept only if it has exactly one "=". "b" has none and "c=2=3" has two, so both are
    // dropped, while "d=" stays with an empty value.
    EXPECT_THAT(Utils::ParseUmengParam("a=1;b;c=2=3;d="), ElementsAre(Pair("a", "1"), Pair("d", "")));
    EXPECT_THAT(Utils::ParseUmengParam(""), IsEmpty());
    EXPECT_EQ(Utils::JoinToString(Utils::RemoveAt<int>({1, 2, 3}, 1), "-"), "1-3");
    EXPECT_THROW(Utils::RemoveAt<int>({1}, 1), std::out_of_range);
    EXPECT_EQ(Utils::ToEnum("ANIMATOR_STOP", DIALOG_CLOSE), ANIMATOR_STOP);
    // Names are matched with their case, and a name or number that matches no enumerator gives the
    // fallback in the second argument.
    EXPECT_EQ(Utils::ToEnum("animator_stop", DIALOG_CLOSE), DIALOG_CLOSE);
    EXPECT_EQ(Utils::ToEnum(6, DIALOG_CLOSE), DIALOG_CLOSE);
}

TEST_F(DialogKit, AClipPlaysFromAGivenTimeInEitherDirection) {
    Node& node = Find("Next");
    auto& player = node.AddComponent<ClipPlayer>();
    // The clip scales from 1 at 0 s to 3 at 1 s, so the scale at time t is 1 + 2t.
    const auto clip = std::make_shared<Clip>("Grow", Json::parse(R"({"tracks": [
        {"property": "scale", "keys": [[0, 1], [1, 3]]}]})"));
    player.SetClips({clip});

    // Starts at 0.5 s, where the scale is 2, and runs backwards at double speed. It reaches the
    // start after 0.25 s, so a wait of 0.3 s finds it stopped at scale 1.
    Utils::PlayAnims(player, *clip, 0.5F, -2);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 2);
    Wait(0.3);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 1);
    EXPECT_FALSE(player.IsPlaying());

    bool ended = false;
    // Played forwards the clip lasts 1 s: the callback is still due after 0.9 s and has come after
    // 1.1 s.
    Utils::PlayAnim(player, *clip, [&] { ended = true; });
    Wait(0.9);
    EXPECT_FALSE(ended);
    Wait(0.2);
    EXPECT_TRUE(ended);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 3);
}

TEST_F(DialogKit, OnlyASoundPictureFileReplacesAnImage) {
    auto& image = Node::Create("Picture").AddComponent<Image>();
    const std::filesystem::path file = Utils::GetDataPath() / "pictures/one.png";
    // Runs the loading routine to its end and tells whether the image has a sprite by then. The
    // calls share one image, so the failing cases must come before the one that succeeds.
    const auto load = [&] {
        const RoutineHandle loading = image.StartRoutine(Utils::SetTexture(&image, file.string()));
        EXPECT_TRUE(WaitUntil([&] { return !loading.IsRunning(); }));
        return image.GetSprite() != nullptr;
    };
    // Three states of the same path: no file, a file that holds plain text, and a real picture
    // written by the screenshot.
    EXPECT_FALSE(load());
    Utils::CreateFile(file, "no picture");
    EXPECT_FALSE(load());
    Screenshot(file);
    EXPECT_TRUE(load());
}

TEST_F(DialogKit, PackagesAreKnownOnceTheyHaveBeenListed) {
    // The bridge already has the package, but the query answers from what the last listing
    // fetched, so it says no until GetAllPackages has run.
    PerRun<standins::DesktopBridge>().installedPackages = {"com.example.one"};
    EXPECT_FALSE(Utils::IsPackageInstalled("com.example.one"));
    Utils::GetAllPackages();
    EXPECT_TRUE(Utils::IsPackageInstalled("com.example.one"));
}

}  // namespace
}  // namespace game
