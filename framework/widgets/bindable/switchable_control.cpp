#include "framework/widgets/bindable/switchable_control.h"

namespace KDX {

void SetClickSoundEnabled(const Node& /*node*/, bool /*enabled*/) {}

}  // namespace KDX
