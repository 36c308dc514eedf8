#include "platform/reflection/read_context.h"

#include <fmt/format.h>

#include "platform/reflection/json_text.h"

namespace platform {

void ExpectJson(bool holds, const Json& json, std::string_view expected) {
    if (holds) return;
    // Never the whole value: it comes from outside, and may be as long or as deep as the store allows.
    throw JsonError(fmt::format("expected {}, not {}", expected, DescribeJson(json)));
}

Object& ReadContext::FindObject(const std::string& path, const Type& /*type*/) const {
    throw JsonError(fmt::format("only a template can refer to the node \"{}\"", path));
}

std::shared_ptr<const void> ReadContext::LoadAsset(const std::string& path, const std::type_info& /*type*/) const {
    throw JsonError(fmt::format("only a template can refer to the asset \"{}\"", path));
}

}  // namespace platform
