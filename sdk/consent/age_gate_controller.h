#pragma once

#include <string_view>

#include "framework/core/scene_singleton.h"
#include "sdk/prelude.h"

namespace QK {

/// The age that the user gave in `QKAgeGate`; 0 until they have.
class AgeGateController final : public Singleton<AgeGateController> {
public:
    static constexpr std::string_view Prefs_AgeGate_Age = "Prefs_AgeGate_Age";

    static void Describe(TypeBuilder<AgeGateController>& type);

    static int GetUserAge();
    static void SetUserAge(int age);
    /// Whether the gate still has to be shown.
    static bool AgeGateOn() { return GetUserAge() == 0; }
    static bool IsADForChild();
};

}  // namespace QK
