/*
 * Drives the theme shop through simulated taps and reads the outcome from the scene, the star
 * balance and the settings. The buying tests take the first row of the live catalogue that is for
 * sale and set the balance from its price before opening the shop, so they hold for whatever
 * prices the catalogue has. A background's node is found by "theme" plus its row's id, a card
 * back's by its index in the catalogue. The layout tests compare positions on the screen and
 * switch the language while a window is open.
 */
#include "game/services/themes/theme_manager.h"
#include "platform/ui/scrolling/recycling_list.h"
#include "tests/game/screens/screen_test.h"

namespace test {
namespace {

using namespace game;

class Shop : public ScreenTest {
protected:
    // At least one row must not be free, since the search result is dereferenced without a check
    // for the end. The reference points into the catalogue itself, which the card back test needs
    // to work out the row's index.
    static const ThemeData& FirstForSale(const ThemeManager::Catalogue& rows) {
        return *std::ranges::find_if(rows, [](const ThemeData& row) { return row.isLock != ThemeData::Unlock::Free; });
    }

    void Open() { Click("ThemesButton"); }
};

TEST_F(Shop, OneStarShortAVideoHelpsAndBuyingChargesOnceAndTheTableChangesOnClose) {
    // A copy, because the id is still read after Restart, when a reference into the old run's
    // catalogue could no longer be relied on.
    const ThemeData row = FirstForSale(ThemeManager::Instance()->GetThemeDatas());
    const std::string item = "theme" + row.id;
    // With a price of 250 the balance starts at 249, the video's 100 stars make it 349, and one
    // purchase leaves 99.
    Player().GMSetStar(row.star - 1, true);
    WaitForVideo();
    Open();

    Click(item);
    EXPECT_EQ(TextOf("UINoMoreCoins/Title"), "Not enough stars");
    Tap("UINoMoreCoins/VideoButton");
    WatchVideo();
    // Polls until the item can be tapped again, since the next step has to reach it and not a
    // window in front of it.
    ASSERT_TRUE(WaitUntil([&] { return CanTap(Find(item)); }));
    EXPECT_EQ(TextOf("UITheme/Stars/Count"), std::to_string(row.star + 99));

    Click(item);
    // The point is taken once, before the first tap, so that the second lands on the same spot
    // whatever the window does in between. A double charge would show in the balance below, which
    // has to be exactly 99.
    const platform::Vec2 buy = PointOn(Find("UIBuyNow/Buy"));
    Tap(buy);
    Tap(buy);
    Wait(kWindowSeconds);
    EXPECT_EQ(Player().Star(), 99);
    EXPECT_TRUE(IsShown(item + "/New"));
    EXPECT_FALSE(IsShown(item + "/Selection"));

    // Buying left the item unselected, so it takes another tap to choose it. The background behind
    // the shop keeps its old look until Back closes the window.
    Click(item);
    EXPECT_FALSE(IsShown("Background/" + row.id));
    Back();
    EXPECT_TRUE(IsShown("Background/" + row.id));
    // Ends the run as a crash, so the choice must already have been stored when the shop closed.
    Restart(Ending::Crash);
    EXPECT_TRUE(IsShown("Background/" + row.id));
}

TEST_F(Shop, BacksAreBoughtAndFacesChosenFreely) {
    const auto& backs = ThemeManager::Instance()->GetCardbacks();
    const ThemeData& row = FirstForSale(backs);
    // The balance equals the price, the lowest one that still buys, so 0 must be left at the end.
    Player().GMSetStar(row.star, true);
    Open();

    Click("BacksTab");
    // The row's address less the start of the array gives its index, and the grid's children stand
    // in catalogue order. This works because row is a reference into backs; a copy would have an
    // unrelated address.
    const platform::Node& back = Find("Backs/Content").Child(static_cast<int>(&row - backs.data()));
    Tap(back);
    Wait(kWindowSeconds);
    Click("UIBuyNow/Buy");
    Tap(back);
    Click("FacesTab");
    Tap(Find("Faces/Content").Child(2));
    Click("UITheme/Ok");

    EXPECT_EQ(Player().Star(), 0);
    EXPECT_EQ(Settings().Cardback(), row.id);
    // Child 2 counts from zero and so is the third face, which is style 3 on a card in play.
    EXPECT_EQ(View("Ah").GetStyle(), 3);
}

TEST_F(Shop, TabsAndGridsRunFromTheRightInArabic) {
    const auto xOf = [](const platform::Node& node) { return node.WorldBounds().Center().x; };
    // Looks the item up anew on each call, as the list may put another node at that index after a
    // change of language.
    const auto background = [this](int index) -> const platform::Node& {
        return Get<platform::RecyclingList>("Backgrounds").ShownItem(index)->GetNode();
    };
    // Returns whether the tabs run from the right, and on the way expects the first three
    // backgrounds and the side of the scroll bar to agree with them. A layout that is mirrored in
    // part therefore fails here, whichever answer the caller expects.
    const auto runsFromTheRight = [&] {
        const bool tabs =
            xOf(Find("BackgroundsTab")) > xOf(Find("FacesTab")) && xOf(Find("FacesTab")) > xOf(Find("BacksTab"));
        const bool backgrounds = xOf(background(0)) > xOf(background(1)) && xOf(background(1)) > xOf(background(2));
        EXPECT_EQ(tabs, backgrounds);
        EXPECT_EQ(tabs, xOf(Find("Backgrounds/Scrollbar")) < xOf(Find("Backgrounds")));
        return tabs;
    };
    Open();
    EXPECT_FALSE(runsFromTheRight());
    I18NManager::Instance()->SetLanguage("Arabic");
    Wait(0.2);
    EXPECT_TRUE(runsFromTheRight());
    // Items 0 and 2 share a top edge while item 3 lies lower, right under item 0. A row thus holds
    // three, and the second row starts at the right as well.
    EXPECT_FLOAT_EQ(background(0).WorldBounds().Max().y, background(2).WorldBounds().Max().y);
    EXPECT_GT(background(0).WorldBounds().Max().y, background(3).WorldBounds().Max().y);
    EXPECT_FLOAT_EQ(xOf(background(0)), xOf(background(3)));

    Click("BacksTab");
    const platform::Node& backs = Find("Backs/Content");
    EXPECT_GT(xOf(backs.Child(0)), xOf(backs.Child(1)));
    EXPECT_FLOAT_EQ(xOf(backs.Child(0)), xOf(backs.Child(3)));
    // Its scroll bar, shown only when there is more than fits, waits on the left.
    EXPECT_LT(Find("Backs").Find("Scrollbar")->AnchoredPosition().x, 0);
}

TEST_F(Shop, TheStarWindowsRunFromTheRightInArabicAndTheBuyWindowCoversTheShopsCount) {
    const auto xOf = [this](const std::string& path) { return Find(path).WorldBounds().Center().x; };
    const ThemeData row = FirstForSale(ThemeManager::Instance()->GetThemeDatas());
    const std::string item = "theme" + row.id;
    Player().GMSetStar(row.star - 1, true);
    Open();
    Click(item);
    for (const char* language : {"English", "Arabic"}) {
        const bool rightToLeft = std::string_view(language) == "Arabic";
        I18NManager::Instance()->SetLanguage(language);
        Wait(0.2);
        EXPECT_EQ(xOf("UINoMoreCoins/Amount/Picture") > xOf("UINoMoreCoins/Amount/Count"), rightToLeft) << language;
        EXPECT_EQ(xOf("UINoMoreCoins/CloseButton") < xOf("UINoMoreCoins/Panel"), rightToLeft) << language;
    }
    Back();
    Player().GMSetStar(row.star, true);
    Click(item);
    // The first loop ended in Arabic, so the buy window opens in that language and is then
    // switched to English. Both windows are in this way tested in the language they opened in and
    // after a change.
    for (const char* language : {"Arabic", "English"}) {
        const bool rightToLeft = std::string_view(language) == "Arabic";
        I18NManager::Instance()->SetLanguage(language);
        Wait(0.2);
        // Both counts stand in the same corner, so that the window's hides the shop's.
        EXPECT_EQ(xOf("UITheme/Stars") < xOf("UITheme/Tabs"), rightToLeft) << language;
        EXPECT_TRUE(Find("UIBuyNow/Stars").WorldBounds().Contains(Find("UITheme/Stars").WorldBounds().Center()))
            << language;
        EXPECT_EQ(xOf("UIBuyNow/Stars/Star") > xOf("UIBuyNow/Stars/Count"), rightToLeft) << language;
        EXPECT_EQ(xOf("UIBuyNow/Price/Star") > xOf("UIBuyNow/Price/Count"), rightToLeft) << language;
        EXPECT_EQ(xOf("UIBuyNow/CloseButton") < xOf("UIBuyNow/Panel"), rightToLeft) << language;
    }
}

TEST_F(Shop, ScrollingReachesTheLastBackgroundWithItsOwnMarks) {
    Open();
    Scroll(Find("Backgrounds"), -20);
    Wait(1);
    const std::string last = "theme" + ThemeManager::Instance()->GetThemeDatas().back().id;
    // The list reuses its items while scrolling, so the node of the last row may have shown
    // another one before. Its lock and selection mark must be those of the new row.
    EXPECT_TRUE(CanTap(Find(last)));
    EXPECT_TRUE(IsShown(last + "/PriceLock"));
    EXPECT_FALSE(IsShown(last + "/Selection"));
}

}  // namespace
}  // namespace test
