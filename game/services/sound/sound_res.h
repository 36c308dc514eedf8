/*
 * Lists the sound effects twice: as single constants for callers of `PlaySound`, and together in
 * `kAll`, from which `SoundManager` preloads. The values are file names without folder and
 * extension, which `SoundManager` adds.
 */
#pragma once

#include <string_view>

/// The sound effects, by the names of their files.
namespace game::SoundRes {

inline constexpr std::string_view achievement = "achievement";
// The `-wav` ending belongs to the file's name and is not its extension, so it must stay.
inline constexpr std::string_view card_error = "card_error-wav";
inline constexpr std::string_view cardbacksite = "cardbacksite-wav";
inline constexpr std::string_view draw_card1 = "draw_card1-wav";
inline constexpr std::string_view draw_card3 = "draw_card3-wav";
inline constexpr std::string_view main_menu_slide_in = "main_menu_slide_in-wav";
inline constexpr std::string_view main_menu_slide_out = "main_menu_slide_out-wav";
inline constexpr std::string_view new_deal = "new_deal-wav";
inline constexpr std::string_view new_record = "new_record";
inline constexpr std::string_view place_card = "place_card-wav";
inline constexpr std::string_view undo = "undo";
inline constexpr std::string_view victory = "victory-wav";
inline constexpr std::string_view add_score = "addScore";
// The value lacks a letter that the identifier has. It has to match the file, so correct one only
// together with the other.
inline constexpr std::string_view btn_click = "btn_clik";
inline constexpr std::string_view card_fireworks = "card-fireworks";
inline constexpr std::string_view cards_flip = "cards_flip";
inline constexpr std::string_view reward = "Reward";
inline constexpr std::string_view star_fly = "star_fly";
inline constexpr std::string_view star_collect = "star_collect";
inline constexpr std::string_view collect_coin = "collect_coin";
inline constexpr std::string_view collect_coins = "collect_coins";
inline constexpr std::string_view Coins_Show = "Coins_Show";

// A new effect must be added here as well as above. Left out, it would still play where effects
// are loaded on request, but stay silent on Android, where only the clips cached from this list
// are played.
inline constexpr std::string_view kAll[] = {
    achievement,         card_error,   cardbacksite,   draw_card1, draw_card3, main_menu_slide_in,
    main_menu_slide_out, new_deal,     new_record,     place_card, undo,       victory,
    add_score,           btn_click,    card_fireworks, cards_flip, reward,     star_fly,
    star_collect,        collect_coin, collect_coins,  Coins_Show};

}  // namespace game::SoundRes
