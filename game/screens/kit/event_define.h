/*
 * Gives log kinds and event names one shared spelling, so that senders and listeners can use a
 * constant instead of repeating a literal. The event names are views of string literals, which
 * live as long as the program, so they can be kept without copying. EnumNames is the one function
 * here, and it must be kept in step with DebugType by hand.
 */
#pragma once

#include <string_view>
#include <vector>

/// The dialog kit's kinds of log line, and its names for events.
namespace game::EventDefine {

// The order matters: EnumNames lists its texts by the same positions, so a new kind needs an entry
// at the same place in both.
enum class DebugType { DATA_ACCESS, DATA_INFO, DATA_ERROR, GAMEPLAY_INFO, STAT_INFO };

// The argument only selects the overload by its type, and its value is ignored. Converting a kind
// to an integer gives its place in the result: DATA_ERROR is 2, and entry 2 is "DATA_ERROR". Each
// call builds a new vector.
inline std::vector<std::string_view> EnumNames(DebugType /*unused*/) {
    return {"DATA_ACCESS", "DATA_INFO", "DATA_ERROR", "GAMEPLAY_INFO", "STAT_INFO"};
}

// Each text from here on is its constant's name in lower case, and no two are equal. Views compare
// by their characters, so a repeated text would make two events indistinguishable.
inline constexpr std::string_view GA_READY = "ga_ready";
inline constexpr std::string_view GAME_READY_FOR_START = "game_ready_for_start";
inline constexpr std::string_view GAME_ENTER_FINISHED = "game_enter_finished";
inline constexpr std::string_view GAME_BOARD_CARD_COLLECT_START = "game_board_card_collect_start";
inline constexpr std::string_view GAME_BOARD_CARD_COLLECTED = "game_board_card_collected";
inline constexpr std::string_view GAME_ANY_CARD_COLLECTED = "game_any_card_collected";
inline constexpr std::string_view GAME_ANY_CARD_REVERSED = "game_any_card_reversed";
// The text is what gets compared, so its spelling has to stay the same wherever it is written out
// as a literal.
inline constexpr std::string_view GAME_DECK_CARD_DRAWED = "game_deck_card_drawed";
inline constexpr std::string_view GAME_WIN = "game_win";
inline constexpr std::string_view GAME_FAIL = "game_fail";
inline constexpr std::string_view GAME_OVER = "game_over";
inline constexpr std::string_view GAME_COMBO_REWARD = "game_combo_reward";
inline constexpr std::string_view GAME_UNDO_USED = "game_undo_used";
inline constexpr std::string_view GAME_DECK_EMPTY = "game_deck_empty";
inline constexpr std::string_view GAME_CALC_FINISHED = "game_calc_finished";
inline constexpr std::string_view GAME_COINS_EARNED = "game_coins_earned";
inline constexpr std::string_view GAME_COMPLETE_SHOWN = "game_complete_shown";
inline constexpr std::string_view GAME_BLOCK_START = "game_block_start";
inline constexpr std::string_view GAME_BLOCK_END = "game_block_end";
inline constexpr std::string_view GAME_MORE_CARD_USED = "game_more_card_used";
inline constexpr std::string_view GAME_MISS_CARD = "game_miss_card";
inline constexpr std::string_view GAME_GUIDE_CONTINUE = "game_guide_continue";
inline constexpr std::string_view GAME_BEFORE_ITEM_CONFIG = "game_before_item_config";
inline constexpr std::string_view GAME_WILD_CARD_ITEM_USED = "game_wild_card_item_used";
inline constexpr std::string_view CHAPTER_ITEM_SELECTED = "chapter_item_selected";
inline constexpr std::string_view CHAPTER_ITEM_DELETED = "chapter_item_deleted";
inline constexpr std::string_view LEVEL_ITEM_SELECTED = "level_item_selected";
inline constexpr std::string_view LEVEL_ITEM_DELETED = "level_item_deleted";
inline constexpr std::string_view LEVEL_EDIT_START = "level_edit_start";
inline constexpr std::string_view GRID_ENTER = "grid_enter";
inline constexpr std::string_view GRID_CLICK = "grid_click";
inline constexpr std::string_view DIALOG_ACTIVE_FROM_HOME = "dialog_active_from_home";
inline constexpr std::string_view HARVEST_INITED = "harvest_inited";
inline constexpr std::string_view COIN_UPDATED = "coin_updated";
inline constexpr std::string_view WILD_ITEM_UPDATED = "wild_item_updated";
inline constexpr std::string_view THEME_CHANGED = "theme_changed";
inline constexpr std::string_view HARVEST_REWARD_COLLECTED = "harvest_reward_collected";
inline constexpr std::string_view PURCHASE_SUCCESS = "purchase_success";
inline constexpr std::string_view PURCHASE_REQUEST = "purchase_request";
inline constexpr std::string_view PURCHASE_FAIL = "purchase_fail";

}  // namespace game::EventDefine
