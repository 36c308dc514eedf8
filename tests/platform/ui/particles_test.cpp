/*
 * Runs an emitter through simulated time and counts or measures its particles as drawn quads.
 * ShowEmitter places it at (270, 480), and Wait moves the clock on, so the expected figures follow
 * from speed, rate and age.
 */
#include "platform/ui/effects/particle_system.h"
#include "tests/platform/ui/ui_fixture.h"

namespace test {
namespace {

using namespace platform;
using testing::IsEmpty;
using testing::SizeIs;

class Particles : public UiTest {
protected:
    /// At the centre of the screen, with no size.
    ParticleSystem& ShowEmitter(const std::string& settings) {
        // The settings are spliced in after a comma, so they must be at least one JSON member,
        // without braces around them.
        Show(R"({"name": "Emitter", "size": 0, "components": {"ParticleSystem": {"sprites": ["Textures/UI/spark"], )" +
             settings + "}}}");
        return Get<ParticleSystem>("Emitter");
    }
};

TEST_F(Particles, ABurstFliesShrinksAndFadesOverItsLifetime) {
    ParticleSystem& emitter = ShowEmitter(
        R"("burst": 3, "speed": 100, "direction": 90, "size": 40, "sizeCurve": [1, 0], "alphaCurve": [1, 0])");
    EXPECT_THAT(DrawnQuads(), IsEmpty());

    emitter.Play();
    Wait(0.5);
    const std::vector<Quad> quads = DrawnQuads();
    ASSERT_THAT(quads, SizeIs(3));
    // Half-way through its life a particle has risen 100 * 0.5 = 50, to a centre of (270, 530),
    // and shrunk from 40 to 20.
    EXPECT_THAT(platform::BoundsOf(quads[0].corners), IsRect(260, 520, 20, 20));
    EXPECT_NEAR(quads[0].color.a, 0.5, 1e-3);

    Wait(0.6);
    EXPECT_FALSE(emitter.IsPlaying());
    EXPECT_THAT(DrawnQuads(), IsEmpty());
}

TEST_F(Particles, AnEmissionKeepsToItsRateAndItsDuration) {
    ShowEmitter(R"("autoPlay": true, "rate": 25, "duration": 0.5, "lifetime": 9)");
    Wait(2);
    // 25 * 0.5 = 12.5, and the half particle isn't emitted. The lifetime of 9 keeps the count from
    // falling meanwhile.
    EXPECT_THAT(DrawnQuads(), SizeIs(12));
}

TEST_F(Particles, StoppingSparesThoseInFlightAndHidingDoesNot) {
    ParticleSystem& emitter = ShowEmitter(R"("burst": 2, "rate": 25, "duration": -1, "lifetime": 9)");
    emitter.Play();
    Wait(0.1);
    emitter.Stop();
    Wait(1);
    // Two from the burst and two from 25 * 0.1 = 2.5. A second after the stop there are neither
    // more nor fewer.
    EXPECT_THAT(DrawnQuads(), SizeIs(4));

    emitter.GetNode().SetActive(false);
    emitter.GetNode().SetActive(true);
    EXPECT_FALSE(emitter.IsPlaying());
}

}  // namespace
}  // namespace test
