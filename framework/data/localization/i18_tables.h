#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/data/objects/json_array_data_base.h"

namespace KDX {

/// A language.
struct LocalItem : IdIndex {
    static void Describe(TypeBuilder<LocalItem>& type);

    bool IsEnable() const { return Enable > 0; }

    std::string Text;  ///< Its name, for display.
    std::string Des;
    std::string I18Code;  ///< The name of its `I18Array`.
    std::string Code;     ///< What requests are matched against, such as "zh-CN".
    int Enable = 0;
    std::string Icon;
};

/// The list of languages.
class LocalJsonArray : public JsonArrayDataBase<LocalItem> {
public:
    static void Describe(TypeBuilder<LocalJsonArray>& type);

    /// The app's list, loaded on first use; empty when it has none, and null once the application has exited.
    static std::shared_ptr<LocalJsonArray> Get();

    /// The first language whose code begins with the request, in any case.
    std::shared_ptr<LocalItem> Match(std::string_view request) const;
};

struct I18JsonItem : IdIndex {
    static void Describe(TypeBuilder<I18JsonItem>& type);

    std::string Key;
    std::string Value;
};

/// The texts of one language.
class I18Array : public JsonArrayDataBase<I18JsonItem> {
public:
    static void Describe(TypeBuilder<I18Array>& type);

    using JsonArrayDataBase::operator[];
    /// Of several texts with one key, the first.
    std::optional<std::string> operator[](std::string_view key) const;
};

}  // namespace KDX
