#include "platform/standins/options/option_document.h"

#include <fmt/format.h>

#include "platform/base/console.h"
#include "platform/host/services.h"
#include "platform/network/web_request.h"
#include "platform/reflection/json_text.h"
#include "platform/reflection/read_context.h"
#include "platform/resources/resources.h"

namespace platform::standins {
namespace {

constexpr std::size_t kLargestDocument = 1U << 20U;

}  // namespace

Task<std::optional<OptionValues>> FetchOptionDocument(std::string setting) {
    const auto settings = Assets().LoadJson("StandIns/Settings");
    const std::string url = settings ? settings->value(setting, "") : "";
    if (url.empty()) co_return std::nullopt;

    const HttpResponse response = co_await SendWebRequest({.url = url, .largestBody = kLargestDocument});
    Json document;
    std::string problem = response.IsSuccess() ? "not a JSON object" : response.error;
    try {
        // Only the top level is of use.
        if (response.IsSuccess()) document = ParseJson(response.body, 1, DeeperLevels::AreLeftOut);
    } catch (const JsonError& error) {
        problem = error.what();
    }
    if (!document.is_object()) {
        console::Warning(fmt::format("No options from {}: {}", setting, problem));
        co_return std::nullopt;
    }

    OptionValues values;
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) values[key] = value.get<std::string>();
        if (value.is_number() || value.is_boolean()) values[key] = value.dump();
    }
    co_return values;
}

}  // namespace platform::standins
