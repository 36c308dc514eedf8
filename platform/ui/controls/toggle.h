#pragma once

#include "platform/base/event.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/controls/toggle_group.h"

namespace platform {

/// A control that a click turns on and off. It shows one of two nodes, and may slide a third as a switch's knob.
class Toggle : public Control, public PointerClickHandler {
public:
    static void Describe(TypeBuilder<Toggle>& type);

    bool IsOn() const { return isOn_; }
    /// A change raises `onValueChanged`: first that of the group's toggle that goes off, then this one's.
    /// A group may refuse to let its one toggle go off.
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* Group() const { return group_; }
    void SetGroup(ToggleGroup* group);

    /// The nodes that are active only while it is on, and only while it is off. Either may be null.
    void SetStateNodes(Node* on, Node* off);

    void OnPointerClick(const PointerEvent& event) override;

    Event<bool> onValueChanged;

protected:
    void OnEnable() override;

private:
    void Set(bool on, bool notify);
    void ShowValue(bool instantly);

    bool isOn_ = false;
    Handle<ToggleGroup> group_;
    Handle<Node> onNode_;
    Handle<Node> offNode_;
    Handle<Node> knob_;
    float knobTravel_ = 40;  // To either side of its anchor.
    Tween knobTween_;
};

}  // namespace platform
