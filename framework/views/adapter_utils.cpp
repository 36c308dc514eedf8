#include "framework/views/adapter_utils.h"

#include <cmath>

#include "framework/core/log/log.h"
#include "framework/views/application.h"

namespace KDX::AdapterUtils {
namespace {

constexpr float kSizeTolerance = 1;
constexpr float kScaleTolerance = 0.001F;

struct Design {
    glm::ivec2 size{720, 1280};
};

bool IsAsDesigned(const Node& node, Vec2 design) {
    const Vec2 sizeError = glm::abs(node.Size() - design);
    const Vec2 scaleError = glm::abs(Vec2(node.LocalScale()) - 1.0F);
    return std::max(sizeError.x, sizeError.y) < kSizeTolerance &&
           std::max(scaleError.x, scaleError.y) <= kScaleTolerance;
}

}  // namespace

int DesignW() {
    return PerRun<Design>().size.x;
}

int DesignH() {
    return PerRun<Design>().size.y;
}

void SetDesign(int width, int height) {
    PerRun<Design>().size = {width, height};
}

void SetAdaptive(const IView& window) {
    Node& node = window.Transform();
    const Vec2 size = node.Size();
    const Vec2 design(DesignW(), DesignH());
    if (!IsAsDesigned(node, design)) {
        Log::Error("{0} 设计尺寸必须为{1} X {2} ,缩放大小必须为1,但是当前为:{3} X {4}", node.Name(), DesignW(),
                   DesignH(), size.x, size.y);
        return;
    }

    const Vec2 rootSize = Application::Instance().GetUIRoot()->GetNode().Size();
    if (rootSize.x <= 0 || design.x <= 0) return;
    const float scale = rootSize.x / design.x;
    node.SetLocalScale(Vec3(scale));
    node.SetSize({size.x, rootSize.y / scale});
}

}  // namespace KDX::AdapterUtils
