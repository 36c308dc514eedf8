#pragma once

namespace game {

/// The waste is a fan of three stacks: its top card, the card under that, and all older cards.
inline constexpr int kFirstColumn = 0;
inline constexpr int kFirstFoundation = 7;
inline constexpr int kWasteTop = 11;
inline constexpr int kWasteSecond = 12;
inline constexpr int kWasteRest = 13;
inline constexpr int kStock = 14;

inline constexpr int kColumnCount = 7;
inline constexpr int kFoundationCount = 4;
inline constexpr int kStackCount = 15;

constexpr bool IsColumn(int stackId) {
    return stackId >= kFirstColumn && stackId < kFirstFoundation;
}

constexpr bool IsFoundation(int stackId) {
    return stackId >= kFirstFoundation && stackId < kWasteTop;
}

constexpr bool IsWaste(int stackId) {
    return stackId >= kWasteTop && stackId < kStock;
}

}  // namespace game
