/*
 * Plays a gift's animations in sequence and moves it along an arc between two of them. The owner
 * sets both positions before PlayAnim, because Jump reads them when its turn comes in Fly.
 */
#include "game/screens/rewards/ui_free_gift_anim.h"

#include "game/services/messages/event_manager.h"
#include "game/services/tools/pn_tools.h"
#include "platform/motion/tweens.h"
#include "platform/reflection/reflect.h"
#include "platform/tasks/waits.h"
#include "platform/templates/template.h"

namespace game {
namespace {

// The pauses after each of the animations.
constexpr float kOpenDelay = 0.1F;
constexpr float kFlyDelay = 0.2F;
constexpr float kDropDelay = 0.5F;

constexpr float kJumpSeconds = 0.5F;
constexpr int kLeastLift = 50;
constexpr int kMostLift = 99;

}  // namespace

REFLECT(UIFreeGiftAnim) {
    type.Name("Pento.UIFreeGiftAnim");
    type.Base<Component>();
    type.Field("animator", &UIFreeGiftAnim::animator_);
}

UIFreeGiftAnim& UIFreeGiftAnim::Create(Node& parent) {
    return Instantiate("Prefabs/UIFreeGift", &parent).RequireComponent<UIFreeGiftAnim>();
}

void UIFreeGiftAnim::SetStartPosition(Vec2 position) {
    startPos_ = position;
    GetNode().SetAnchoredPosition(position);
}

float UIFreeGiftAnim::GetJumpY() {
    // The + 1 lets kMostLift itself be drawn. The start position is part of the result: from a y
    // of 200, the height lies between 250 and 299.
    return startPos_.y + static_cast<float>(random_.Range(kLeastLift, kMostLift + 1));
}

Routine UIFreeGiftAnim::Fly() {
    GetNode().SetActive(true);
    co_await PNTools::PlayAndWaitForAnim(animator_, "Open", {}, kOpenDelay);
    co_await PNTools::PlayAndWaitForAnim(animator_, "Fly", {}, kFlyDelay);
    // The jump starts as the condition is built, and the condition holds the tween so that it can
    // be polled until it ends.
    co_await WaitUntil([jump = Jump()] { return !jump.IsActive(); });
    co_await PNTools::PlayAndWaitForAnim(animator_, "Drop", {}, kDropDelay);
    EventManager::PostMessageData(MsgType::UI_ShowOpenGiftButton, true);
    GetNode().SetActive(false);
}

Tween UIFreeGiftAnim::Jump() {
    const Vec3 from = GetNode().LocalPosition();
    // Captures the height once; asking for it in each frame would give a new random value and make
    // the gift shake.
    const auto place = [this, from, to = Vec3(endPos_, 0), height = GetJumpY()](float progress) {
        // A parabola on top of the straight path: 0 at both ends, the full height at progress 0.5,
        // and three quarters of it at 0.25.
        const float lift = 4 * height * progress * (1 - progress);
        GetNode().SetLocalPosition(Interpolate(from, to, progress) + Vec3(0, lift, 0));
    };
    // Linear, so that progress follows time evenly and the parabola alone shapes the rise and
    // fall.
    return Tween(*this, kJumpSeconds, [place] { return place; }).SetEase(Ease::Linear);
}

}  // namespace game
