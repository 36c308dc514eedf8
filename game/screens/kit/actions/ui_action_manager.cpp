/*
 * Runs a deque of UI steps as a small state machine that late update drives. RunQueue leaves IDLE
 * for ACTION_START, which takes the front item and plays it at once; ACTION_PLAYING then polls
 * that item, and ACTION_COMPLETE goes back through IDLE to RunQueue for the next. An empty deque
 * leads to QUEUE_FINISHED, which runs the completion callback and clears everything.
 */
#include "game/screens/kit/actions/ui_action_manager.h"

#include <algorithm>

#include "platform/base/console.h"

namespace game {

REFLECT(UIActionManager) {
    type.Name("TovixGame.UIActionManager");
    type.Base<Component>();
}

template <class... Args>
UIActionManager& UIActionManager::AppendNew(bool anim, Args&&... arguments) {
    auto action = std::make_shared<UIAction>();
    action->SetActionObject(std::forward<Args>(arguments)...);
    return AppendQueue(std::move(action), anim);
}

UIActionManager& UIActionManager::AppendQueue(std::shared_ptr<UIAction> action, bool anim) {
    if (action) queue_.push_back({std::move(action), anim});
    return *this;
}

UIActionManager& UIActionManager::AppendQueue(UIDialog* dialog, ActionType type, bool anim) {
    return AppendNew(anim, dialog, type);
}

UIActionManager& UIActionManager::AppendQueue(Animator* animator, ActionType type, std::string statusName) {
    return AppendNew(true, animator, type, std::move(statusName));
}

UIActionManager& UIActionManager::AppendQueue(UIStatusController* stController, ActionType type, int status) {
    return AppendNew(true, stController, type, status);
}

UIActionManager& UIActionManager::AppendQueue(ActionType type, float seconds) {
    return type == ActionType::WAIT_FOR_SECONDS ? AppendNew(true, type, seconds) : *this;
}

UIActionManager& UIActionManager::RunQueue() {
    // Running an idle, empty queue still goes through FinishQueue, so the completion callback is
    // called at once.
    if (!IsQueueRunning()) ChangeReadyState(queue_.empty() ? ReadyState::QUEUE_FINISHED : ReadyState::ACTION_START);
    return *this;
}

void UIActionManager::RemoveQueue(const UIAction& action) {
    // Matches by address, so an equal copy of a step is not found. The playing item has already
    // left the deque.
    const auto item = std::ranges::find(queue_, &action, [](const QueueItem& queued) { return queued.action.get(); });
    if (item != queue_.end()) queue_.erase(item);
}

void UIActionManager::ResetQueue() {
    queue_.clear();
    onQueueComplete_ = {};
    currentQueueItem_ = {};
    state_ = ReadyState::IDLE;
}

void UIActionManager::ChangeReadyState(ReadyState state, bool isUpdate) {
    if (state_ == state) return;
    state_ = state;
    if (isUpdate) UpdateState();
}

void UIActionManager::UpdateState() {
    switch (state_) {
        case ReadyState::ACTION_START: PlayAction(); break;
        case ReadyState::ACTION_PLAYING: CheckActionStatus(); break;
        case ReadyState::ACTION_COMPLETE: PlayNextAction(); break;
        case ReadyState::QUEUE_FINISHED: FinishQueue(); break;
        case ReadyState::IDLE: break;
    }
}

void UIActionManager::PlayAction() {
    // The state changes first and the item is a copy, because a window's hooks may throw, or reset the queue.
    const QueueItem item = currentQueueItem_ = queue_.front();
    queue_.pop_front();
    // Without an update here, since CheckActionStatus would otherwise poll the step before Play
    // has been called on it.
    ChangeReadyState(ReadyState::ACTION_PLAYING, false);
    item.action->Play(item.playAnim);
}

void UIActionManager::CheckActionStatus() {
    if (currentQueueItem_.action->CheckComplete()) ChangeReadyState(ReadyState::ACTION_COMPLETE);
}

void UIActionManager::PlayNextAction() {
    // RunQueue acts only from IDLE, so the state has to pass through it between two steps.
    ChangeReadyState(ReadyState::IDLE);
    RunQueue();
}

void UIActionManager::FinishQueue() {
    // The state is still QUEUE_FINISHED while the callback runs: RunQueue does nothing there, and
    // ResetQueue then drops whatever the callback appended.
    if (const Callback callback = std::exchange(onQueueComplete_, {})) console::RunGuarded(callback);
    ResetQueue();
}

}  // namespace game
