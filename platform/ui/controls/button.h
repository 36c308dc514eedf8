/*
 * A control that raises onClick when clicked; its states and its pressed look come from Control.
 */
#pragma once

#include "platform/base/event.h"
#include "platform/ui/controls/control.h"

namespace platform {

class Button : public Control, public PointerClickHandler {
public:
    static void Describe(TypeBuilder<Button>& type);

    void OnPointerClick(const PointerEvent& event) override;

    Event<> onClick;
};

}  // namespace platform
