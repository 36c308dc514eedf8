#pragma once

#include <vector>

#include "platform/base/random.h"
#include "platform/rendering/sprite.h"
#include "platform/ui/graphics/graphic.h"

namespace platform {

/// Small pictures that fly, turn and fade in their node's space. They are born anywhere within the node's
/// rectangle, so a node of no size is a point. A `Vec2` setting is a range from which each particle draws.
class ParticleSystem : public Graphic {
public:
    static void Describe(TypeBuilder<ParticleSystem>& type);

    ParticleSystem();

    /// Lets the burst go and begins to emit. Particles that still fly go on.
    void Play();
    /// Ends the emission; the particles live out their time.
    void Stop() { emissionLeft_ = 0; }
    /// Emitting, or with particles alive.
    bool IsPlaying() const { return emissionLeft_ > 0 || !particles_.empty(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void BuildQuads(std::vector<Quad>& quads, const Rect& rect) override;

private:
    struct Particle {
        const Sprite* sprite;
        Color color;
        Vec2 position;
        Vec2 velocity;
        float angle;
        float spin;
        float size;
        float lifetime;
        float age = 0;
    };

    void Emit();
    float Pick(Vec2 range) { return random_.Range(range.x, range.y); }

    std::vector<SpritePtr> sprites_;
    std::vector<Color> colors_;
    bool autoPlay_ = false;
    int burst_ = 0;
    float rate_ = 0;      // Particles a second.
    float duration_ = 0;  // Of the emission at that rate; negative is for ever.
    bool fromEdge_ = false;

    Vec2 lifetime_{1};
    Vec2 speed_{0};
    Vec2 direction_{0, 360};  // Degrees; 90 is up.
    bool outwards_ = false;   // Away from the rectangle's centre instead.
    Vec2 gravity_{0};
    float drag_ = 0;
    Vec2 size_{64};  // The width.
    Vec2 angle_{0};
    Vec2 spin_{0};
    // Factors over a particle's life, at even steps.
    std::vector<float> sizeCurve_;
    std::vector<float> alphaCurve_{1, 1, 0};

    /// Its own, so that looks do not disturb the chance of the game.
    Random random_;
    std::vector<Particle> particles_;
    float emissionLeft_ = 0;
    float owed_ = 0;
};

}  // namespace platform
