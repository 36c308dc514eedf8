#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/screens/daily/ud_daily.h"
#include "game/screens/kit/ui_dialog.h"
#include "game/screens/rewards/ui_more_coins.h"
#include "game/services/game_start.h"
#include "game/services/player/reward_data.h"
#include "game/services/themes/theme_data.h"

namespace game {

class UIBottom;
class UIBuyThemeTip;
class UICollectGift;
class UIDaily;
class UIDailyTip;
class UIDev;
class UIGameComplete;
class UIGuide;
class UINoMoreMove;
class UIOpenGift;
class UIRate;
class UIRewardsVideo;
class UIStarGet;
class UIThemeNew;
class UIThemeTip;
struct UDGameScore;

/// The hub of all windows. It opens them on messages and through its openers, builds the rare ones on first use,
/// remembers their order for the back key, and keeps the chosen background under the table.
class UIController : public Component {
public:
    static void Describe(TypeBuilder<UIController>& type);

    /// Null until the hub has started.
    static Handle<UIController> Instance();

    /// Opens the window above all others. Does nothing for none, or while the game plays itself.
    void Show(UIDialog* dialog, bool playAnim);
    static void Close(UIDialog* dialog, bool playAnim);
    /// Makes it the first that the back key reaches.
    void ShowTopDialog(UIDialog& dialog);
    /// False when the key was of no use, and the app should go to the background.
    bool OnBackKeyDown();

    /// Shows or hides the table with its HUD, also while the game plays itself.
    void ShowGame(bool active, bool anim);

    void SetGameTheme();
    /// A new root node; null when there is no such background.
    static Node* CreateBgTheme(std::string_view themeName);

    void ShowGuide(Callback afterCloseCallback);
    void ShowDailyGuide();
    void ShowRate(Callback afterCloseCallback);
    void ShowDev();

    void ShowDaily(std::optional<UDDaily> data);
    void ShowDailyTip();
    void ShowThemeTip();
    void ShowThemeNew(const ThemeData& data, Callback afterCloseCallback);
    void ShowUIBuyThemeTip(ThemeData::Style style, const ThemeData& themeData, Callback buySuccessCallback);

    void ShowNoMoreMove();
    void ShowUIMagicWandUseTip();
    void ShowRewardVideo(const RewardData& data);
    void ShowOpenGift(const RewardData& data);
    void ShowCollectGift(const RewardData& data);
    void ShowUIMoreCoins(UIMoreCoins::Style style);
    /// Counts the stars up from `lastCoin` to what the player has, and then starts the game if one is given.
    void ShowEFStarCollect(int lastCoin, std::optional<GameStart> gameStart);

    /// Replaces the toast that is showing. Never refused.
    void ShowFloatTip(const std::string& text);
    void ShowMessageDialog(const std::string& title, const std::string& content, Callback comfirmCallback);
    void ShowMessageNYDialog(const std::string& title, const std::string& content, Callback cancelCallback,
                             Callback comfirmCallback);
    void ShowMessageYNDialog(const std::string& title, const std::string& content, Callback cancelCallback,
                             Callback comfirmCallback);

    // Given by the scene.
    Handle<Node> canvasGo;     ///< The parent of all windows.
    Handle<Node> themeParent;  ///< Holds the background.
    Handle<UIBottom> uiBottom;
    Handle<UIDialog> uiMenu;
    Handle<UIDialog> uiOption;
    Handle<UIDialog> uiStatistics;
    Handle<UIDialog> uiLanguage;
    Handle<UIGameComplete> uiGameComplete;
    Handle<UIDialog> uiTheme;
    Handle<UIDaily> uiDaily;
    Handle<UIDialog> uiGame;
    Handle<UIDialog> uiGm;
    Handle<Node> uiGmBtn;

protected:
    void OnStart() override;

private:
    /// The window, built from that template if it does not exist.
    template <class T>
    T& Ensure(Handle<T>& window, std::string_view templateName) {
        if (!window) window = &UIDialog::Create<T>(*canvasGo, templateName);
        return *window;
    }

    void AddListeners();
    void OnGameComplete(const UDGameScore& score);
    void OnReceiveReward(const RewardData& reward);
    /// Whether the back key has no effect while this window is on top.
    bool KeepsBackKey(const UIDialog& dialog) const;

    // Built on first use.
    Handle<UIRewardsVideo> uiRewardsVideo_;
    Handle<UICollectGift> uiCollectGift_;
    Handle<UIOpenGift> uiOpenGift_;
    Handle<UINoMoreMove> uiNoMoreMove_;
    Handle<UINoMoreMove> uiMagicWand_;
    Handle<UIGuide> uiGuide_;
    Handle<UIGuide> uiDailyGuide_;
    Handle<UIStarGet> uiStarGet_;
    Handle<UIRate> uiRate_;
    Handle<UIMoreCoins> uiMoreCoins_;
    Handle<UIDev> uiDev_;
    Handle<UIDailyTip> uiDailyTip_;
    Handle<UIThemeTip> uiThemeTip_;
    Handle<UIThemeNew> uiThemeNew_;
    Handle<UIBuyThemeTip> uiBuyThemeTip_;

    /// Every window that has been opened, closed ones too; the latest comes last.
    std::vector<Handle<UIDialog>> dialogList_;
};

}  // namespace game
