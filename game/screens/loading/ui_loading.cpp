#include "game/screens/loading/ui_loading.h"

#include "platform/reflection/reflect.h"

namespace game {

REFLECT(UILoading) {
    type.Base<Component>();
}

void UILoading::Init() {
    GetNode().SetAsLastSibling();
    GetNode().SetActive(true);
}

}  // namespace game
