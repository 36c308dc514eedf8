/*
 * Simulates falling drops for a full-screen pass and gives their places and ages to a shader. The
 * wave's shape is baked once, in OnCreate, into a one-row texture, so later changes to waveform_
 * do not reach it. Each update lets new drops fall, ages them all and sends the parameters again.
 */
#include "framework/widgets/effects/ripple_post_effect.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/base/random.h"
#include "platform/host/device.h"
#include "platform/host/services.h"
#include "platform/reflection/reflect.h"
#include "platform/resources/resources.h"
#include "platform/time/frame_clock.h"

namespace KDX {
namespace {

constexpr int kGradientWidth = 2048;
constexpr float kSourcePixels = 100;

}  // namespace

REFLECT(RipplePostEffect) {
    type.Base<ScreenPass>();
    type.Field("waveform", &RipplePostEffect::waveform_);
    type.Field("refractionStrength", &RipplePostEffect::refractionStrength_);
    type.Field("reflectionColor", &RipplePostEffect::reflectionColor_);
    type.Field("reflectionStrength", &RipplePostEffect::reflectionStrength_);
    type.Field("waveSpeed", &RipplePostEffect::waveSpeed_);
    type.Field("dropInterval", &RipplePostEffect::dropInterval_);
    type.Field("showSource", &RipplePostEffect::showSource_);
    type.Method("Emit", &RipplePostEffect::Emit);
}

void RipplePostEffect::Droplet::Reset() {
    position = {Rng().Value(), Rng().Value()};
    time = 0;
}

void RipplePostEffect::Droplet::Update() {
    time += Time().Delta();
}

void RipplePostEffect::OnCreate() {
    SetMaterial(Assets().CreateMaterial("Hiddle/RippleEffect"));
    if (GetMaterial()) GetMaterial()->SetTexture("_GradTex", MakeGradient());
    SendParameters();
}

void RipplePostEffect::OnUpdate() {
    // An interval of zero or less would never bring the timer down, and the loop below would not
    // end.
    if (dropInterval_ > 0) {
        // Catches up after a long frame: at an interval of 0.5, a timer of 1.2 emits two drops and
        // keeps 0.2.
        for (timer_ += Time().Delta(); timer_ > dropInterval_; timer_ -= dropInterval_) Emit();
    }
    for (Droplet& droplet : droplets_) droplet.Update();
    SendParameters();
}

// The keys must be in ascending order of time. Between two of them the height eases from one to
// the other: time 0.1 lies halfway between (0.05, 1) and (0.15, 0.1) and gives 0.55. Before the
// first key and after the last, the nearest key's height holds.
float RipplePostEffect::EvaluateWaveform(float time) const {
    if (waveform_.empty()) return 0.5F;
    const auto next = std::ranges::find_if(waveform_, [time](Vec2 key) { return key.x > time; });
    if (next == waveform_.begin()) return next->y;
    const Vec2 previous = *(next - 1);
    if (next == waveform_.end()) return previous.y;
    return glm::mix(previous.y, next->y, glm::smoothstep(previous.x, next->x, time));
}

TexturePtr RipplePostEffect::MakeGradient() const {
    std::array<std::uint8_t, kGradientWidth> heights{};
    for (int i = 0; i < kGradientWidth; ++i) {
        heights[i] = std::lround(Clamp01(EvaluateWaveform(static_cast<float>(i) / kGradientWidth)) * 255);
    }
    return Texture::FromChannel({kGradientWidth, 1}, heights);
}

void RipplePostEffect::SendParameters() const {
    if (!GetMaterial()) return;

    Material& material = *GetMaterial();
    // Each drop's x is scaled by this too, so that both axes are in units of the screen's height.
    const float aspect = Device().screen.Size().x / Device().screen.Size().y;
    for (std::size_t i = 0; i < droplets_.size(); ++i) {
        material.SetVector(fmt::format("_Drop{}", i + 1), droplets_[i].MakeShaderParameter(aspect));
    }
    material.SetColor("_Reflection", reflectionColor_);
    material.SetVector("_Params1", {aspect, 1, 1 / waveSpeed_, 0});
    material.SetVector("_Params2", {1, 1 / aspect, refractionStrength_, reflectionStrength_});
    material.SetVector("_SourceSize", {(showSource_ ? kSourcePixels : 0) / Device().screen.Size(), 0, 0});
}

}  // namespace KDX
