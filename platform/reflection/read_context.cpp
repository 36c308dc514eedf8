#include "platform/reflection/read_context.h"

#include <fmt/format.h>

namespace platform {

void ExpectJson(bool holds, const Json& json, std::string_view expected) {
    if (holds) return;
    throw JsonError(
        fmt::format("expected {}, not {:.60}", expected, json.dump(-1, ' ', true, Json::error_handler_t::replace)));
}

Object& ReadContext::FindObject(const std::string& path, const Type& /*type*/) const {
    throw JsonError(fmt::format("only a template can refer to the node \"{}\"", path));
}

std::shared_ptr<const void> ReadContext::LoadAsset(const std::string& path, const std::type_info& /*type*/) const {
    throw JsonError(fmt::format("only a template can refer to the asset \"{}\"", path));
}

}  // namespace platform
