#include "framework/views/root/test_ui.h"

#include "framework/views/application.h"
#include "platform/reflection/reflect.h"
#include "platform/scene/node.h"

namespace KDX {

REFLECT(TestUI) {
    type.Base<Component>();
}

void TestUI::OnCreate() {
    // The application's loop, because a hidden node gets no updates.
    Application::Instance().OnLoopEvent.Add(*this, [this] { GetNode().SetActive(Application::EnableTestUI()); });
}

}  // namespace KDX
