/*
 * Names the messages that parts of the game post to one another through `EventManager`, so that
 * sender and listener share one constant instead of repeating a text. The views point at string
 * literals, which live for the whole run, so they can be kept without copying. `inline` gives the
 * whole program one definition of each, however many sources include the header. A constant
 * carries no payload type, so nothing here checks that a sender and a listener agree on the type
 * noted beside a name.
 */
#pragma once

#include <string_view>

/// The names of the game's messages. A message has no payload unless one is noted.
namespace game::MsgType {

inline constexpr std::string_view Game_Hint = "Game_Hint";
inline constexpr std::string_view Game_Undo = "Game_Undo";
inline constexpr std::string_view Game_NewGame = "Game_NewGame";                  ///< `GameStart`
inline constexpr std::string_view Game_CanAutoComplete = "Game_CanAutoComplete";  ///< bool
inline constexpr std::string_view Game_StartComplete = "Game_StartComplete";
inline constexpr std::string_view Game_LeftHandLayout = "Game_LeftHandLayout";
inline constexpr std::string_view Game_ReplaceGame = "Game_ReplaceGame";
inline constexpr std::string_view Game_MagicUse = "Game_MagicUse";      ///< bool: paid for by a video
inline constexpr std::string_view Game_NoMoreMove = "Game_NoMoreMove";  ///< `UINoMoreMove::Style`
inline constexpr std::string_view Game_DealComplete = "Game_DealComplete";
// The constant is only the front part of the name that is sent. A listener has to append the same
// stack id, or the two texts differ.
inline constexpr std::string_view Game_AutoResizeSpacing =
    "Game_AutoResizeSpacing";  ///< Sent with the stack id appended.
inline constexpr std::string_view UI_ShowBottom = "UI_ShowBottom";
inline constexpr std::string_view UI_ShowBottomState = "UI_ShowBottomState";  ///< bool: shown
inline constexpr std::string_view UI_ShowMenu = "UI_ShowMenu";
inline constexpr std::string_view UI_ShowOption = "UI_ShowOption";
inline constexpr std::string_view UI_ShowTheme = "UI_ShowTheme";
inline constexpr std::string_view UI_ShowStatistics = "UI_ShowStatistics";
inline constexpr std::string_view UI_ShowDaily = "UI_ShowDaily";                ///< none, or `UDDaily`
inline constexpr std::string_view UI_ShowGameComplete = "UI_ShowGameComplete";  ///< `UDGameScore`
inline constexpr std::string_view UI_ShowLanguage = "UI_ShowLanguage";
inline constexpr std::string_view UI_SettingLanguage = "UI_SettingLanguage";
inline constexpr std::string_view UI_SettingTheme = "UI_SettingTheme";
inline constexpr std::string_view UI_SettingCardback = "UI_SettingCardback";
inline constexpr std::string_view UI_SettingCardfront = "UI_SettingCardfront";
inline constexpr std::string_view UI_ShowMagicWandUseTip = "UI_ShowMagicWandUseTip";
// `GMSetting::Save` posts it without a payload, so a listener must not count on finding the
// button.
inline constexpr std::string_view UI_GMSettingChanged = "UI_GMSettingChanged";  ///< none, or the button
inline constexpr std::string_view UI_ShowRate = "UI_ShowRate";
inline constexpr std::string_view UI_SettingHint = "UI_SettingHint";
// The text is not the same as the identifier here, so a search for one does not find the other.
inline constexpr std::string_view UI_ForceStopHint = "UI_StopHint";
// Carries no count: a listener reads `PlayerManager::MagicCount()`, which is already updated when
// this is posted.
inline constexpr std::string_view UI_MagicRefresh = "UI_MagicRefresh";
inline constexpr std::string_view UI_MagicClick = "UI_MagicClick";
inline constexpr std::string_view UI_ShowMagicGet = "UI_ShowMagicGet";
inline constexpr std::string_view UI_ReceiveReward = "UI_ReceiveReward";  ///< `RewardData`
inline constexpr std::string_view UI_ShowOpenGiftGet = "UI_ShowOpenGiftGet";
inline constexpr std::string_view UI_ShowOpenGiftButton = "UI_ShowOpenGiftButton";  ///< bool
inline constexpr std::string_view UI_MagicSettingChanged = "UI_MagicSettingChanged";
inline constexpr std::string_view UI_ShowGuide = "UI_ShowGuide";
inline constexpr std::string_view UI_ShowDailyGuide = "UI_ShowDailyGuide";
inline constexpr std::string_view UI_ShowToast = "UI_ShowToast";
// Posted after the new count is stored. `PlayerManager::Init` can lead to it too, when the stars
// are scaled up.
inline constexpr std::string_view UI_PlayerStarChanged = "UI_PlayerStarChanged";
inline constexpr std::string_view UI_NewThemeChanged = "UI_NewThemeChanged";
inline constexpr std::string_view UI_ToggleToolbar = "UI_ToggleToolbar";  ///< bool: the new setting
inline constexpr std::string_view UI_ShowCardCounts = "UI_ShowCardCounts";
inline constexpr std::string_view UI_UpdateCardCounts = "UI_UpdateCardCounts";
inline constexpr std::string_view UI_UpdateUndoBtnState = "UI_UpdateUndoBtnState";  ///< bool: undo is possible
// The progress wraps at `WinProgressMax`: after 4 comes 0, so a 0 from `AddWinProgress` marks the
// win that earned a wand.
inline constexpr std::string_view UI_UpdateMagicWandGetProgress = "UI_UpdateMagicWandGetProgress";  ///< int: 0 to 4

}  // namespace game::MsgType
