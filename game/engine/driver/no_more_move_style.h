#pragma once

namespace game {

/// What the window that offers the wand says. The payload of `Game_NoMoreMove`.
enum class NoMoreMoveStyle { MagicWand = 0, NoMoreMove = 1 };

}  // namespace game
