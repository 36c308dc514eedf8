#include "framework/core/objects/mvcvm_object_extentions.h"

#include "framework/core/log/log.h"
#include "framework/core/objects/mvcvm_object_manager.h"
#include "framework/core/view/canvas_view.h"
#include "framework/core/view/view_children.h"
#include "framework/data/objects/data_markers.h"
#include "framework/data/settings/app_setting.h"
#include "framework/views/application.h"

namespace KDX::MvcmvObjectExtentions {
namespace {

std::string ToMvcvmObjectName(const IMvcvmObject& object) {
    const Type& type = object.GetType();
    if (const auto* view = dynamic_cast<const CanvasView*>(&object)) {
        return Format("{0}_{1}_{2}", type.FullName(), view->UIViewName(), object.InstanceId());
    }
    if (type.Has<SaveEncryptionDataToLocalAttribute>()) return type.FullName();
    return Format("{0}_{1}", type.FullName(), object.InstanceId());
}

void DestroyNodeOf(const IView& view) {
    Node& node = view.Transform();
    node.SetName(node.Name() + ":will_destroy");
    Application::IsEditor() ? node.DestroyImmediately() : node.Destroy();
}

}  // namespace

void OnCustruct(IMvcvmObject& object) {
    MvcvmObjectManager& registry = MvcvmObjectManager::Instance();
    if (object.MvcvmObjectName().empty()) SetMvcvmObjectName(object);
    object.SetExpired(false);

    auto* const late = dynamic_cast<InitAfterGameResLoaded*>(&object);
    if (late && registry.PreloadIsComplete() && !late->IsInited()) late->InitAfterResLoaded();
    if (auto* const view = dynamic_cast<IView*>(&object)) ViewUtils::InitViewProperty(*view);
    registry.Add(object);
}

const std::string& SetMvcvmObjectName(IMvcvmObject& object, std::optional<std::string> name) {
    object.SetMvcvmObjectName(name ? std::move(*name) : ToMvcvmObjectName(object));
    return object.MvcvmObjectName();
}

void SetExpired(IMvcvmObject& object, bool expired) {
    const bool expiresNow = expired && !object.Expired();
    object.SetExpired(expired);

    const auto* const view = dynamic_cast<IView*>(&object);
    if (expiresNow && view && view->Alive()) DestroyNodeOf(*view);
}

void SetDirt(IRunOnDirt& object, bool dirt) {
    if (AppSetting::Default().DataDirtLog) Log::Info("{0} SetDirt", object.GetType().FullName());
    object.SetIsDirt(dirt);
}

}  // namespace KDX::MvcmvObjectExtentions
