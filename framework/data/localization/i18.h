#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "framework/data/localization/i18_tables.h"
#include "framework/data/preload/pre_load.h"
#include "platform/text/format.h"

namespace KDX {

/// The texts of the chosen language. As a preload step it loads their table, and it follows each later change of
/// `I18Setting`. Get it with `GetData<I18>()`.
class I18 : public DataBase, public IPreLoad {
public:
    static void Describe(TypeBuilder<I18>& type);

    I18();

    static std::shared_ptr<LocalJsonArray> LocalSupports() { return LocalJsonArray::Get(); }
    /// The current table.
    static std::shared_ptr<I18Array> GetI18Array() { return GetData<I18Array>(); }

    /// With arguments the text is a format; without, it comes as it stands.
    /// Throws a `KDXEngineException` for a key that has no text.
    template <class... Args>
    std::string GetStringWithKey(std::string_view key, const Args&... args) const {
        return FormatText(key, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
    }

    /// Replaces the current table with that of the chosen language. Always true.
    bool ReloadI18();

    std::string TagName() const override { return "I18"; }
    Error GetError() const override { return error_; }
    bool IsComplate() const override { return isComplate_; }
    Task<> LoadAsync(std::shared_ptr<LoadingWinData> data, int count, int index) override;
    void UnLoad() override;

    /// Raised when the texts of another language are in place.
    Event<> OnLocalSettingChangedEvent;

private:
    static std::string FormatText(std::string_view key, std::span<const FormatArg> args);

    void Load();
    void OnApplicationExit();

    Error error_ = Error::No_Error;
    bool isComplate_ = false;
    bool isFirstReload_ = true;
    Subscription settingChanges_;
    Subscription exit_;
};

}  // namespace KDX
