#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <pango/pango.h>

#include "platform/base/c_resource.h"
#include "platform/rendering/text_style.h"

namespace platform::pango {

template <class T>
using Ref = CResource<T, g_object_unref>;

/// Every text is shaped at this size, unhinted, and then scaled. So a text has the same shape on every display, and
/// the costly search for a font runs once instead of once for each size.
inline constexpr float kShapingSize = 64;

/// The installed fonts, and a number for each that has been used.
class FontLibrary {
public:
    FontLibrary();

    void SetLanguage(std::string_view tag);

    /// An empty layout in the style's face, at `kShapingSize`.
    Ref<PangoLayout> CreateLayout(const TextStyle& style) const;

    std::uint32_t IdOf(PangoFont* font);
    PangoFont* Font(std::uint32_t id) const { return fonts_.at(id).get(); }

private:
    Ref<PangoContext> context_;
    std::vector<Ref<PangoFont>> fonts_;
};

}  // namespace platform::pango
