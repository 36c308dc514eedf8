/*
 * Sets its node to the preferred size along each axis that is switched on. The horizontal pass
 * comes first, since a height may depend on the width.
 */
#include "platform/ui/layout/content_size_fitter.h"

#include "platform/reflection/reflect.h"
#include "platform/ui/layout/layout.h"

namespace platform {

REFLECT(ContentSizeFitter) {
    type.Base<UiComponent>();
    type.Field("horizontal", &ContentSizeFitter::horizontal_);
    type.Field("vertical", &ContentSizeFitter::vertical_);
}

void ContentSizeFitter::ApplyLayout(Axis axis) {
    if (Fits(axis)) GetNode().SetSize(axis, SizeHintOf(GetNode(), axis).preferred);
}

}  // namespace platform
