#include "platform/ui/layout/layout_element.h"

#include <algorithm>

#include "platform/reflection/reflect.h"

namespace platform {

REFLECT(LayoutElement) {
    type.Base<UiComponent>();
    type.Field("ignoreLayout", &LayoutElement::ignoreLayout);
    type.Field("minWidth", &LayoutElement::minWidth);
    type.Field("minHeight", &LayoutElement::minHeight);
    type.Field("preferredWidth", &LayoutElement::preferredWidth);
    type.Field("preferredHeight", &LayoutElement::preferredHeight);
    type.Field("maxWidth", &LayoutElement::maxWidth);
    type.Field("maxHeight", &LayoutElement::maxHeight);
    type.Field("flexibleWidth", &LayoutElement::flexibleWidth);
    type.Field("flexibleHeight", &LayoutElement::flexibleHeight);
}

void LayoutElement::OverrideSizeHint(Axis axis, SizeHint& hint) const {
    const bool isWidth = axis == Axis::Horizontal;
    hint.min = (isWidth ? minWidth : minHeight).value_or(hint.min);
    hint.preferred = (isWidth ? preferredWidth : preferredHeight).value_or(hint.preferred);
    hint.preferred = std::min(hint.preferred, (isWidth ? maxWidth : maxHeight).value_or(hint.preferred));
    hint.flexible = (isWidth ? flexibleWidth : flexibleHeight).value_or(hint.flexible);
}

}  // namespace platform
