/*
 * Checks how SDK dialogs stack, replace each other and close, and how pictures are loaded into
 * them. CurrentTopDialog holds the one dialog that the back key acts on; showing, jumping and
 * closing all move it, so most tests follow it through Top. A floating dialog is recorded as a
 * child of the one below, which cannot close until the child is gone.
 */
#include <gmock/gmock.h>

#include "platform/rendering/bitmap.h"
#include "platform/ui/graphics/image.h"
#include "sdk/dialogs/current_top_dialog.h"
#include "sdk/dialogs/qk_common_msg_dialog.h"
#include "sdk/dialogs/qk_quit_window.h"
#include "sdk/dialogs/ui_utils.h"
#include "sdk/startup/ad_logic_manager.h"
#include "tests/sdk/sdk_harness.h"

namespace QK {
namespace {

using namespace testing;

class SdkDialog : public Test, public test::SdkHarness {
protected:
    static QKView* Top() { return CurrentTopDialog::Instance()->mCurrentTopDialog; }

    // Returns a handle instead of a reference, so a test can see that a closed dialog has been
    // destroyed.
    Handle<QKQuitWindow> ShowFloat() {
        auto& dialog = QKFloatDialog::Create<QKQuitWindow>(&AdCanvas());
        dialog.Show(true);
        return &dialog;
    }

    QKView& MakeView(std::string name) {
        auto& view = Node::Create(std::move(name), &AdCanvas()).AddComponent<QKView>();
        // The view is built in code, so its widgets are set up by hand before it is shown.
        view.InitWidgets();
        return view;
    }
};

TEST_F(SdkDialog, APictureIsLoadedFromAFileAddressUnlessItsPathHoldsOneAlready) {
    const auto file = Device().dataFolder / "picture.png";
    Bitmap({3, 2}).SavePng(file);
    // Holds an address prefix in the middle of an ordinary path. It is taken for a finished
    // address and used unchanged, so nothing is found there.
    const std::string missing = (Device().dataFolder / "file:///missing.png").string();
    for (const std::string& path : {file.string(), "file:///" + file.string(), missing}) {
        Image& image = Node::Create("Picture", &AdCanvas()).AddComponent<Image>();
        bool isFinished = false;
        image.StartRoutine(UIUtils::SetTexture(&image, path, [&] { isFinished = true; }));
        // The callback has to run after a failed load as well, or the missing picture would end
        // the test here.
        ASSERT_TRUE(WaitUntil([&] { return isFinished; })) << path;
        EXPECT_EQ(image.GetSprite() != nullptr, path != missing) << path;
    }
    EXPECT_EQ(CountLogged("url: " + missing), 1);
}

TEST_F(SdkDialog, EachPressOfTheBackKeyClosesOneDialogFromTheTop) {
    const Handle lower = ShowFloat();
    const Handle upper = ShowFloat();
    // Called on the lower dialog directly, which must refuse while another floats on it.
    lower->BackKey();
    EXPECT_TRUE(lower->IsShow()) << "a dialog floats on it";

    PressBack();
    EXPECT_FALSE(upper);
    EXPECT_EQ(Top(), lower.Get());
    EXPECT_THAT(lower->GetFloatSonDialog(), IsEmpty());

    PressBack();
    EXPECT_EQ(Top(), nullptr);
    // The nodes are removed some time after the dialogs stop being on top.
    Wait(0.5);
    EXPECT_EQ(AdCanvas().ChildCount(), 0);
}

TEST_F(SdkDialog, ADialogShownAgainIsNotItsOwnChildAndItsCallbacksRunOnce) {
    const Handle dialog = ShowFloat();
    std::string calls;
    dialog->beforeShowCallback = [&] { calls += "show "; };
    dialog->afterCloseCallback = [&] { calls += "close"; };
    // Showing the dialog that is already on top must not record it as floating on itself. The
    // callback runs for the first of these two calls and not for the second.
    dialog->Show(true);
    dialog->Show(true);
    EXPECT_THAT(dialog->GetFloatSonDialog(), IsEmpty());

    dialog->BackKey();
    // The dialog is already closing, so this second close must not run the callback again.
    dialog->Close(true);
    EXPECT_EQ(calls, "show close");
}

TEST_F(SdkDialog, ClosingAViewBringsBackTheOneThatItReplaced) {
    // The safe area begins 96 above the bottom, a tenth of the screen's height, which gives the
    // anchor of 0.1 below.
    Device().screen.SetSafeArea(Rect::FromMinMax({0, 96}, Device().screen.Size()));
    QKView& parent = MakeView("Parent");
    QKView& son = MakeView("Son");
    parent.Show(true);
    EXPECT_EQ(parent.GetNode().AnchorMin(), Vec2(0, 0.1F));

    parent.SetSonDialog(son);
    // Hides the parent without forgetting it, so that closing the son makes the parent the top
    // view again.
    parent.JumpTo(son);
    EXPECT_FALSE(parent.IsShow());
    PressBack();
    EXPECT_FALSE(son.IsShow());
    EXPECT_EQ(Top(), &parent);
    PressBack();
    EXPECT_EQ(Top(), nullptr);
}

TEST_F(SdkDialog, TheUpgradeDialogOpensTheUnescapedAddressOnlyOnOk) {
    // The address is escaped in the options; %3A and %2F must become a colon and slashes before it
    // is opened.
    LaunchWith({{"app_opts", "force_redirect=2;redirect_url=https%3A%2F%2Fexample.org%2Fnew"}});
    // Both buttons close the dialog, but the single address expected at the end shows that only
    // one of them opens it.
    for (const char* const button : {"Buttons/1", "Buttons/2"}) {
        AdLogicManager::Instance()->ShowUpgradeDialog();
        Wait(0.5);
        EXPECT_EQ(Get<HorizontalLayout>("Buttons").Spacing(), 50);
        TapAndWait(button);
        EXPECT_FALSE(IsShown("QKCommonMsgDialog"));
    }
    EXPECT_THAT(openedUrls, ElementsAre("https://example.org/new"));
}

TEST_F(SdkDialog, TheQuitWindowTogglesAndYieldsToOtherDialogs) {
    LaunchWith({});
    AdLogicManager& manager = *AdLogicManager::Instance();
    manager.ShowQuit();
    EXPECT_TRUE(manager.IsQuitDialogActive());
    // Asking to quit a second time closes the window instead of opening another.
    manager.ShowQuit();
    EXPECT_FALSE(manager.IsQuitDialogActive());

    QKCommonMsgDialog::Show("Title", "Text", Callback(), &AdCanvas());
    // With a message open the quit window does not appear.
    manager.ShowQuit();
    EXPECT_FALSE(manager.IsQuitDialogActive());
    // Returns whether there was a dialog to close, so the second call finds none.
    EXPECT_TRUE(manager.CloseSelfAdDialog());
    EXPECT_FALSE(manager.CloseSelfAdDialog());
}

}  // namespace
}  // namespace QK
