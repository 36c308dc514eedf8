#pragma once

#include <vector>

#include "game/prelude.h"
#include "platform/base/handle.h"

namespace game {

class Card;
class CardItem;
class Stack;
class StackItem;

/// What the table's views share: the size of the table, and the way from an id to its view.
namespace ShareData {

/// The design size, in table units. The table is at least this large both ways.
inline constexpr int RES_WIDTH = 1440;
inline constexpr int RES_HEIGHT = 3040;
/// The size of the card art.
inline constexpr int CARD_WIDTH = 197;
inline constexpr int CARD_HEIGHT = 289;

/// The table is only ever laid out in portrait.
inline constexpr bool testLandscape = false;

// In pixels, with the screen held upright.
int ScreenWidth();
int ScreenHeight();

// The design size stretched to the screen's shape. The first request fixes it for the run.
int GetRefWidth();
int GetRefHeight();
int GetGameRootWidth(bool landscape);
int GetGameRootHeight(bool landscape);
/// Table units for each screen pixel.
float GetScaleRadio();

// By id.
void SetCardItems(std::vector<Handle<CardItem>> items);
void SetStackItems(std::vector<Handle<StackItem>> items);
const std::vector<Handle<CardItem>>& GetCardItems();
const std::vector<Handle<StackItem>>& GetStackItems();

// Null for an unknown id, and before the table is set up.
CardItem* GetCardItem(int id);
StackItem* GetStackItem(int id);
Card* GetCard(int id);
Stack* GetStack(int id);

}  // namespace ShareData
}  // namespace game
