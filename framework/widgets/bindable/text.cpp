#include "framework/widgets/bindable/text.h"

namespace KDX::UI {

REFLECT(Text) {
    type.Base<BindableWidget<platform::Text>>();
}

}  // namespace KDX::UI
