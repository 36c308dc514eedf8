#pragma once

#include <map>
#include <vector>

#include "game/screens/hub/ui_my_dialog.h"
#include "game/screens/shop/ui_card_art_item.h"
#include "game/screens/shop/ui_theme_item.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/scrolling/recycling_list.h"

namespace game {

/// The shop: backgrounds, card faces and card backs. Buying does not choose, and the choices take effect when it
/// closes.
class UITheme : public UIMyDialog {
public:
    static void Describe(TypeBuilder<UITheme>& type);

    /// Fills the grid's content with plain items, one a frame, in place of the recycling grid.
    Routine LoadBgItems();

protected:
    void OnStart() override;
    void BeforeShow() override;
    void AfterClose() override;

private:
    enum Tab { kNoTab = -1, kBackgrounds, kCardfronts, kCardbacks };
    using CardArtItems = std::map<std::string, Handle<UICardArtItem>>;
    using Selector = void (UITheme::*)(const std::string& id);

    void AddListener();
    void SetTab(Tab tab);
    void SetStar() const;
    void OnShowUIMoreCoinsClick() const;
    /// Opens the buy window, or the one that offers more stars.
    void Offer(ThemeData::Style style, const ThemeData& row, void (UITheme::*unlock)(const ThemeData&));
    static void Pay(const ThemeData& row);
    std::function<void(const std::string&)> Listener(Selector select);

    void InitLevelList(const std::vector<ThemeData>& themes);
    RecycledItem* OnGetItemByIndex(RecyclingList& grid, int index);
    void OnSelectedBgCallback(const std::string& id);
    void SetBgSelected(const std::string& id);
    void UnLockTheme(const ThemeData& row);
    UIThemeItem* GetUIThemeItem(const std::string& id) const;
    void ShowUnlockThemeTip() const;

    Routine LoadCardbackItems();
    void OnSelectedCardbackCallback(const std::string& id);
    void SetCardbackSelected(const std::string& id);
    void UnLockCardback(const ThemeData& row);
    Routine LoadCardfrontItems();
    void OnSelectedCardfrontCallback(const std::string& id);

    Handle<Button> closeBtn_;
    Handle<Button> okBtn_;
    Handle<Button> addStarBtn_;
    Handle<Toggle> bgBtn_;
    Handle<Toggle> cardfrontBtn_;
    Handle<Toggle> cardbackBtn_;
    Handle<Text> starText_;
    std::vector<Handle<Node>> tabs_;
    Handle<Node> itemParent_;
    Handle<Node> itemCardbackParent_;
    Handle<Node> itemCardfrontParent_;
    Handle<RecyclingList> scrollViewController_;

    Tab tabIndex_ = kNoTab;
    std::string currentTheme_;
    std::string currentCardback_;
    std::string currentCardfront_;
    CardArtItems itemCardbackDict_;
    CardArtItems itemCardfrontDict_;
    std::vector<ThemeData> themeDataList_;
    std::vector<Handle<UIThemeItem>> themeItemList_;
};

}  // namespace game
