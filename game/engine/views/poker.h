#pragma once

#include "framework/core/view/canvas_view.h"
#include "game/prelude.h"
#include "platform/scene/node.h"
#include "platform/ui/canvas/canvas_group.h"

namespace game {

/// A playing card as the win animations know it: something to move about and fade.
class Poker : public KDX::CanvasView {
public:
    static void Describe(TypeBuilder<Poker>& type);

    void SetFace() {}
    using CanvasView::SetParent;
    void SetParent(const KDX::IView& parent, bool worldPositionStays) {
        GetNode().SetParent(&parent.Transform(), worldPositionStays ? Keep::World : Keep::Local);
    }

    float Alpha() const { return Group().Alpha(); }
    void SetAlpha(float alpha) { Group().SetAlpha(alpha); }
    void SetLocalPosition(Vec3 position) { GetNode().SetLocalPosition(position); }

private:
    CanvasGroup& Group() const { return GetNode().RequireComponent<CanvasGroup>(); }
};

}  // namespace game
