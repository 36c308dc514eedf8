#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/data/objects/data_base.h"

namespace KDX {

/// The chosen language, kept from run to run.
class I18Setting : public DataBase {
public:
    static void Describe(TypeBuilder<I18Setting>& type);

    I18Setting();

    /// Fetched once. Null only when the application exits before the first call; the next four then do without.
    static std::shared_ptr<I18Setting> Setting();
    static std::string LocalI18Code();
    static std::string LoalI18Name();
    static bool IsZh();
    static void SetI18(std::string_view code);

    /// The name of the language's table; at first, the device's locale in lower case.
    const std::string& LocalI18() const { return localI18_; }
    /// For display. Empty for a language that the list does not have.
    const std::string& LocalI18Name();

    /// Chooses the first language of the list whose code begins with `local`, or else English.
    /// Texts follow in the next application loop.
    void SetI18Local(std::string_view local);

    /// The table that `SetI18Local(local)` would choose.
    static std::string MatchI18Code(std::string_view local);

private:
    std::string localI18_;
    std::string localI18Name_;
};

}  // namespace KDX
