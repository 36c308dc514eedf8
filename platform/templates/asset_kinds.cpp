#include "platform/templates/asset_kinds.h"

#include "platform/motion/clip.h"
#include "platform/reflection/read_context.h"
#include "platform/rendering/sprite.h"
#include "platform/resources/resources.h"
#include "platform/templates/template.h"

namespace platform {

std::shared_ptr<const void> LoadAssetOfKind(Resources& resources, const std::string& path, const std::type_info& kind) {
    if (kind == typeid(Sprite)) return resources.LoadSprite(path);
    if (kind == typeid(Clip)) return Clip::Load(resources, path);
    if (kind == typeid(Template)) return Template::Load(resources, path);
    if (kind == typeid(Json)) return resources.LoadJson(path);
    throw JsonError(DottedName(kind) + " is no kind of asset");
}

}  // namespace platform
