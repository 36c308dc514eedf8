#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/views/data/json_configure_view_data.h"

namespace KDX {

/// Gives view data the texts of `TI18`, an `I18DataBase`. A key without a text throws.
template <class TI18, std::derived_from<ViewDataBase> Base>
class Localized : public Base {
public:
    /// Null once the application has exited.
    virtual std::shared_ptr<TI18> I18Data() const { return Base::template GetData<TI18>(); }

    template <class... Args>
    std::string GetI18(std::string_view key, const Args&... args) const {
        const auto texts = I18Data();
        return texts ? texts->GetStringWithKey(key, args...) : std::string();
    }

    template <class... Args>
    std::string I18(std::string_view key, const Args&... args) const {
        return GetI18(key, args...);
    }
};

/// View data that speaks the chosen language, and can choose another.
template <class TI18>
class I18ViewDataBase : public Localized<TI18, ViewDataBase> {
public:
    std::shared_ptr<TI18> I18Data() const final { return i18Data_; }

    std::string I18Name() const { return i18Data_->LocalI18Name(); }
    std::string LocalUsedI18Code() const { return i18Data_->LocalI18Code(); }
    void SetLocalUsedI18Code(std::string_view code) { i18Data_->SetI18(code); }

private:
    std::shared_ptr<TI18> i18Data_ = ViewDataBase::GetData<TI18>();
};

/// A table's row that speaks the chosen language.
template <class TRow, class TI18>
class JsonConfigureI18ViewData : public Localized<TI18, JsonConfigureViewData<TRow>> {};

}  // namespace KDX
