/*
 * Advances a fixed number of ripples over an image and hands them to its material as an array of
 * vectors. OnCreate prepares the image, the material and the slots, on which AddRipple and
 * OnUpdate then rely. RippleEffect turns drag or click events into AddRipple calls, at a limited
 * pace.
 */
#include "framework/widgets/effects/ripple_effect.h"

#include <algorithm>

#include "framework/core/helpers/timer_utils.h"
#include "platform/host/services.h"
#include "platform/reflection/reflect.h"
#include "platform/resources/resources.h"
#include "platform/time/wall_clock.h"

namespace KDX {
namespace {

constexpr Vec4 kFreeSlot{RippleEffectBase::invalidVal};

}  // namespace

REFLECT(RippleEffectBase) {
    type.Base<Component>();
    type.Field("Image", &RippleEffectBase::image_);
    type.Field("a_ripple_width", &RippleEffectBase::rippleWidth_);
    type.Field("a_ripple_max_dis", &RippleEffectBase::rippleMaxDistance_);
    type.Field("a_ripple_speed", &RippleEffectBase::rippleSpeed_);
    type.Field("a_ripple_forward_speed", &RippleEffectBase::forwardSpeed_);
    type.Field("a_ripple_back_speed", &RippleEffectBase::backSpeed_);
    type.Field("_Ctor", &RippleEffectBase::waveDensity_);
    type.Field("timector", &RippleEffectBase::waveTempo_);
    type.Field("maxdis", &RippleEffectBase::fadeDistance_);
}

void RippleEffectBase::OnCreate() {
    if (!image_) image_ = GetNode().GetComponent<platform::Image>();
    material_ = Assets().CreateMaterial("Hidden/RippleEffect");
    image_->SetMaterial(material_);
    // An all-zero slot would not count as free: AddRipple would find no room, and OnUpdate would
    // move it like a live ripple.
    slots_.fill(kFreeSlot);
    SendParameters();
}

void RippleEffectBase::AddRipple(Vec3 localPostion) {
    const SpritePtr& sprite = image_->GetSprite();
    auto* const slot = std::ranges::find(slots_, kFreeSlot);
    if (!sprite || slot == slots_.end()) return;

    // A baked sprite's pixels depend on the display, so its size in units stands for them.
    *slot = {Vec2(localPostion) / sprite->size, rippleWidth_, 0};
}

void RippleEffectBase::OnUpdate() {
    for (Vec4& slot : slots_) {
        if (slot == kFreeSlot) continue;
        // With the default settings the front edge gains 0.018 a frame and the back edge 0.009.
        // The front starts at 0.01, so the slot is freed after some 55 frames, when the back is
        // near 0.5.
        slot += Vec4(0, 0, forwardSpeed_, backSpeed_) * rippleSpeed_;
        if (slot.z > rippleMaxDistance_) slot = kFreeSlot;
    }
    // Sent even when no ripple is live, so that a new sprite or pivot reaches the shader too.
    SendParameters();
}

void RippleEffectBase::SendParameters() const {
    if (!material_) return;
    material_->SetVectorArray("_ArrayParams", slots_);
    material_->SetFloat("_Ctor", waveDensity_);
    material_->SetFloat("timector", waveTempo_);
    material_->SetFloat("maxdis", fadeDistance_);

    // Where the sprite lies on its page, and the point of it from which the centres are measured.
    const SpritePtr& sprite = image_->GetSprite();
    // Without a sprite, the whole page is taken as the picture.
    const Rect uv = sprite ? sprite->uv : Rect{0, 0, 1, 1};
    material_->SetVector("_SpriteRect", {uv.Min(), uv.Size()});
    material_->SetVector("_Pivot", {image_->GetNode().Pivot(), 0, 0});
}

std::vector<std::string_view> EnumNames(RippleEffectAddType /*unused*/) {
    return {"Drag", "Click"};
}

REFLECT(RippleEffect) {
    type.Base<RippleEffectBase>();
    type.Field("RippleEffectAddType", &RippleEffect::addType_);
    type.Field("MinAddTimeSpaneMS", &RippleEffect::minAddTimeSpaneMs_);
}

RippleEffect::RippleEffect() : record_(Clock().Now()) {}

void RippleEffect::AddRippleForUIEvents(const PointerEvent& event) {
    AddRipple(GetImage().GetNode().WorldToLocal({event.position, 0}));
}

void RippleEffect::AddIfDue(RippleEffectAddType cause, const PointerEvent& event) {
    // The cause is tested first, so events of the other kind never reach the timer.
    if (cause == addType_ && Core::TimerUtils::RefTimer(minAddTimeSpaneMs_, record_)) AddRippleForUIEvents(event);
}

}  // namespace KDX
