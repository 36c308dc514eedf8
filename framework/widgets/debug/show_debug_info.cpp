/*
 * Polls a fixed list of sources in each update and writes every string they return to a label of
 * its own. The labels are children of an overlay that OnCreate builds, and a line's number is also
 * its child index, so nothing else may be added under that node. Labels are reused from frame to
 * frame.
 */
#include "framework/widgets/debug/show_debug_info.h"

#include <limits>

#include "framework/widgets/debug/mvcvm_object_debug_info.h"
#include "platform/reflection/reflect.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/graphics/text.h"

namespace KDX {
namespace {

constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kFirstLine{10, -60};
constexpr Vec2 kLineSize{1000, 30};
constexpr float kFontSize = 20;
constexpr Color kPaleYellow{1, 1, 0.7058824F, 1};

void AddLabel(Node& overlay) {
    const auto line = static_cast<float>(overlay.ChildCount());
    Node& node = Node::Create("Line", &overlay);
    node.SetAnchors(kTopLeft, kTopLeft);
    node.SetPivot(kTopLeft);
    node.SetSize(kLineSize);
    node.SetAnchoredPosition(kFirstLine - Vec2(0, line * kLineSize.y));

    auto& label = node.AddComponent<Text>();
    TextStyle style = label.Style();
    style.size = kFontSize;
    style.horizontal = HorizontalAlignment::Left;
    style.vertical = VerticalAlignment::Top;
    label.SetStyle(style);
    label.SetColor(kPaleYellow);
}

}  // namespace

REFLECT(ShowDebugInfo) {
    type.Base<Component>();
}

void ShowDebugInfo::OnCreate() {
    debugInfo_ = {&fps_, &MvcvmObjectDebugInfo::Instance()};
    overlay_ = &Node::Create("[Debug Info]");
    overlay_->AddComponent<Canvas>().SetSortOrder(std::numeric_limits<int>::max());
}

void ShowDebugInfo::OnUpdate() {
    int line = 0;
    for (IDebugInfo* source : debugInfo_) {
        source->Update();
        for (std::string& text : source->GetDebugInfo()) LabelAt(line++).SetText(std::move(text));
    }
    // When there are fewer lines than last time, as when the rate is switched off, old text would
    // otherwise stay.
    for (; line < overlay_->ChildCount(); ++line) LabelAt(line).SetText({});
}

void ShowDebugInfo::OnDisable() {
    if (overlay_) overlay_->SetActive(false);
}

void ShowDebugInfo::OnDestroy() {
    if (overlay_) overlay_->Destroy();
}

Text& ShowDebugInfo::LabelAt(int line) {
    while (overlay_->ChildCount() <= line) AddLabel(*overlay_);
    return overlay_->Child(line).RequireComponent<Text>();
}

}  // namespace KDX
