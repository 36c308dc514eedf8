/*
 * Names the stored values as compile-time constants, so that the code that saves a value and the
 * code that reads it back share one spelling. The prefixes split the keys into three groups:
 * `GameSave_`, `Setting_` and `Player_`. `SettingManager` loads and stores most of the `Setting_`
 * keys.
 */
#pragma once

#include <string_view>

/// The keys of the game's stored values. Players' stores hold them, misspellings included: never change one.
namespace game::PrefsKey {

inline constexpr std::string_view GameSave_State = "GameSave_State";
inline constexpr std::string_view GameSave_Stacks = "GameSave_Stacks";
inline constexpr std::string_view GameSave_CardState = "GameSave_CardState";
inline constexpr std::string_view GameSave_Win = "GameSave_Win";
inline constexpr std::string_view GameSave_Score = "GameSave_Score";
inline constexpr std::string_view GameSave_Step = "GameSave_Step";
inline constexpr std::string_view GameSave_Time = "GameSave_Time";
inline constexpr std::string_view GameSave_Date = "GameSave_Date";
inline constexpr std::string_view GameSave_Mode = "GameSave_Mode";
inline constexpr std::string_view GameSave_LevelCode = "GameSave_LevelCode";
inline constexpr std::string_view GameSave_RandomCards = "GameSave_RandomCards";
inline constexpr std::string_view GameSave_Records = "GameSave_Records";
inline constexpr std::string_view GameSave_Difficult = "GameSave_Difficult";

// A key must keep one value type throughout. `SettingManager` reads and writes the language,
// theme, card back and card face as strings, and the other options it handles as booleans.
inline constexpr std::string_view Setting_Hint = "Setting_Hint";
inline constexpr std::string_view Setting_Sound = "Setting_Sound";
inline constexpr std::string_view Setting_Draw3 = "Setting_Draw3";
inline constexpr std::string_view Setting_LeftHand = "Setting_LeftHand";
inline constexpr std::string_view Setting_Language = "Setting_Language";
inline constexpr std::string_view Setting_Theme = "Setting_Theme";
// `SettingManager` keeps this one as `notification_`, so a search for the member's name does not
// lead here.
inline constexpr std::string_view Setting_Ntf = "Setting_Ntf";
inline constexpr std::string_view Setting_MagicWand = "Setting_MagicWand";
inline constexpr std::string_view Setting_Cardback = "Setting_Cardback";
inline constexpr std::string_view Setting_Cardfront = "Setting_Cardfront";
inline constexpr std::string_view Setting_ShowCardCounts = "Setting_ShowCardCounts";
inline constexpr std::string_view Setting_ToggleToolbar = "Setting_ToggleToolbar";
inline constexpr std::string_view Setting_AutoComplete = "Setting_AutoComplete";
inline constexpr std::string_view Setting_GM = "Setting_GM";
inline constexpr std::string_view Setting_GMAutoRun = "Setting_GMAutoRun";
inline constexpr std::string_view Setting_GMIgnore = "Setting_GMIgnore";

inline constexpr std::string_view Player_TodayScore = "Player_TodayScore";
inline constexpr std::string_view Player_Statistics = "Player_Statistics";
inline constexpr std::string_view Player_PlayTime = "Player_PlayTime";
inline constexpr std::string_view Player_FirstWin = "Player_FirstWin";
inline constexpr std::string_view Player_FirstStart = "Player_FirstStart";
// The misspelling is in the stored text too. The identifier may be renamed together with its uses,
// but with another text a lookup would miss what players have already stored.
inline constexpr std::string_view Player_Daily_TotoalCrown = "Player_Daily_TotoalCrown";
inline constexpr std::string_view Player_Magic_Count = "Player_Magic_Count";
// The one key whose text differs from its identifier: it ends in 2. A value stored under the text
// without the 2 is not found through this constant, and making the two agree would lose what is
// stored now.
inline constexpr std::string_view Player_WinProgress = "Player_WinProgress2";
inline constexpr std::string_view Player_Star = "Player_Star";
inline constexpr std::string_view Player_Theme = "Player_Theme";
inline constexpr std::string_view Player_LoginTime = "Player_LoginTime";
inline constexpr std::string_view Player_PlayRound = "Player_PlayRound";
inline constexpr std::string_view Player_ShowAd = "Player_ShowAd";

}  // namespace game::PrefsKey
