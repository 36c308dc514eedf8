#pragma once

#include <string>
#include <string_view>

#include "framework/prelude.h"
#include "platform/reflection/type.h"

namespace KDX {

/// What the name of a view's template ends in.
inline constexpr std::string_view kTemplateExtension = ".prefab";

/// The static text by which a class names its template: `type.StaticText(kTemplateNameText, "Shop.prefab")`.
inline constexpr const char* kTemplateNameText = "UI";

namespace ViewUtils {

inline std::string GetWindowResName(std::string_view typeName) {
    return std::string("Windows/").append(typeName).append(kTemplateExtension);
}

/// The template that the class itself names, or else the one named after it.
inline std::string GetWindowResName(const Type& type) {
    return type.StaticText(kTemplateNameText).value_or(GetWindowResName(type.ShortName()));
}

}  // namespace ViewUtils
}  // namespace KDX
