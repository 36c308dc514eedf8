/*
 * Finds the tagged root and camera nodes and converts points and rectangles between the screen and
 * nodes. Both lookups share one cache per run, and the game root variants fetch the root and hand
 * it to the general conversions. Screen points are passed on as world points, with no camera in
 * between.
 */
#include "game/services/tools/rect_trans_tools.h"

#include "platform/host/services.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas/canvas.h"

namespace game::RectTransTools {
namespace {

struct Cache {
    Handle<Node> gameRoot;
    Handle<Node> mainCamera;
};

Node* FindTagged(Handle<Node>& cached, std::string_view tag) {
    // An empty handle is searched for again at every call, so a node that appears later is still
    // found.
    if (!cached) cached = CurrentScene().FindWithTag(tag);
    return cached;
}

}  // namespace

Node* GetGameRoot() {
    return FindTagged(PerRun<Cache>().gameRoot, "GameRoot");
}

Canvas* GetGameRootCanvas() {
    const Node* const root = GetGameRoot();
    return root ? root->GetComponent<Canvas>() : nullptr;
}

Node* GetMainCamera() {
    return FindTagged(PerRun<Cache>().mainCamera, "MainCamera");
}

std::optional<Vec2> ScreenPointToLocalPoint(const Node& rect, Vec2 screenPoint) {
    const Vec3 scale = rect.WorldScale();
    // With a zero scale on either axis the node's mapping has no inverse, so there is no local
    // point to give.
    if (scale.x == 0 || scale.y == 0) return std::nullopt;
    return Vec2(rect.WorldToLocal({screenPoint, 0}));
}

std::optional<Vec2> ScreenPointToLocalPointInGameRoot(Vec2 screenPoint) {
    const Node* const root = GetGameRoot();
    return root ? ScreenPointToLocalPoint(*root, screenPoint) : std::nullopt;
}

Rect RectTransformToScreenSpace(const Node& rect) {
    const auto corners = rect.WorldCorners();
    return Rect::FromMinMax(corners[0], corners[2]);
}

bool RectangleContainsScreenPoint(const Node& rect, Vec2 screenPoint) {
    return rect.ContainsWorldPoint(screenPoint);
}

Vec2 SwitchToRectTransform(const Node& from, const Node& to) {
    // `to` itself is not moved. If it is anchored at (10, 0) and `from` lies 5 to the right in its
    // local space, the result is (15, 0).
    return to.AnchoredPosition() + Vec2(to.WorldToLocal(from.WorldPosition()));
}

Vec2 SwitchToGameRootRectTransform(const Node& from) {
    return SwitchToRectTransform(from, *Handle(GetGameRoot()));
}

}  // namespace game::RectTransTools
