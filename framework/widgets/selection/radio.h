#pragma once

#include "framework/core/view/canvas_view.h"
#include "platform/input/handlers.h"

namespace KDX {

/// One choice of a `RadioGroup`. A click switches it on; only the group switches it off.
class Radio : public CanvasView, public PointerClickHandler {
public:
    static void Describe(TypeBuilder<Radio>& type);

    bool IsOn() const { return isOn_; }
    void SetOn(bool on);

    /// Takes on a state's look: by the two nodes, and by an animator's states "Radio_On" and "Radio_Off".
    void UIHandle(bool on);
    void UIHandleWithActive(bool on) const;
    void UIHandleWithAnimation(bool on);

    void OnPointerClick(const PointerEvent& /*event*/) override { SetOn(true); }

    // Active only while it is on, and only while it is off. Either may be null.
    Handle<Node> OnGroup;
    Handle<Node> NotOnGroup;

    /// When it goes on.
    Event<Radio&> OnSelectedEvent;

protected:
    void OnStart() override { UIHandle(isOn_); }

private:
    bool isOn_ = false;
};

}  // namespace KDX
