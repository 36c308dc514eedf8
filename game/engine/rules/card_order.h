#pragma once

#include "game/engine/model/stack.h"

namespace game {

/// How cards follow one another, in any game of patience.
enum class PlayMode { SAME_COLOR = 0, ALTERNATING_COLOR = 1, DOESNT_MATTER = 2, SAME_FAMILY = 3 };
enum class PlayMode2 { SAME_VALUE_AND_COLOR = 0, SAME_VALUE_AND_FAMILY = 1, SAME_VALUE = 2 };
enum class PlayMode3 { ASCENDING = 0, DESCENDING = 1 };

/// Whether `card` may lie directly on `below`. Nothing wraps from king to ace.
bool Follows(const Card& card, const Card& below, PlayMode mode, PlayMode3 direction);

/// An empty stack takes any card.
bool CanCardBePlaced(const Stack& stack, const Card& card, PlayMode mode, PlayMode3 direction);

/// Whether the face-up card under `card` matches the top card of the other stack.
bool SameCardOnOtherStack(const Card& card, const Stack& otherStack, PlayMode2 mode);

/// Whether the cards from `index` to the top are a face-up, descending run.
bool TestCardsUpToTop(const Stack& stack, int index, PlayMode mode);

}  // namespace game
