#pragma once

#include <functional>
#include <string_view>

#include "game/prelude.h"
#include "platform/motion/animator.h"
#include "platform/reflection/reflect.h"
#include "platform/scene/node.h"

namespace game {

using Callback = std::function<void()>;

/// The base of every window: it activates its node, runs the hooks and callbacks in a fixed order around the
/// open and close animations, and deactivates the node again.
///
///     Show:  activate, beforeShowCallback, BeforeShow, "Open", AfterShow, afterShowCallback
///     Close: beforeCloseCallback, BeforeClose, "Close", deactivate, AfterClose, afterCloseCallback
///
/// Either call abandons whatever is under way, whose remaining hooks then never run. Without an animation
/// everything has happened when it returns.
class UIDialog : public Component {
public:
    enum class ReadyState {
        IDLE,  ///< At rest, open or closed.
        READY,
        OPEN_ANIM_START,
        OPEN_ANIM_PLAYING,
        OPEN_ANIM_COMPLETE,
        WILL_CLOSE,
        CLOSE_ANIM_START,
        CLOSE_ANIM_PLAYING,
        CLOSE_ANIM_COMPLETE,
        HIDDEN,
    };

    static constexpr std::string_view OPEN_ANIM_NAME = "Open";
    static constexpr std::string_view CLOSE_ANIM_NAME = "Close";

    static void Describe(TypeBuilder<UIDialog>& type);

    /// Builds "Prefabs/<templateName>", by default the one named like the class, without showing it.
    /// Throws when the template or its `T` is missing.
    template <std::derived_from<UIDialog> T>
    static T& Create(Node& parent, std::string_view templateName = {}) {
        return CreateNode(parent, templateName.empty() ? TypeOf<T>().ShortName() : templateName)
            .template RequireComponent<T>();
    }

    void Show(bool playAnim);
    void Close(bool playAnim);

    ReadyState State() const { return state_; }
    bool IsClosing() const { return state_ >= ReadyState::WILL_CLOSE; }
    bool GetDialogActiveSelf() const { return GetNode().IsActive(); }

    /// Plays a state of the animator, outside the order of opening and closing.
    void PlayAnim(std::string_view state);

    // A callback stays set after it has run.
    Callback beforeShowCallback;
    Callback afterShowCallback;
    Callback beforeCloseCallback;
    Callback afterCloseCallback;

protected:
    virtual void BeforeShow() {}
    virtual void AfterShow() {}
    virtual void BeforeClose() {}
    virtual void AfterClose() {}

    /// Closes with the animation; made to be a button's listener.
    void Dismiss() { Close(true); }

    void OnLateUpdate() override { UpdateState(); }

private:
    static Node& CreateNode(Node& parent, std::string_view templateName);

    void Begin(ReadyState first, bool playAnim);
    void ChangeReadyState(ReadyState state, bool isUpdate = true);
    void UpdateState();
    void PlayOpenAnimation() { PlayOrSkip(OPEN_ANIM_NAME, ReadyState::OPEN_ANIM_COMPLETE); }
    void PlayCloseAnimation() { PlayOrSkip(CLOSE_ANIM_NAME, ReadyState::CLOSE_ANIM_COMPLETE); }
    void PlayOrSkip(std::string_view animation, ReadyState complete);
    bool IsPlaying(std::string_view animation) const { return anim_ && anim_->IsPlaying(animation); }

    Handle<Animator> anim_;
    ReadyState state_ = ReadyState::IDLE;
    bool isPlayAnim_ = true;
};

/// A window with no behaviour of its own.
class UIFloatDialog : public UIDialog {
public:
    static void Describe(TypeBuilder<UIFloatDialog>& type);
};

}  // namespace game
