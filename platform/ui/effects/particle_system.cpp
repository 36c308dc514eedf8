/*
 * Moves a set of particles frame by frame and draws each as one quad in the node's space. `Play`
 * sets the time left for emission and releases the burst; each update then ages, moves and removes
 * particles before it emits those now due. `BuildQuads` reads the result and applies the curves,
 * without changing the particles. The scene is marked as changed on every update that has
 * something to play.
 */
#include "platform/ui/effects/particle_system.h"

#include <cmath>
#include <limits>

#include "platform/host/services.h"
#include "platform/reflection/reflect.h"
#include "platform/scene/node.h"
#include "platform/time/frame_clock.h"

namespace platform {
namespace {

// All systems of a run draw their seeds from this one source, which starts from a fixed seed.
struct Seeds {
    Random source{1};
};

// Reads between evenly spaced points; no points mean a factor of 1. For {1, 1, 0} at 0.75 the
// place is 1.5, halfway between the second and third points, which gives 0.5. The progress must
// lie within 0 and 1; at 1 the upper index is held at the last point.
float SampleCurve(const std::vector<float>& curve, float progress) {
    if (curve.empty()) return 1;
    const float place = progress * static_cast<float>(curve.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return std::lerp(curve[index], curve[std::min(index + 1, curve.size() - 1)], place - std::floor(place));
}

Vec2 UnitVector(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

}  // namespace

REFLECT(ParticleSystem) {
    type.Base<Graphic>();
    type.Field("sprites", &ParticleSystem::sprites_);
    type.Field("colors", &ParticleSystem::colors_);
    type.Field("autoPlay", &ParticleSystem::autoPlay_);
    type.Field("burst", &ParticleSystem::burst_);
    type.Field("rate", &ParticleSystem::rate_);
    type.Field("duration", &ParticleSystem::duration_);
    type.Field("fromEdge", &ParticleSystem::fromEdge_);
    type.Field("lifetime", &ParticleSystem::lifetime_);
    type.Field("speed", &ParticleSystem::speed_);
    type.Field("direction", &ParticleSystem::direction_);
    type.Field("outwards", &ParticleSystem::outwards_);
    type.Field("gravity", &ParticleSystem::gravity_);
    type.Field("drag", &ParticleSystem::drag_);
    type.Field("size", &ParticleSystem::size_);
    type.Field("angle", &ParticleSystem::angle_);
    type.Field("spin", &ParticleSystem::spin_);
    type.Field("sizeCurve", &ParticleSystem::sizeCurve_);
    type.Field("alphaCurve", &ParticleSystem::alphaCurve_);
    type.Method("Play", &ParticleSystem::Play);
    type.Method("Stop", &ParticleSystem::Stop);
}

ParticleSystem::ParticleSystem() : random_(PerRun<Seeds>().source.NextSeed()) {
    SetRaycastTarget(false);
}

void ParticleSystem::Play() {
    if (!IsActiveAndEnabled()) return;
    // Infinity stays infinity however many seconds are taken from it, so a negative duration lasts
    // until `Stop`.
    emissionLeft_ = duration_ < 0 ? std::numeric_limits<float>::infinity() : duration_;
    SceneChanges::Mark();
    for (int i = 0; i < burst_; ++i) Emit();
}

void ParticleSystem::OnEnable() {
    if (autoPlay_) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    // `Stop` alone would leave living particles to wait and go on when the node is enabled again.
    particles_.clear();
}

void ParticleSystem::Emit() {
    if (sprites_.empty()) return;

    Vec2 place{random_.Value(), random_.Value()};
    const Rect rect = GetNode().LocalRect();
    if (fromEdge_) {
        // Onto the nearer of two opposite sides, the longer pair being the likelier.
        const int axis = random_.Value() * (rect.width + rect.height) < rect.width ? 1 : 0;
        place[axis] = std::round(place[axis]);
    }
    const Vec2 position = rect.Min() + place * rect.Size();
    const Vec2 fromCentre = position - rect.Center();
    // A particle born exactly at the centre has no way outwards, and normalizing a zero vector
    // would not give a usable one, so it takes the set direction.
    const Vec2 heading = outwards_ && fromCentre != Vec2(0) ? glm::normalize(fromCentre) : UnitVector(Pick(direction_));

    // The particle holds a plain pointer to its sprite and relies on `sprites_` to keep that
    // sprite alive.
    particles_.push_back({.sprite = sprites_[random_.Next(static_cast<int>(sprites_.size()))].get(),
                          .color = colors_.empty() ? kWhite : colors_[random_.Next(static_cast<int>(colors_.size()))],
                          .position = position,
                          .velocity = heading * Pick(speed_),
                          .angle = Pick(angle_),
                          .spin = Pick(spin_),
                          .size = Pick(size_),
                          .lifetime = Pick(lifetime_)});
}

void ParticleSystem::OnUpdate() {
    if (!IsPlaying()) return;
    SceneChanges::Mark();

    const float seconds = Time().Delta();
    for (Particle& particle : particles_) {
        particle.age += seconds;
        // An exponential decay never reverses the velocity, however long the frame. A drag of 2
        // over half a second leaves about 37 percent.
        particle.velocity = (particle.velocity + gravity_ * seconds) * std::exp(-drag_ * seconds);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    // The fraction of a particle left over is carried on: at a rate of 10 and frames of 0.04
    // seconds, 0.4 is added each time, so the third frame emits one and keeps 0.2. The last frame
    // counts only the emission time that was left. New particles come after the movement, so they
    // are first drawn where they were born.
    owed_ += rate_ * std::min(seconds, emissionLeft_);
    emissionLeft_ = std::max(emissionLeft_ - seconds, 0.0F);
    for (; owed_ >= 1; --owed_) Emit();
}

void ParticleSystem::BuildQuads(std::vector<Quad>& quads, const Rect& /*rect*/) {
    for (const Particle& particle : particles_) {
        const Sprite& sprite = *particle.sprite;
        // A particle without a lifetime can still be drawn before the next update removes it, and
        // shows the end of its curves.
        const float progress = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
        const Vec2 right = UnitVector(particle.angle) * particle.size * SampleCurve(sizeCurve_, progress) / 2.0F;
        // Half the width, turned a quarter and scaled by the sprite's proportions. A size of 64
        // with a sprite of 100 by 50, unturned and with no size curve, gives right (32, 0) and up
        // (0, 16).
        const Vec2 up = Vec2(-right.y, right.x) * sprite.size.y / sprite.size.x;
        const Vec2 centre = particle.position;

        // The corners run from lower left through upper left to lower right, and must match the
        // order of the texture corners.
        quads.push_back(
            {.corners = {centre - right - up, centre - right + up, centre + right + up, centre + right - up},
             .uvs = CornersOf(sprite.uv),
             .color = particle.color * kWhite.WithAlpha(SampleCurve(alphaCurve_, progress)),
             .texture = sprite.texture});
    }
}

}  // namespace platform
