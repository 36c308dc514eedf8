/*
 * Loads picture files into images and parses HTML colours, logging failures instead of passing
 * them on.
 */
#include "sdk/dialogs/ui_utils.h"

#include "platform/network/web_request.h"
#include "platform/text/strings.h"
#include "sdk/base/qk_log.h"

namespace QK::UIUtils {

Routine SetTexture(Handle<Image> image, std::string path, Callback callback) {
    const std::string url = Contains(path, "file:///") ? path : "file:///" + path;
    // The pictures are those of the download cache, which takes no link for a file.
    const HttpResponse response = co_await SendWebRequest({.url = url, .allowFile = true, .allowLink = false});

    const SpritePtr picture = response.IsSuccess() ? Sprite::FromImageBytes(response.body) : nullptr;
    if (!picture) {
        // The image can be destroyed during the wait. The picture is then dropped, but the
        // callback still runs.
        kLog.Debug("SetTexture error: {0}, url: {1}", response.IsSuccess() ? "not a picture" : response.error, url);
    } else if (image) {
        image->SetSprite(picture);
    }
    RunOnce(callback);
}

Color ColorWithHtmlStr(std::string_view text) {
    const std::optional<Color> color = Color::Parse(text);
    if (!color) kLog.Error("Parse html color str : {0} error!", text);
    // Callers get a usable colour even from a malformed text.
    return color.value_or(kWhite);
}

}  // namespace QK::UIUtils
