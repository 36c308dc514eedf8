#pragma once

#include <string>

#include "framework/core/view/view_interface.h"
#include "platform/base/event.h"
#include "platform/scene/node.h"

namespace KDX {

/// Turns the call that a clip makes on its last frame into an event, with the node's view.
class AnimatorStateCompleteHandler : public Component {
public:
    static void Describe(TypeBuilder<AnimatorStateCompleteHandler>& type);

    void AnimatorStateClipEndFrame(const std::string& args) const {
        OnAnimatorStateClipEndFrameEvent.Raise(GetNode().GetComponent<IView>(), args);
    }
    void SetOnAnimatorStateClipEndFrame(const std::string& args) const { AnimatorStateClipEndFrame(args); }

    Event<IView*, const std::string&> OnAnimatorStateClipEndFrameEvent;
};

}  // namespace KDX
