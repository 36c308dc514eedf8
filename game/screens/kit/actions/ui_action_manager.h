#pragma once

#include <deque>
#include <memory>

#include "framework/core/scene_singleton.h"
#include "game/screens/kit/actions/ui_action.h"

namespace game {

/// Plays steps one after another, each when the one before has finished, and at most one in a frame.
class UIActionManager : public Singleton<UIActionManager> {
public:
    using ActionType = UIAction::ActionType;

    static void Describe(TypeBuilder<UIActionManager>& type);

    void Init() {}

    UIActionManager& AppendQueue(std::shared_ptr<UIAction> action, bool anim);
    UIActionManager& AppendQueue(UIDialog* dialog, ActionType type, bool anim);
    UIActionManager& AppendQueue(Animator* animator, ActionType type, std::string statusName);
    UIActionManager& AppendQueue(UIStatusController* stController, ActionType type, int status);
    /// Appends nothing for any type but a wait.
    UIActionManager& AppendQueue(ActionType type, float seconds);

    /// During a run this does nothing, and what has been appended follows the rest.
    UIActionManager& RunQueue();
    bool IsQueueRunning() const { return state_ != ReadyState::IDLE; }
    /// A step that is playing is still waited for.
    void RemoveQueue(const UIAction& action);
    /// Runs once, when the queue has run empty; the queue is reset after it.
    void OnQueueComplete(Callback callback) { onQueueComplete_ = std::move(callback); }
    void ResetQueue();

protected:
    void OnLateUpdate() override { UpdateState(); }

private:
    enum class ReadyState { ACTION_START, ACTION_PLAYING, ACTION_COMPLETE, QUEUE_FINISHED, IDLE };

    struct QueueItem {
        std::shared_ptr<UIAction> action;
        bool playAnim = true;
    };

    template <class... Args>
    UIActionManager& AppendNew(bool anim, Args&&... arguments);

    void ChangeReadyState(ReadyState state, bool isUpdate = true);
    void UpdateState();
    void PlayAction();
    void CheckActionStatus();
    void PlayNextAction();
    void FinishQueue();

    std::deque<QueueItem> queue_;  // What is still to come.
    Callback onQueueComplete_;
    QueueItem currentQueueItem_;
    ReadyState state_ = ReadyState::IDLE;
};

}  // namespace game
