#include "framework/views/adapter_full_to_parent.h"

#include <cmath>

#include "framework/core/log/log.h"
#include "platform/reflection/reflect.h"
#include "platform/scene/node.h"

namespace KDX {
namespace {

constexpr float kScaleTolerance = 0.001F;

}  // namespace

REFLECT(AdapterFullToParent) {
    type.Base<Component>();
}

void AdapterFullToParent::OnUpdate() {
    Node& node = GetNode();
    if (!node.Parent() || node.LocalRect().IsEmpty()) return;

    const Vec2 needed = node.Parent()->Size() / node.Size();
    const Vec3 scale = node.LocalScale();
    if (scale.x >= needed.x && scale.y >= needed.y) return;

    Log::Assert(std::abs(scale.x - scale.y) < kScaleTolerance, "scaleX scaleY 必须一致，scaleX:{0},scaleY:{1}", scale.x,
                scale.y);
    node.SetLocalScale(Vec3(std::max(needed.x, needed.y)));
}

}  // namespace KDX
