/*
 * Turns a template name into a path below the views root, has the container's loader build it, and
 * names the resulting node. The blocking and the asynchronous loads share `GetViewFullPath` and
 * `NameInstance`, so both throw the same exception when the loader yields no view. Attaching goes
 * through `LoadUnder`, which loads first and then joins the view to its parent.
 */
#include "framework/views/loading/view_loading.h"

#include <filesystem>

#include "framework/core/log/log.h"
#include "framework/core/objects/mvcvm_object_extentions.h"
#include "framework/core/services/ioc.h"
#include "framework/data/loading/player_loader_interface.h"
#include "framework/data/settings/app_setting.h"

namespace KDX::ViewUtils {
namespace {

constexpr std::string_view kWindowNodePrefix = "[ Win ]";

IView* NameInstance(IView* view, const Type& type, const std::string& path) {
    if (!view) throw KDXEngineException(Format("load view fail:{0} => {1}", path, type.ShortName()));
    view->Transform().SetName(NodeNameOf(path));
    return view;
}

Task<Handle<IView>> LoadUnder(Handle<IView> parent, const Type& type, std::string name) {
    const Handle<IView> view = co_await LoadViewAsync(type, std::move(name), false);
    co_await AddAsync(parent, view);
    // Tested after both waits, because the parent can expire during either. The view's handle can
    // have become null by then as well, which leaves nothing to destroy.
    if (!view || !MvcmvObjectExtentions::IsExpired(parent)) co_return view;
    view->Transform().Destroy();
    co_return nullptr;
}

}  // namespace

std::string GetViewFullPath(const Type& type, std::string_view viewName) {
    const std::string root = AppSetting::UIViewsViewsRoot();
    if (viewName.empty()) return root + type.StaticText(kTemplateNameText).value_or("");
    // A name that already starts with the root is kept, so a full path passes through unchanged:
    // with the root "UI/", both "Shop.prefab" and "UI/Shop.prefab" give "UI/Shop.prefab".
    return viewName.starts_with(root) ? std::string(viewName) : root + std::string(viewName);
}

std::string NodeNameOf(std::string_view templatePath) {
    // Only the last extension goes: "Shop/Item.small.prefab" gives "Item.small".
    return std::filesystem::path(templatePath).stem().string();
}

IView* LoadView(const Type& type, std::string_view name, bool dontInstance) {
    const std::string path = GetViewFullPath(type, name);
    IView* const view = IoC::Resolve<IPlayerLoader>()->LoadViewOfType(path, type, dontInstance);
    // Without an instance there is no node to name, and a null result is no error.
    return dontInstance ? view : NameInstance(view, type, path);
}

Task<Handle<IView>> LoadViewAsync(const Type& type, std::string name, bool dontInstance) {
    const std::string path = GetViewFullPath(type, name);
    const Handle<IView> view =
        co_await IoC::Resolve<IPlayerLoader>()->LoadViewOfTypeAsync(path, type, dontInstance, false);
    co_return dontInstance ? view.Get() : NameInstance(view, type, path);
}

IView* LoadWindow(const Type& type, bool dontInstance, std::optional<std::string> name) {
    IView* const window = LoadView(type, name.value_or(GetWindowResName(type)), dontInstance);
    // Replaces the name that `LoadView` took from the template. The window can't be null here, as
    // `LoadView` would have thrown.
    if (!dontInstance) window->Transform().SetName(std::string(kWindowNodePrefix).append(type.ShortName()));
    return window;
}

Task<Handle<IView>> AddAsync(Handle<IView> parent, std::string templateName) {
    return LoadUnder(std::move(parent), TypeOf<IView>(), std::move(templateName));
}

Task<> AddOrLog(Handle<IView> parent, const Type& type, std::string viewUIPath) {
    try {
        co_await LoadUnder(parent, type, viewUIPath);
    } catch (const KDXEngineException&) {
        Log::Error("load view to '{0}' error:{1}", type.FullName(), viewUIPath);
    }
}

}  // namespace KDX::ViewUtils
