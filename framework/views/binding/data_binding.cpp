#include "framework/views/binding/data_binding.h"

#include "framework/core/log/log.h"
#include "framework/core/view/canvas_view.h"
#include "framework/views/application.h"
#include "framework/views/data/view_data_list.h"

namespace KDX::ViewUtils {
namespace {

bool IsProperty(const Member& member) {
    return member.kind == Member::Kind::Property;
}

bool IsBound(const Member& member) {
    return member.isPublic && !member.Has<DontAutoBindToUIAttribute>();
}

/// None when the getter throws.
Value ReadMember(const IView& view, const ViewDataBase& data, const Member& member) {
    try {
        return member.Get(data);
    } catch (...) {
        Log::Error("view:{0} {4}:{1}.GetValue error，ViewDataBase:{2} ,{3}", view.ToString(), member.name,
                   data.ToString(), CurrentErrorText(), IsProperty(member) ? "PropertyInfo" : "FieldInfo");
        return {};
    }
}

ISetUIValue* FindTarget(IView& view, std::string_view name, Candidates nodes) {
    return dynamic_cast<ISetUIValue*>(view.UIViewName() == name ? &view : GetChild(&view, name, true, nodes));
}

void ShowValue(ISetUIValue& target, const Member& member, const Value& value) {
    // The framework's widgets know what to make of none; a plain node refuses it.
    if (value.IsNone() && dynamic_cast<CanvasView*>(&target)) {
        Log::Error("value is null:{0}", member.name);
    } else {
        target.SetUIWithValue(value);
    }
}

}  // namespace

void AutoApplyDataToUI(IView& view, const ViewDataBase* data) {
    Log::Assert(data != nullptr, "data is null");
    if (data && !data->GetType().Has<DontAutoBindToUIAttribute>()) ApplyDataToUI(view, *data);
}

void ApplyDataToUI(IView& view, const ViewDataBase& data) {
    const std::vector<Node*> nodes = view.Transform().Subtree();
    const std::vector<const Member*> members = data.GetType().Members();
    for (const Member::Kind kind : {Member::Kind::Field, Member::Kind::Property}) {
        for (const Member* member : members) {
            if (member->kind == kind && IsBound(*member)) SetValueWithData(view, data, *member, nodes);
        }
    }
}

void SetValueWithData(IView& view, const ViewDataBase& dt, const Member& member, Candidates childTran) {
    const Value value = ReadMember(view, dt, member);
    const auto warnOfNone = [&] {
        if (value.IsNone() && IsProperty(member) && Application::IsDebugPlayer()) {
            Log::Warn("get property val is null,property name:{0}", member.name);
        }
    };
    // A member without markers is bound by its own name; its warning comes before the lookup, the others' before
    // each value that is shown.
    const auto bind = [&](const AutoBindToUIAttribute& binding, bool isDefault) {
        if (isDefault) warnOfNone();
        const std::string name = binding.UIViewName.value_or(member.name);
        if (ISetUIValue* const target = FindTarget(view, name, childTran)) {
            if (!isDefault) warnOfNone();
            ShowValue(*target, member, value);
        } else if (binding.IsRequired && !member.Has<OptionalBindToUIAttribute>()) {
            NoUIForData(view, name, dt);
        }
    };

    const auto bindings = member.FindMarkers<AutoBindToUIAttribute>();
    if (bindings.empty()) bind(AutoBindToUIAttribute(), true);
    for (const AutoBindToUIAttribute* binding : bindings) bind(*binding, false);
}

void NoUIForData(const IView& view, std::string_view uiName, const ViewDataBase& data) {
    Log::Error("数据:[{0}]绑定到UI，未在[{1}]中找到UI节点 [{2}] ", data.ToString(), view.UIViewName(), uiName);
}

void RegisteHandlerToData(IView* view, ViewDataBase* data) {
    if (!view || !data) return;
    for (const EventInfo* event : data->GetType().Events()) {
        if (event->Has<DisibleDataEventAttribute>()) continue;
        if (const Method* handler = view->GetType().FindMethod(event->name + std::string(ClassEventHandlerSuffix))) {
            data->KeepHandler(*view, event->Connect(*data, *view, *handler));
        } else {
            Log::Warn("无数据处理事件:{0},事件必须为处理函数必须为protected or public", event->name);
        }
    }
}

void UnRegisteHandlerFromData(const IView* view, ViewDataBase* data) {
    if (view && data) data->DropHandlers(*view);
}

void DestroyListArrayFields(const ViewDataBase& viewData) {
    for (const Member* member : viewData.GetType().Members()) {
        if (!member->DeclaredType().IsA(TypeOf<IViewDataList>())) continue;
        const Value value = member->Get(viewData);
        if (auto* const list = value.As<IViewDataList*>()) MvcmvObjectExtentions::SetExpired(*list, true);
    }
}

}  // namespace KDX::ViewUtils
