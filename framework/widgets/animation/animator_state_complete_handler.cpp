/*
 * Registers the handler's methods and its event for reflection, so that they can be reached by
 * name, as a clip does when it raises "AnimatorStateClipEndFrame".
 */
#include "framework/widgets/animation/animator_state_complete_handler.h"

#include "platform/reflection/reflect.h"

namespace KDX {

REFLECT(AnimatorStateCompleteHandler) {
    using Self = AnimatorStateCompleteHandler;
    type.Base<Component>();
    type.Method("AnimatorStateClipEndFrame", &Self::AnimatorStateClipEndFrame);
    type.Method("SetOnAnimatorStateClipEndFrame", &Self::SetOnAnimatorStateClipEndFrame);
    type.Event("OnAnimatorStateClipEndFrameEvent", &Self::OnAnimatorStateClipEndFrameEvent);
}

}  // namespace KDX
