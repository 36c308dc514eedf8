/*
 * Shows the age slider unless an age is stored already, in which case the callback runs straight
 * away. Slider changes arrive in `OnAgedChanged`, which keeps `age_`, the text and the confirm
 * button in step, and a tap on the background sets the slider. Confirming stores the age and
 * closes the dialog, or shakes the slider while the age is still 0.
 */
#include "sdk/consent/qk_age_gate.h"

#include <algorithm>

#include "platform/base/console.h"
#include "platform/text/format.h"
#include "sdk/base/utils.h"
#include "sdk/consent/age_gate_controller.h"

namespace QK {
namespace {

constexpr float kHighestAge = 100;
/// From the slider's middle to either end, in its own units.
constexpr float kSliderReach = 250;
constexpr std::string_view kShakeClip = "Shake";

}  // namespace

REFLECT(QKAgeGate) {
    type.Base<QKFloatDialog>();
    type.Field("uiSlider", &QKAgeGate::uiSlider_);
    type.Field("uiConfirmBtn", &QKAgeGate::uiConfirmBtn_);
    type.Field("uiPriacyBtn", &QKAgeGate::uiPriacyBtn_);
    type.Field("uiAgeText", &QKAgeGate::uiAgeText_);
    type.Field("uiShakeAni", &QKAgeGate::uiShakeAni_);
    type.Method("OnBGClick", &QKAgeGate::OnBGClick);
    type.Method("OnConfirmBtnClick", &QKAgeGate::OnConfirmBtnClick);
}

void QKAgeGate::ShowAgeGate(Node* parentTrans, std::string priacyUrl, Callback confirmCallback) {
    if (!AgeGateController::AgeGateOn()) {
        RunOnce(confirmCallback);
        return;
    }
    auto& gate = Create<QKAgeGate>(parentTrans);
    gate.afterCloseCallback = std::move(confirmCallback);
    gate.priacyUrl_ = std::move(priacyUrl);
    gate.Show(true);
}

void QKAgeGate::OnStart() {
    uiSlider_->onValueChanged.Add(*this, &QKAgeGate::OnAgedChanged);
    SetBtnOnClick(uiPriacyBtn_, [this] { OnPriacyBtnClick(); });
    SetBtnOnClick(uiConfirmBtn_, [this] { OnConfirmBtnClick(); });
}

void QKAgeGate::OnAgedChanged(float value) {
    // The value runs from 0 to 1 and the cast rounds down: 0.255 gives 25, and anything below 0.01
    // gives 0, which means that no age is chosen.
    age_ = static_cast<int>(value * kHighestAge);
    uiAgeText_->SetText(ToText(age_));
    uiConfirmBtn_->SetInteractable(age_ != 0);
    // A disabled button would swallow the tap that should shake the slider.
    uiConfirmBtn_->GetNode().RequireComponent<Graphic>().SetRaycastTarget(age_ != 0);
}

void QKAgeGate::OnPriacyBtnClick() const {
    if (!priacyUrl_.empty()) Utils::OpenUrl(priacyUrl_);
}

void QKAgeGate::OnBGClick(const PointerEvent& data) {
    // The reach is in the slider's own units, so the tap has to be converted before the two can be
    // compared.
    const Vec3 local = uiSlider_->GetNode().WorldToLocal(Vec3(data.position, 0));
    console::Info(Format("OnPointerClick evenData.position: ({0:F2}, {1:F2}), localPosition: ({2:F2}, {3:F2})",
                         data.position.x, data.position.y, local.x, local.y));
    // Maps -250..250 to 0..1. A tap at x = 125 gives (125 + 250) / 500 = 0.75, that is age 75; one
    // at -300 is clamped to the left end and gives 0.
    uiSlider_->SetValue((std::clamp(local.x, -kSliderReach, kSliderReach) + kSliderReach) / (2 * kSliderReach));
}

void QKAgeGate::OnConfirmBtnClick() {
    if (age_ != 0) {
        // Stored before closing, so that the callback that runs after the close already reads the
        // new age.
        AgeGateController::SetUserAge(age_);
        Close(true);
    } else if (!uiShakeAni_->IsPlaying(kShakeClip)) {
        // Reached only while the clip is not playing, so repeated taps do not start it over.
        uiShakeAni_->Play(kShakeClip);
    }
}

}  // namespace QK
