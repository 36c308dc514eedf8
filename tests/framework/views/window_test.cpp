/*
 * Drives the framework's window stack through a bundled app whose prefabs are generated as JSON,
 * so that kinds, names and clips can vary per window. The fixture loads the localization first;
 * the tests then open windows by prefab name or by type, let time pass with Settle and compare
 * what shows. The sample windows write their events to one journal per run, and TakeJournal
 * empties it, so a check sees just what happened since the last take. The suite runs twice, and in
 * the run with clips a closing window is still shown right after it was told to close.
 */
#include <gmock/gmock.h>

#include "framework/data/localization/i18_setting.h"
#include "framework/data/preload/loading_win_data.h"
#include "framework/views/application.h"
#include "framework/views/windows/app_quit_win_base.h"
#include "platform/input/event_system.h"
#include "platform/text/strings.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/graphics/text.h"
#include "tests/framework/bundled_app.h"

namespace KDX {
namespace {

using test::BundledApp;
using testing::ElementsAre;

struct Journal : std::vector<std::string> {};

std::vector<std::string> TakeJournal() {
    return std::exchange(PerRun<Journal>(), {});
}

/// The first letter of its name says its kind; a name that ends in "+" tolerates the pop-up before it.
struct StackWin : Window {
    static void Describe(TypeBuilder<StackWin>& type);
    // Read from the name at run time, so one class serves as both sorts of pop-up: P2 over P1
    // shows P2 alone, P2+ over P1 shows both.
    bool HideBackgroundPopWinOnPopWinShow() const override { return !UIViewName().ends_with('+'); }
    void OnTopedAndShow() override { PerRun<Journal>().push_back("top " + UIViewName()); }
    void OnBeforeDestroy() override { PerRun<Journal>().push_back("down " + UIViewName()); }
};

REFLECT(StackWin) {
    type.Base<Window>();
}

struct MartData : ViewDataBase {
    static void Describe(TypeBuilder<MartData>& type) {
        type.Base<ViewDataBase>();
        // Looked up on each read rather than stored, so a read after a language change gives the
        // new text: "Shop" for en, "Laden" for de.
        type.Property("Title", [](const MartData&) { return GetData<I18>()->GetStringWithKey("shop"); });
    }
};

struct MartLogic : ViewLogicBase<MartData> {};

struct MartWin : I18Window<MartData, MartLogic> {
    static void Describe(TypeBuilder<MartWin>& type);
    PreLoadSteps PreInitTasks(const Args& args) override {
        // Without arguments there is no step to add, and the window opens without a registered
        // runner. An argument such as {1} adds the step whose undoing writes "unload".
        if (args.empty()) return {};
        return {
            MakeAsyncInit([] { PerRun<Journal>().push_back("load"); }, [] { PerRun<Journal>().push_back("unload"); })};
    }
    // Opens SetData to the tests, which swap the data of a window that is already showing.
    void Give(std::shared_ptr<MartData> data) { SetData(std::move(data)); }
};

REFLECT(MartWin) {
    type.Base<I18Window<MartData, MartLogic>>();
    type.StaticText(kTemplateNameText, "Windows/MartWin.prefab");
}

struct NoData : ViewDataBase {};

struct ByeWin : AppQuitWinBase<NoData> {
    static void Describe(TypeBuilder<ByeWin>& type);
    void OnBeforeDestroy() override {
        PerRun<Journal>().push_back("down ByeWin");
        AppQuitWinBase::OnBeforeDestroy();
    }
};

REFLECT(ByeWin) {
    type.Base<AppQuitWinBase<NoData>>();
    // Bound by name: a tap on the prefab's node "Yes" ends up here, so renaming the node or the
    // method alone cuts the button off.
    type.Method("Yes_ClickHandler", &ByeWin::ExitApp);
}

/// Takes a step whenever the test says so.
struct ManualRunner : IWinPreLoad {
    // Just keeps the steps, so a test can hold a window between two of them.
    void Load(const PreLoadSteps& loader) override { steps = loader; }
    void UnLoad(const PreLoadSteps& loader) override {
        for (const auto& step : loader) step->UnLoad();
    }
    // Throws when the index is beyond the steps received, which includes a call before Load. A
    // step is told the total and its own index, for example 2 and 0 for the first of two.
    void Take(int index) { steps.at(index)->LoadAsync(Make<LoadingWinData>(), static_cast<int>(steps.size()), index); }
    PreLoadSteps steps;
};

struct SampleRoot : UIRoot {
    void ExitApp(IAppQuitWin* win) override {
        // Journals before the base acts. The window may be null, and the entry is then the bare
        // "exit".
        PerRun<Journal>().push_back(win ? "exit " + win->UIViewName() : "exit");
        UIRoot::ExitApp(win);
    }
};

// Makes the text of one window prefab. The layout is the same for each class and kind: a title, a
// "Yes" and a close button, and a "Shop" button that opens the inactive child "Sample", a MartWin.
std::string Prefab(const std::string& windowClass, const std::string& kind, bool animated) {
    Json json = Json::parse(R"({"size": [720, 1280], "children": [{"name": "Content", "size": [600, 600], "children": [
        {"name": "Title", "components": {"Text": {}}},
        {"name": "Yes", "position": [-200, 0], "components": {"HitArea": {}}},
        {"name": "Shop", "position": [0, 200], "components": {"HitArea": {},
            "NoSelectedButton": {"IsOpenWindow": true, "OpenWindow": "Sample"}}},
        {"name": "Sample", "active": false, "components": {"MartWin": {}}},
        {"name": "CloseBtn", "position": [200, 0], "components": {"HitArea": {}}}]}]})");
    // The parsed text has no components at its root, so this line creates that object; the
    // animator below is added beside the window class.
    json["components"][windowClass] = {{"WinType", kind}};
    if (animated) {
        json["components"]["Animator"] = Json::parse(R"({"states": {
            "Open": {"clip": "Clips/TestOpen", "initial": true}, "Close": {"clip": "Clips/TestClose"}}})");
    }
    return json.dump();
}

bundles::Files WindowAssets(bool animated) {
    bundles::Files files{
        {"UIViews/Windows/MartWin.prefab", Prefab("MartWin", "Full", animated)},
        {"UIViews/Windows/ByeWin.prefab", Prefab("ByeWin", "Pop", animated)},
        {"UIViews/Loading/LoadingWin.prefab", Prefab("StackWin", "Full", animated)},
        {"Configure/json/local.json",
         R"([{"Id":1,"Code":"en-US","I18Code":"en"},{"Id":2,"Code":"de","I18Code":"de"}])"},
        {"Configure/json/en.json", R"([{"Id":1,"Key":"shop","Value":"Shop"}])"},
        {"Configure/json/de.json", R"([{"Id":1,"Key":"shop","Value":"Laden"}])"},
    };
    // The first letter picks the kind, so F1 becomes Full and X1 Float. A name with a letter that
    // is not listed makes at() throw.
    const std::map<char, std::string> kinds{{'F', "Full"}, {'P', "Pop"}, {'X', "Float"}, {'B', "AlwaysBackground"}};
    for (const std::string name : {"F1", "F2", "P1", "P2", "P2+", "P3", "X1", "B1"}) {
        files["UIViews/" + name + ".prefab"] = Prefab("StackWin", kinds.at(name[0]), animated);
    }
    return files;
}

/// Every test runs with clips and without.
class Windows : public testing::TestWithParam<bool> {
protected:
    Windows() {
        // Both clips call OnAnimatorComplate at 0.1 s with the name of their state as argument.
        // They are written in both runs, but just the animated prefabs refer to them.
        for (const std::string state : {"Open", "Close"}) {
            app.WriteAsset(
                "Clips/Test" + state + ".json",
                R"({"events": [{"time": 0.1, "method": "OnAnimatorComplate", "args": [")" + state + "\"]}]}");
        }
        // The title of a MartWin comes from this data, so the load has to finish before a test
        // opens one.
        app.Await(DataBase::GetData<I18>()->LoadAsync(Make<LoadingWinData>(), 1, 0));
    }

    // Well past the 0.1 s at which a clip reports its end, so an opening or closing is over in
    // both runs.
    void Settle() { app.Wait(0.4); }

    Handle<StackWin> Open(const std::string& name) {
        const Handle<StackWin> window = Window::OpenWin<StackWin>(name + ".prefab");
        Settle();
        return window;
    }

    /// The windows that show, in draw order, with a star on the top one.
    static std::string Shown() {
        std::vector<std::string> names;
        // Walks the scene rather than GetAllWindows, so a window that is still open but hidden
        // stays out of the result.
        for (const Window* window : CurrentScene().FindComponents<Window>()) {
            names.push_back(window->UIViewName() + (window->IsTop() ? "*" : ""));
        }
        return Join(names, " ");
    }

    void CloseAll() {
        for (Window* window : Window::GetAllWindows()) window->Close();
        // Without this wait the next case would start while clips of the last one still play.
        Settle();
    }

    BundledApp app{WindowAssets(GetParam())};
};

INSTANTIATE_TEST_SUITE_P(WithAndWithoutClips, Windows, testing::Bool());

TEST_P(Windows, AStackShowsByTheKindsOfItsWindows) {
    // Left is the order of opening, right is what shows. A full window hides the full window and
    // pop-ups before it, but B1 stays. A float is drawn last yet does not take the star: "F1 X1
    // F2" gives "F2* X1". P3 hides P2+, the pop-up directly before it, and leaves P1 in view.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"F1 F2", "F2*"},       {"F1 P1", "F1 P1*"},         {"F1 X1 F2", "F2* X1"},
        {"F1 P1 P2", "F1 P2*"}, {"F1 P1 P2+", "F1 P1 P2+*"}, {"F1 P1 P2+ P3", "F1 P1 P3*"},
        {"P1 F1", "F1*"},       {"B1 F1", "B1 F1*"},         {"F1 P1 X1", "F1 P1* X1"},
        {"F1 F2 F1", "F1*"},
    };
    for (const auto& [opened, shown] : cases) {
        for (const std::string& name : Split(opened, ' ')) Open(name);
        EXPECT_EQ(Shown(), shown) << opened;
        CloseAll();
    }

    // With the flag off, P1 stays in view under P2, X1 no longer shows over F2 and no window
    // carries the star.
    WindowManager::Instance().autoShowFullWinFrontPopWindows = false;
    for (const char* name : {"F1", "X1", "F2", "P1", "P2"}) Open(name);
    EXPECT_EQ(Shown(), "F2 P1 P2");
}

TEST_P(Windows, ThoseBehindComeBackHoweverAWindowGoes) {
    const auto home = Open("F1");
    EXPECT_TRUE(home->IsShowComplete());
    const Task<> closed = Window::ShowAndWaitClose<StackWin>("F2.prefab");
    Settle();
    EXPECT_FALSE(home->TouchEnable());

    app.Tap("F2/CloseBtn");
    EXPECT_EQ(app.IsShown("F2"), GetParam()) << "a window with clips stays until its clip ends";
    Settle();
    EXPECT_TRUE(closed.IsDone());
    EXPECT_TRUE(home->TouchEnable());
    // F1 comes to the top twice, on opening and again once F2 has gone. The order of the entries
    // is left open.
    EXPECT_THAT(TakeJournal(), testing::UnorderedElementsAre("top F1", "top F2", "down F2", "top F1"));

    // Destroying the node skips Close, and F1 must come back all the same.
    Open("F2")->GetNode().Destroy();
    Settle();
    EXPECT_EQ(Shown(), "F1*");
}

TEST_P(Windows, ReopeningFindsTheWindowByItsFileName) {
    Open("F1");
    const auto first = Open("P2+");
    Open("P1");
    // The folder does not count: "Other/P1.prefab" matches the window opened as "P1.prefab".
    EXPECT_TRUE(Window::Has<StackWin>("Other/P1.prefab"));
    // The open window is brought to the front instead of being built anew, hence the same handle
    // and P1 now behind it.
    EXPECT_EQ(Open("P2+"), first);
    EXPECT_EQ(Shown(), "F1 P1 P2+*");
}

TEST_P(Windows, ACloseListenerSeesTheWindowListedButCanOpenAnother) {
    const auto closing = Window::OpenWin<ByeWin>();
    Handle<ByeWin> successor;
    const Subscription listener = closing->OnCloseEvent.Subscribe([&] {
        EXPECT_EQ(Window::GetQuitWin(), closing.Get());
        // The closing window is still listed at this point, but OpenWin must not hand it back as
        // the one already open; it makes a second ByeWin.
        successor = Window::OpenWin<ByeWin>();
    });
    closing->Close();
    EXPECT_NE(successor, closing);
    // No Settle comes first: the closed window has left the list by the time Close returns, even
    // in the run where its clip has yet to play.
    EXPECT_THAT(Window::GetAllWindows(), ElementsAre(successor.Get()));
}

TEST_P(Windows, GoingToAWindowClosesThoseAfterIt) {
    // ByeWin is a pop-up, and just a full window can be the goal, so the call logs the message
    // once.
    Window::GoToWindow<ByeWin>();
    EXPECT_EQ(app.Logged("Go to window must full window."), 1);

    Window::GoToWindow<MartWin>();
    for (const char* name : {"P1", "F2", "P2"}) Open(name);
    // P1 was opened directly over MartWin and is spared by the true; F2 and P2 close. The same
    // call without it, further down, closes P1 as well.
    Window::GoToWindow<MartWin>({}, true);
    Settle();
    EXPECT_EQ(Shown(), "[ Win ]MartWin P1*");

    Window::GoToWindow<MartWin>();
    Settle();
    EXPECT_EQ(Shown(), "[ Win ]MartWin*");
}

TEST_P(Windows, OneLayerBlocksTheTouches) {
    const auto window = Open("F1");
    // Blocking twice is undone by a single SetTouch(true), so the block is a state and not a
    // count.
    window->SetTouch(false);
    window->SetTouch(false);
    EXPECT_FALSE(app.CanTap(app.Find("CloseBtn")));
    window->SetTouch(true);
    EXPECT_TRUE(app.CanTap(app.Find("CloseBtn")));
}

TEST_P(Windows, PreloadStepsKeepAWindowHidden) {
    // No runner is registered yet, so a window with preload steps cannot open, and the failed
    // attempt must not stay listed.
    EXPECT_THROW(Window::OpenWin<MartWin>({}, nullptr, {1}), IocException);
    EXPECT_FALSE(Window::Has<MartWin>());

    const auto runner = IoC::Register<ManualRunner>();
    const auto shop = Window::OpenWin<MartWin>({}, nullptr, {1});
    Open("F2")->Close();  // A window that comes and goes meanwhile does not bring it out.
    // PreInitTasks returns one step for {1}, yet the runner holds at least two, as Take(1) below
    // shows. The first alone must leave the window hidden.
    runner->Take(0);
    Settle();
    EXPECT_FALSE(shop->Visible());
    EXPECT_FALSE(shop->IsShowComplete());

    runner->Take(1);
    Settle();
    EXPECT_EQ(Shown(), "MartWin*");
    EXPECT_TRUE(shop->IsShowComplete());
    // Closing must lead to the runner's UnLoad, which has the steps undo their work and so writes
    // "unload".
    CloseAll();
    EXPECT_THAT(TakeJournal(), testing::IsSupersetOf({"load", "unload"}));
}

TEST_P(Windows, ATypedWindowFollowsTheLanguageAndLeavesNothingBehind) {
    Open("F1");
    // Recording starts once F1 is open, so the objects of F1 cannot count as leaks.
    MvcvmObjectManager::Instance().StartRecord();
    app.Tap("F1/Shop");
    Settle();
    EXPECT_EQ(app.Get<Text>("MartWin/Title").GetText(), "Shop");
    EXPECT_EQ(Window::Get<MartWin>()->ViewLogic()->View(), Window::Get<MartWin>().Get());

    // The data that new data replaces is left to whoever else holds it; the window's last data goes with it.
    const auto first = Window::Get<MartWin>()->ViewData();
    const auto second = Make<MartData>();
    Window::Get<MartWin>()->Give(second);
    EXPECT_FALSE(first->Expired());
    // The window did not expire the data it gave up, so the test does it before asking for leaks.
    MvcmvObjectExtentions::SetExpired(*first, true);

    app.Tap("MartWin/CloseBtn");
    Settle();
    EXPECT_TRUE(second->Expired());
    EXPECT_THAT(MvcvmObjectManager::Instance().GetLeakMemory(), testing::IsEmpty());

    Window::OpenWin<MartWin>();
    Settle();
    // The window is open during the change, so its title has to be refreshed in place.
    I18Setting::SetI18("de");
    Settle();
    EXPECT_EQ(app.Get<Text>("MartWin/Title").GetText(), "Laden");
}

TEST_P(Windows, TheRootOpensTheFirstWindowAndQuitsOnTheBackKey) {
    // The harness's own root goes at once, so that "App" supplies the canvas and the root under
    // which windows appear.
    app.Find("Root").DestroyImmediately();
    AppSetting::Default().ShowFPS = true;
    Node& root = Node::Create("App");
    root.AddComponent<Canvas>();
    root.AddComponent<SampleRoot>();
    Window::OpenWin<ByeWin>();
    Settle();
    // No line here opens LoadingWin; the root does so itself, and the window fills the screen.
    EXPECT_EQ(Shown(), "LoadingWin ByeWin*");
    EXPECT_EQ(app.Find("App/LoadingWin").WorldBounds().Size(), Device().screen.Size());
    EXPECT_EQ(Time().TargetFrameRate(), 30);
    EXPECT_EQ(app.Get<Text>("[Debug Info]/Line").GetText(), "[    FPS    ] 60.0");
    // Drops the entries from the opening, so that the next check sees the exit alone.
    TakeJournal();

    app.Tap("ByeWin/Yes");
    EXPECT_THAT(TakeJournal(), ElementsAre("exit ByeWin"));
    Input().Deliver(input::Key{.code = kBackKey});
    app.Step();
    EXPECT_THAT(TakeJournal(), ElementsAre()) << "only the release counts";
    // This exit accounts for the "exit ByeWin" in the last list, since the entry from the tap was
    // already taken.
    app.PressBack();
    EXPECT_TRUE(app.GetRuntime().IsQuitRequested());

    // In the run with clips P1 is still closing when the root goes. It must report its end all the
    // same, and once.
    Window::OpenWin<StackWin>("P1.prefab")->Close();
    root.Destroy();
    app.Step(2);
    EXPECT_THAT(TakeJournal(),
                testing::UnorderedElementsAre("exit ByeWin", "down LoadingWin", "down ByeWin", "down P1"));
    EXPECT_FALSE(Application::Instance().IsAlive());
}

}  // namespace
}  // namespace KDX
