#pragma once

#include <optional>

#include "game/prelude.h"
#include "platform/scene/node.h"

namespace platform {
class Canvas;
}

/// Conversions between nodes and the screen, which is the engine's world space.
namespace game::RectTransTools {

/// The node tagged "GameRoot", or null.
Node* GetGameRoot();
Canvas* GetGameRootCanvas();
/// The node tagged "MainCamera", or null. No conversion depends on it.
Node* GetMainCamera();

/// None for a node that is scaled to nothing.
std::optional<Vec2> ScreenPointToLocalPoint(const Node& rect, Vec2 screenPoint);
std::optional<Vec2> ScreenPointToLocalPointInGameRoot(Vec2 screenPoint);

/// From the bottom-left corner to the top-right one.
Rect RectTransformToScreenSpace(const Node& rect);
bool RectangleContainsScreenPoint(const Node& rect, Vec2 screenPoint);

/// The anchored position that puts `to` over `from`.
Vec2 SwitchToRectTransform(const Node& from, const Node& to);
Vec2 SwitchToGameRootRectTransform(const Node& from);

}  // namespace game::RectTransTools
