#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "framework/prelude.h"
#include "platform/input/handlers.h"
#include "platform/time/date_time.h"
#include "platform/ui/graphics/image.h"

namespace KDX {

/// Rings that spread over an image, which should show a whole texture at its own size.
class RippleEffectBase : public Component {
public:
    static constexpr float invalidVal = -1000;
    static constexpr std::size_t max_click_count = 50;
    /// The centre as a fraction of the texture's size, then the distances of the front and back edges.
    using Slots = std::array<Vec4, max_click_count>;

    static void Describe(TypeBuilder<RippleEffectBase>& type);

    /// At a point of the image's own space. Does nothing while all slots are busy.
    void AddRipple(Vec3 localPostion);
    const Slots& ArrayParams() const { return slots_; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    const platform::Image& GetImage() const { return *image_; }

private:
    void SendParameters() const;

    Handle<platform::Image> image_;
    MaterialPtr material_;
    Slots slots_{};
    float rippleWidth_ = 0.01F;
    float rippleMaxDistance_ = 1;
    float rippleSpeed_ = 3;
    float forwardSpeed_ = 0.006F;  // For each frame, times the speed.
    float backSpeed_ = 0.003F;
    float waveDensity_ = 84;
    float waveTempo_ = 60;
    float fadeDistance_ = 0.5F;
};

enum class RippleEffectAddType { Drag, Click };
std::vector<std::string_view> EnumNames(RippleEffectAddType);

/// Ripples where the player drags or clicks.
class RippleEffect : public RippleEffectBase, public DragHandler, public PointerClickHandler {
public:
    static void Describe(TypeBuilder<RippleEffect>& type);

    RippleEffect();

    void AddRippleForUIEvents(const PointerEvent& event);
    void OnDrag(const PointerEvent& event) override { AddIfDue(RippleEffectAddType::Drag, event); }
    void OnPointerClick(const PointerEvent& event) override { AddIfDue(RippleEffectAddType::Click, event); }

private:
    void AddIfDue(RippleEffectAddType cause, const PointerEvent& event);

    RippleEffectAddType addType_ = RippleEffectAddType::Drag;
    int minAddTimeSpaneMs_ = 200;
    DateTime record_;
};

}  // namespace KDX
