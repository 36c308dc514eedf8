/*
 * Keeps the name and the GLM function of each easing curve in one table, which both the list of
 * names and the easing itself read. An enumerator's value is its index there, so a change to the
 * enumeration needs the same change in the table.
 */
#include "platform/motion/ease.h"

#include <glm/glm.hpp>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace platform {
namespace {

struct Curve {
    std::string_view name;
    // Takes a reference because GLM's easing functions do, and the table holds their addresses.
    float (*apply)(const float&);
};

// In the order of the enumeration.
constexpr Curve kCurves[] = {
    {"Linear", glm::linearInterpolation},     {"InSine", glm::sineEaseIn},        {"OutSine", glm::sineEaseOut},
    {"InOutSine", glm::sineEaseInOut},        {"InQuad", glm::quadraticEaseIn},   {"OutQuad", glm::quadraticEaseOut},
    {"InOutQuad", glm::quadraticEaseInOut},   {"InCubic", glm::cubicEaseIn},      {"OutCubic", glm::cubicEaseOut},
    {"InOutCubic", glm::cubicEaseInOut},      {"InQuart", glm::quarticEaseIn},    {"OutQuart", glm::quarticEaseOut},
    {"InOutQuart", glm::quarticEaseInOut},    {"InExpo", glm::exponentialEaseIn}, {"OutExpo", glm::exponentialEaseOut},
    {"InOutExpo", glm::exponentialEaseInOut}, {"InBack", glm::backEaseIn},        {"OutBack", glm::backEaseOut},
    {"InOutBack", glm::backEaseInOut},        {"InElastic", glm::elasticEaseIn},  {"OutElastic", glm::elasticEaseOut},
    {"InOutElastic", glm::elasticEaseInOut},  {"InBounce", glm::bounceEaseIn},    {"OutBounce", glm::bounceEaseOut},
    {"InOutBounce", glm::bounceEaseInOut},
};

}  // namespace

std::vector<std::string_view> EnumNames(Ease /*unused*/) {
    std::vector<std::string_view> names;
    for (const Curve& curve : kCurves) names.push_back(curve.name);
    return names;
}

float ApplyEase(Ease ease, float progress) {
    // Answering the ends here keeps them exact whatever a curve's rounding gives, and keeps
    // progress such as 1.2 away from GLM's functions, which expect 0 to 1.
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    return kCurves[static_cast<int>(ease)].apply(progress);
}

}  // namespace platform
