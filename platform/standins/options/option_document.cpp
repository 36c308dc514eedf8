#include "platform/standins/options/option_document.h"

#include <fmt/format.h>

#include "platform/base/console.h"
#include "platform/host/services.h"
#include "platform/network/web_request.h"
#include "platform/reflection/json_text.h"
#include "platform/reflection/read_context.h"
#include "platform/resources/resources.h"
#include "platform/tasks/waits.h"

namespace platform::standins {
namespace {

constexpr std::size_t kLargestDocument = 1U << 20U;

/// Numbers and flags as texts. Throws `JsonError` for a text that is no JSON object.
OptionValues ReadDocument(std::string_view text) {
    // Only the top level is of use.
    const Json document = ParseJson(text, 1, DeeperLevels::AreLeftOut);
    if (!document.is_object()) throw JsonError("not a JSON object");
    OptionValues values;
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) values[key] = value.get<std::string>();
        if (value.is_number() || value.is_boolean()) values[key] = value.dump();
    }
    return values;
}

}  // namespace

Task<std::optional<OptionValues>> FetchOptionDocument(std::string setting) {
    const auto settings = Assets().LoadJson("StandIns/Settings");
    const std::string url = settings ? settings->value(setting, "") : "";
    if (url.empty()) co_return std::nullopt;

    const HttpResponse response = co_await SendWebRequest({.url = url, .largestBody = kLargestDocument});
    std::optional<OptionValues> values;
    std::string problem = response.error;
    if (response.IsSuccess()) {
        // One at the largest size takes some frames' time to read.
        co_await SwitchToWorker();
        try {
            values = ReadDocument(response.body);
        } catch (const JsonError& error) {
            problem = error.what();
        }
        co_await SwitchToMainThread();
    }
    if (!values) console::Warning(fmt::format("No options from {}: {}", setting, problem));
    co_return values;
}

}  // namespace platform::standins
