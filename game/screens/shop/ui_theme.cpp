/*
 * Runs the shop for backgrounds, card faces and card backs. OnStart copies the current choices
 * from ThemeManager and fills the background grid, while card items are built when their tab is
 * first opened. A tap reaches a selection method, which changes the local choice or, for a locked
 * background or card back, opens a tip or an offer. An accepted offer records the ownership, pays
 * and removes the lock. AfterClose hands changed choices to ThemeManager and saves them.
 */
#include "game/screens/shop/ui_theme.h"

#include "game/screens/hub/ui_controller.h"
#include "game/screens/shop/ui_cardback_item.h"
#include "game/screens/shop/ui_cardfront_item.h"
#include "game/services/analytics/rozizidev_analytics.h"
#include "game/services/localization/i18n_manager.h"
#include "game/services/localization/local_numbers.h"
#include "game/services/messages/event_manager.h"
#include "game/services/player/player_manager.h"
#include "game/services/themes/theme_manager.h"
#include "platform/reflection/reflect.h"
#include "platform/tasks/waits.h"

namespace game {
namespace {

constexpr int kGridColumns = 3;
constexpr float kGridSpacing = 40;

// Gives a reference to the player's own record, so what is added through it is what Pay saves.
UserTheme& Owned() {
    return PlayerManager::Instance()->GetUserTheme();
}

}  // namespace

REFLECT(UITheme) {
    type.Name("Pento.UITheme");
    type.Base<UIMyDialog>();
    type.Field("closeBtn", &UITheme::closeBtn_);
    type.Field("okBtn", &UITheme::okBtn_);
    type.Field("addStarBtn", &UITheme::addStarBtn_);
    type.Field("bgBtn", &UITheme::bgBtn_);
    type.Field("cardfrontBtn", &UITheme::cardfrontBtn_);
    type.Field("cardbackBtn", &UITheme::cardbackBtn_);
    type.Field("starText", &UITheme::starText_);
    type.Field("tabs", &UITheme::tabs_);
    type.Field("itemParent", &UITheme::itemParent_);
    type.Field("itemCardbackParent", &UITheme::itemCardbackParent_);
    type.Field("itemCardfrontParent", &UITheme::itemCardfrontParent_);
    type.Field("scrollViewController", &UITheme::scrollViewController_);
}

void UITheme::OnStart() {
    SetSafeContentLayout();
    AddListener();

    ThemeManager& themes = *ThemeManager::Instance();
    // The choices are copied before any items are built, because each item is compared with them
    // to show its selection.
    currentTheme_ = themes.GetTheme();
    currentCardback_ = themes.GetCardback();
    currentCardfront_ = themes.GetCardfront();
    InitLevelList(themes.GetThemeDatas());
    // tabIndex_ is still kNoTab here, so SetTab does not return early and the first tab gets
    // shown.
    SetTab(kBackgrounds);
    SetStar();
}

void UITheme::AddListener() {
    closeBtn_->onClick.Add(*this, &UITheme::Dismiss);
    okBtn_->onClick.Add(*this, &UITheme::Dismiss);
    addStarBtn_->onClick.Add(*this, &UITheme::OnShowUIMoreCoinsClick);
    for (const auto& [toggle, tab] :
         {std::pair{bgBtn_, kBackgrounds}, {cardfrontBtn_, kCardfronts}, {cardbackBtn_, kCardbacks}}) {
        toggle->onValueChanged.Add(*this, [this, tab](bool on) {
            // A toggle also reports being switched off, which must not open its tab.
            if (on) SetTab(tab);
        });
    }
    EventManager::AddListener(MsgType::UI_PlayerStarChanged, *this, &UITheme::SetStar);
}

void UITheme::BeforeShow() {
    UIController::Instance()->ShowGame(false, false);
}

void UITheme::AfterClose() {
    ThemeManager& themes = *ThemeManager::Instance();
    // Before its start, the shop holds no choices.
    const bool changed =
        tabIndex_ != kNoTab && (currentTheme_ != themes.GetTheme() || currentCardback_ != themes.GetCardback() ||
                                currentCardfront_ != themes.GetCardfront());
    if (changed) {
        // Each of these leaves an unchanged choice alone.
        themes.SetTheme(currentTheme_);
        themes.SetCardback(currentCardback_);
        themes.SetCardfront(currentCardfront_);
        QKPrefs::Save();
    }
    // Runs whether or not a choice changed, as the counterpart of the call in BeforeShow.
    UIController::Instance()->ShowGame(true, false);
}

void UITheme::SetTab(Tab tab) {
    if (std::exchange(tabIndex_, tab) == tab) return;

    // tabs_ must follow the order of the Tab values: backgrounds at 0, card faces at 1, card backs
    // at 2.
    for (int i = 0; i < std::ssize(tabs_); ++i) tabs_[i]->SetActive(i == tab);
    // Once its map has entries, a tab is not loaded again, so returning to it builds no
    // duplicates.
    if (tab == kCardbacks && itemCardbackDict_.empty()) StartRoutine(LoadCardbackItems());
    if (tab == kCardfronts && itemCardfrontDict_.empty()) StartRoutine(LoadCardfrontItems());
}

void UITheme::SetStar() const {
    starText_->SetText(NumberText(PlayerManager::Instance()->Star()));
}

void UITheme::OnShowUIMoreCoinsClick() const {
    UIController::Instance()->ShowUIMoreCoins(UIMoreCoins::Style::GetCoins);
}

// The price may equal the balance: with 500 stars, a row at 500 opens the buy window and one at
// 501 the window for more stars. The callback holds a copy of the row, since the player answers
// after this method has returned.
void UITheme::Offer(ThemeData::Style style, const ThemeData& row, void (UITheme::*unlock)(const ThemeData&)) {
    UIController& hub = *UIController::Instance();
    if (PlayerManager::Instance()->Star() < row.star) {
        hub.ShowUIMoreCoins(UIMoreCoins::Style::NotEnoughCoin);
    } else {
        hub.ShowUIBuyThemeTip(style, row, WhileAlive(*this, [this, unlock, row] { (this->*unlock)(row); }));
    }
}

void UITheme::Pay(const ThemeData& row) {
    const QKPrefs::SaveTogether together;  // The stars go with what they bought, or not at all.
    // The price goes in negated, as a change to the balance and not a new total: a row at 300
    // passes -300.
    PlayerManager::Instance()->SetStar(-row.star, true);
    PlayerManager::Instance()->SaveUserTheme();
    UIController::Instance()->ShowFloatTip(Localize("menu.getNewTheme"));
}

// Binds a selection method to this shop, so that backgrounds, card faces and card backs can all
// use the same form of callback.
std::function<void(const std::string&)> UITheme::Listener(Selector select) {
    return WhileAlive(*this, [this, select](const std::string& id) { (this->*select)(id); });
}

void UITheme::InitLevelList(const std::vector<ThemeData>& themes) {
    // The grid asks for rows by index as it scrolls, so the shop keeps its own copy, which must
    // stay as long as the count given to Init.
    themeDataList_ = themes;
    RecyclingList& grid = *scrollViewController_;
    grid.SetLanes(kGridColumns);
    grid.SetSpacing(Vec2(kGridSpacing));
    grid.SetPadding({kGridSpacing / 2, 0, kGridSpacing / 2, 0});
    // Each column gives up one spacing: a width of 1080 makes cells of 1080 / 3 - 40 = 320, and
    // three times 320 + 40 fills the width again.
    grid.SetItemSize(Vec2(itemParent_->Parent()->Size().x / kGridColumns - kGridSpacing));
    grid.Init(static_cast<int>(themes.size()),
              [shop = Handle(this)](RecyclingList& list, int index) { return shop->OnGetItemByIndex(list, index); });
}

// Cells are reused for other rows, so the row, the selection and the node name are set on every
// call, whatever the cell showed before.
RecycledItem* UITheme::OnGetItemByIndex(RecyclingList& grid, int index) {
    RecycledItem& cell = grid.NewItem("UIThemeItem");
    auto& item = cell.GetNode().RequireComponent<UIThemeItem>();
    item.Set(themeDataList_.at(index));
    item.SetSelected(item.ThemeId() == currentTheme_);
    cell.GetNode().SetName("theme" + item.ThemeId());

    // Registration happens once for each cell. Repeating it on reuse would list the same item
    // again and again. The callback needs no renewal, because it receives the id of the tapped
    // item.
    if (!cell.IsInitialized()) {
        cell.SetInitialized(true);
        themeItemList_.emplace_back(&item);
        item.selectedCallback = Listener(&UITheme::OnSelectedBgCallback);
    }
    return &cell;
}

Routine UITheme::LoadBgItems() {
    for (const ThemeData& row : ThemeManager::Instance()->GetThemeDatas()) {
        UIThemeItem& item = UIThemeItem::Create(row, *itemParent_);
        item.selectedCallback = Listener(&UITheme::OnSelectedBgCallback);
        item.SetSelected(row.id == currentTheme_);
        co_await WaitNextFrame();
    }
}

void UITheme::OnSelectedBgCallback(const std::string& id) {
    // The row is null for a background already owned or an id without data. Both go straight to
    // selection, as does one that is neither GameWin nor Star.
    const ThemeData* const row = Owned().ContainTheme(id) ? nullptr : ThemeManager::Instance()->GetThemeData(id);
    if (row && row->isLock == ThemeData::Unlock::GameWin) {
        ShowUnlockThemeTip();
    } else if (row && row->isLock == ThemeData::Unlock::Star) {
        Offer(ThemeData::Style::Theme, *row, &UITheme::UnLockTheme);
    } else {
        SetBgSelected(id);
    }
}

void UITheme::SetBgSelected(const std::string& id) {
    // Storing the id matters as much as marking the cells, since a cell filled later takes its
    // selection from here.
    currentTheme_ = id;
    for (const UIThemeItem* item : themeItemList_) item->SetSelected(item->ThemeId() == id);
}

void UITheme::UnLockTheme(const ThemeData& row) {
    RozizidevAnalytics::Instance()->ThemeStarUnLock(row.id);
    // Ownership must be added before Pay, which saves the player's themes along with the new
    // balance.
    Owned().AddTheme(row.id, true);
    Pay(row);
    if (UIThemeItem* const item = GetUIThemeItem(row.id)) item->UnLock();
}

// The list holds cells, not backgrounds, and an inactive cell may still carry the id of the row it
// last showed, hence the active test. Null is a normal result for a background that has no cell on
// screen.
UIThemeItem* UITheme::GetUIThemeItem(const std::string& id) const {
    for (UIThemeItem* item : themeItemList_) {
        if (item->ThemeId() == id && item->GetNode().IsActive()) return item;
    }
    return nullptr;
}

void UITheme::ShowUnlockThemeTip() const {
    UIController::Instance()->ShowThemeTip();
}

Routine UITheme::LoadCardbackItems() {
    for (const ThemeData& row : ThemeManager::Instance()->GetCardbacks()) {
        // Each item enters the map before the wait, so a choice made during loading reaches the
        // items already built, and those built later compare themselves with the new choice.
        UICardArtItem& item = *(itemCardbackDict_[row.id] = &UICardbackItem::Create(row, *itemCardbackParent_));
        item.selectedCallback = Listener(&UITheme::OnSelectedCardbackCallback);
        item.SetSelected(row.id == currentCardback_);
        co_await WaitNextFrame();
    }
}

void UITheme::OnSelectedCardbackCallback(const std::string& id) {
    const ThemeData* const row = ThemeManager::Instance()->GetCardbackData(id);
    // Card backs for sale are marked Coin, where backgrounds use Star, yet Offer tests both
    // against the star balance.
    if (row && row->isLock == ThemeData::Unlock::Coin && !Owned().ContainCardback(id)) {
        Offer(ThemeData::Style::Cardback, *row, &UITheme::UnLockCardback);
    } else {
        SetCardbackSelected(id);
    }
}

void UITheme::SetCardbackSelected(const std::string& id) {
    currentCardback_ = id;
    for (const auto& [itemId, item] : itemCardbackDict_) item->SetSelected(itemId == id);
}

void UITheme::UnLockCardback(const ThemeData& row) {
    Owned().AddCardback(row.id);
    Pay(row);
    // The entry exists by now, because the purchase began with a tap on this very item; at() would
    // throw for an id not in the map.
    itemCardbackDict_.at(row.id)->UnLock();
}

Routine UITheme::LoadCardfrontItems() {
    for (const ThemeData& row : ThemeManager::Instance()->GetCardfronts()) {
        UICardArtItem& item = *(itemCardfrontDict_[row.id] = &UICardfrontItem::Create(row, *itemCardfrontParent_));
        item.selectedCallback = Listener(&UITheme::OnSelectedCardfrontCallback);
        item.SetSelected(row.id == currentCardfront_);
        co_await WaitNextFrame();
    }
}

// Card faces have no purchase step: a tap changes the local choice at once, and like the others it
// is applied at the close.
void UITheme::OnSelectedCardfrontCallback(const std::string& id) {
    currentCardfront_ = id;
    for (const auto& [itemId, item] : itemCardfrontDict_) item->SetSelected(itemId == id);
}

}  // namespace game
