#pragma once

#include <array>
#include <vector>

#include "framework/prelude.h"
#include "platform/ui/graphics/screen_pass.h"

namespace KDX {

/// Lets drops fall on the whole picture, three at a time.
class RipplePostEffect : public ScreenPass {
public:
    struct Droplet {
        /// Falls anew, at a random place.
        void Reset();
        void Update();
        Vec4 MakeShaderParameter(float aspect) const { return {position.x * aspect, position.y, time, 0}; }

        Vec2 position{0};
        /// Seconds since it fell; at first so many that nothing of it shows.
        float time = 1000;
    };

    static void Describe(TypeBuilder<RipplePostEffect>& type);

    /// Reuses the oldest drop.
    void Emit() { droplets_[dropCount_++ % droplets_.size()].Reset(); }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    float EvaluateWaveform(float time) const;
    TexturePtr MakeGradient() const;
    void SendParameters() const;

    /// (time, height) keys of a drop's wave, about a level of 0.5.
    std::vector<Vec2> waveform_{{0, 0.5F},      {0.05F, 1},     {0.15F, 0.1F}, {0.25F, 0.8F},
                                {0.35F, 0.3F},  {0.45F, 0.6F},  {0.55F, 0.4F}, {0.65F, 0.55F},
                                {0.75F, 0.46F}, {0.85F, 0.52F}, {0.99F, 0.5F}};
    float refractionStrength_ = 0.5F;
    Color reflectionColor_{0.5F, 0.5F, 0.5F, 1};
    float reflectionStrength_ = 0.7F;
    float waveSpeed_ = 1.25F;
    float dropInterval_ = 0.5F;  // 0 lets none fall by itself.
    bool showSource_ = true;     // The untouched picture, small, in the top-left corner.
    std::array<Droplet, 3> droplets_;
    float timer_ = 0;
    std::size_t dropCount_ = 0;
};

}  // namespace KDX
