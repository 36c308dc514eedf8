/*
 * Registers the element's overrides for reflection and lays them over an incoming size hint.
 */
#include "platform/ui/layout/layout_element.h"

#include <algorithm>

#include "platform/reflection/reflect.h"

namespace platform {

REFLECT(LayoutElement) {
    type.Base<UiComponent>();
    type.Field("ignoreLayout", &LayoutElement::ignoreLayout_);
    type.Field("minWidth", &LayoutElement::minWidth_);
    type.Field("minHeight", &LayoutElement::minHeight_);
    type.Field("preferredWidth", &LayoutElement::preferredWidth_);
    type.Field("preferredHeight", &LayoutElement::preferredHeight_);
    type.Field("maxWidth", &LayoutElement::maxWidth_);
    type.Field("maxHeight", &LayoutElement::maxHeight_);
    type.Field("flexibleWidth", &LayoutElement::flexibleWidth_);
    type.Field("flexibleHeight", &LayoutElement::flexibleHeight_);
}

void LayoutElement::OverrideSizeHint(Axis axis, SizeHint& hint) const {
    hint.min = Min(axis).value_or(hint.min);
    hint.preferred = Preferred(axis).value_or(hint.preferred);
    // The cap applies to the result, whether it came from here or from the hint: an incoming 300
    // with no preferred length set and a maximum of 200 gives 200.
    hint.preferred = std::min(hint.preferred, Max(axis).value_or(hint.preferred));
    hint.flexible = Flexible(axis).value_or(hint.flexible);
}

}  // namespace platform
