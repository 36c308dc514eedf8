#pragma once

#include <string>

#include "examples/app/prelude.h"
#include "framework/views/logic/singleton_logic.h"

namespace gallery {

/// What the app keeps from run to run.
struct Profile : DataBase {
    static void Describe(TypeBuilder<Profile>& type);

    std::string name;
    bool sound = true;
    float volume = 0.8F;
    int visits = 0;
    int stars = 0;
};

/// The one way to change the profile. It keeps the audio service in step.
class ProfileLogic : public SingletonLogic<Profile, ProfileLogic> {
public:
    template <class T>
    void Set(T Profile::* member, const T& value) {
        const auto profile = LogicData();
        if (std::exchange((*profile).*member, value) != value) profile->SetDirt();
    }

    void CountVisit() { Set(&Profile::visits, LogicData()->visits + 1); }
    void AddStar() { Set(&Profile::stars, LogicData()->stars + 1); }

private:
    void OnDataChanged() override;
};

}  // namespace gallery
