#pragma once

#include "examples/app/profile.h"
#include "framework/data/localization/i18_data_base.h"
#include "framework/views/data/i18_view_data.h"

namespace gallery {

/// The tables in dynamic/Configure/json.
struct Texts : I18DataBase {};

/// View data that speaks the chosen language, and has changed whenever the profile has.
class PageData : public I18ViewDataBase<Texts> {
protected:
    void OnInit() override { Monitor(profile_); }

    std::string PlayerName() const { return profile_->name.empty() ? GetI18("Guest") : profile_->name; }

    const std::shared_ptr<Profile> profile_ = GetData<Profile>();
};

}  // namespace gallery
