/*
 * Keeps the user's age in the preferences and derives from it whether the ads are to be those for
 * a child.
 */
#include "sdk/consent/age_gate_controller.h"

#include "sdk/base/qk_prefs.h"
#include "sdk/options/ad_config.h"

namespace QK {

REFLECT(AgeGateController) {
    type.Base<Component>();
}

int AgeGateController::GetUserAge() {
    return QKPrefs::GetInt(Prefs_AgeGate_Age);
}

void AgeGateController::SetUserAge(int age) {
    QKPrefs::SaveInt(Prefs_AgeGate_Age, age);
}

bool AgeGateController::IsADForChild() {
    // An age not yet given does not count as a child's. If `forChildAge` were 13, an age of 12
    // would give true, and 13 or 0 false.
    return !AgeGateOn() && GetUserAge() < AdConfig::Instance()->forChildAge;
}

}  // namespace QK
