#include "framework/core/view/view_gray.h"

#include "framework/core/log/log.h"
#include "framework/core/view/view_children.h"
#include "framework/core/view/view_tree.h"
#include "platform/host/services.h"
#include "platform/resources/resources.h"
#include "platform/ui/canvas/pointer_raycaster.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text.h"

namespace KDX::ViewUtils {
namespace {

constexpr std::string_view kGrayShader = "KDXUI/WidgetGray";

void SetTreeGray(const Node& top, bool gray) {
    for (Graphic* graphic : top.GetComponentsInChildren<Graphic>()) {
        if (dynamic_cast<Image*>(graphic) || dynamic_cast<Text*>(graphic)) {
            graphic->SetMaterial(gray ? Assets().CreateMaterial(kGrayShader) : nullptr);
        }
    }
}

}  // namespace

void SetWidgetGray(Graphic* graphic, bool gray) {
    if (graphic) SetTreeGray(graphic->GetNode(), gray);
}

void SetWidgetGray(IView* view, bool gray) {
    SetWidgetGray(GetComponent<Graphic>(view), gray);
}

void SetWidgetGray(IView* view, std::string_view name, bool gray) {
    SetWidgetGray(&GetChildNotNull<IView>(view, name), gray);
}

void SetWidgetGrayWithTouch(IView* view, bool touchEnable) {
    if (!view) return;
    auto* const button = GetComponent<Button>(view);
    Log::Assert(button != nullptr, "{0} 不是button.", view->UIViewName());
    button->SetEnabled(touchEnable);
    SetTreeGray(view->Transform(), !touchEnable);
}

void SetTouchEnable(IView* window, bool enable) {
    if (auto* const raycaster = GetComponent<PointerRaycaster>(window)) raycaster->SetEnabled(enable);
}

}  // namespace KDX::ViewUtils
