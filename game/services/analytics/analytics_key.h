/*
 * Keeps the event names in one place for the analytics code. Some of them also serve as keys of
 * stored once-only flags, so a changed string starts a new event and forgets that the old one was
 * sent.
 */
#pragma once

#include <string_view>

/// The names of the game's analytics events.
namespace game::AnalyticsKey {

inline constexpr std::string_view App_Start_95 = "APP_START_95";
inline constexpr std::string_view App_Start_FAIL_95 = "APP_START_FAIL_95";
inline constexpr std::string_view App_Start_OK_95 = "APP_START_OK_95";
// The event's name differs from the constant's: it is sent as NT_SET_95.
inline constexpr std::string_view NT_95 = "NT_SET_95";
inline constexpr std::string_view NT_OK = "NT_OK_95";
// Level_Start, for instance, also goes out as Level_Start_95.
inline constexpr std::string_view _095 = "_95";  ///< The suffix of the duplicate events.
// Also the flag that First_Game_Complete requires before it can be sent.
inline constexpr std::string_view First_Game_Start = "First_Game_Start";
inline constexpr std::string_view First_Game_Complete = "First_Game_Complete";
inline constexpr std::string_view Level_Start = "Level_Start";
inline constexpr std::string_view Level_Complete = "Level_Complete";
inline constexpr std::string_view Level_Replay = "Level_Replay";
inline constexpr std::string_view Daily_Ntf = "Daily_Ntf";
inline constexpr std::string_view UseMagicWand = "UseMagicWand";
inline constexpr std::string_view ThemeStarUnlock = "ThemeStarUnlock";
inline constexpr std::string_view ThemeGameUnlock = "ThemeGameUnlock";
inline constexpr std::string_view ThemeUse = "ThemeUse";
inline constexpr std::string_view CardBackUse = "CardBackUse";
inline constexpr std::string_view CardfrontUse = "CardfrontUse";
// A count of 10 gives game_complete_10, which is both event and flag.
inline constexpr std::string_view Game_Complete = "game_complete_{0}";  ///< A pattern for the count.

}  // namespace game::AnalyticsKey
