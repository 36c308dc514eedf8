#pragma once

#include <string>
#include <string_view>

#include "platform/ui/graphics/image.h"
#include "sdk/base/callback.h"
#include "sdk/prelude.h"

namespace QK::UIUtils {

/// Puts a picture file on the image, reading it off the main thread. The callback runs whether or not that worked.
Routine SetTexture(Handle<Image> image, std::string path, Callback callback = {});

/// White, with an error line, for a text that is no colour.
Color ColorWithHtmlStr(std::string_view text);

}  // namespace QK::UIUtils
