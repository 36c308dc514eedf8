/*
 * Holds shared constants and enumerations for the card game. The enumerators carry no explicit
 * numbers, so each counts from 0 by its position: in CardSuit, SPADE is 1 and ALL is 5. Inserting
 * one in the middle renumbers those after it.
 */
#pragma once

/// The dialog kit's vocabulary for card games.
namespace game::Define {

inline constexpr int BASE_CARD_SCORE = 1;
inline constexpr int MAX_VIDEO_TIMES = 10;

enum class QuestType { STAR, THEME };
enum class StoreItemType { COINS, NO_ADS, PACK };
enum class RewardSource { DIALY, HARVEST, LEVEL, STAR };
enum class CardSuit { NONE, SPADE, HEART, CLUB, DIAMOND, ALL };
enum class CardType { NORMAL, EXTRA, WILD, LINK, RAT, CHEESE, INCREASE, DECREASE, BOMB, SCISSORS, LOCK, TWEEN, COIN };
enum class LevelType { NORMAL, GUIDE, FLOOR, SLIDE };
enum class UserLevelStatus { OPENED, PLAYED, FINISHED, BLOCKED };
enum class UserChapterStatus { OPENED, PLAYED, FINISHED, COMPLETE, BLOCKED };
enum class CardSource { LEVEL, COMBO, EXTRA, MAGIC };
enum class ItemType { UNDO, WILD_CARD, EXTRA_CARD, COIN, TICKET };

}  // namespace game::Define
