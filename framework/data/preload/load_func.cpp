#include "framework/data/preload/load_func.h"

namespace KDX {
namespace {

Task<Handle<Object>> Call(std::function<Handle<Object>()> function) {
    co_return function ? function() : nullptr;
}

}  // namespace

void DestroyLoadedObject(Object& object) {
    if (auto* const node = dynamic_cast<Node*>(&object)) node->Destroy();
    if (auto* const component = dynamic_cast<Component*>(&object)) component->DestroyComponent();
}

LoadFunc::LoadFunc(std::function<Handle<Object>()> loadFuncHandler, Unloader unLoadFuncHandler)
    : AsyncLoadFunc([function = std::move(loadFuncHandler)] { return Call(function); }, std::move(unLoadFuncHandler)) {}

}  // namespace KDX
