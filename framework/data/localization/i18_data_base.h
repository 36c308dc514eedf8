#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/data/localization/i18.h"
#include "framework/data/localization/i18_setting.h"

namespace KDX {

/// Data that speaks the chosen language, and turns dirty when that changes.
class I18DataBase : public DataBase {
public:
    static std::string LocalI18Code() { return I18Setting::LocalI18Code(); }
    static std::string LocalI18Name() { return I18Setting::LoalI18Name(); }

    void SetI18(std::string_view code) {
        I18Setting::SetI18(code);
        SetDirt();
    }

    /// See `I18::GetStringWithKey`. Empty when the application exits before the first call.
    template <class... Args>
    std::string GetStringWithKey(std::string_view key, const Args&... args) {
        return GetData(i18_) ? i18_->GetStringWithKey(key, args...) : std::string();
    }

protected:
    I18DataBase() = default;

    /// An override calls this first.
    void OnInit() override { Monitor(I18Setting::Setting()); }

private:
    std::shared_ptr<I18> i18_;
};

}  // namespace KDX
