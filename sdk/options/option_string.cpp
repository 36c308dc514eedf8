#include "sdk/options/option_string.h"

#include "platform/text/strings.h"
#include "sdk/base/qk_log.h"

namespace QK {
namespace {

constexpr std::string_view kSecretName = "app_key";

}  // namespace

std::string_view MaskKey(std::string_view key) {
    return key.empty() ? "" : "***";
}

std::string MaskOptions(std::string_view key, std::string_view value) {
    if (key == kSecretName) return std::string(MaskKey(value));

    std::vector<std::string> pairs = Split(value, ';');
    for (std::string& pair : pairs) {
        const std::size_t equals = pair.find('=');
        if (equals == std::string::npos || Trim(std::string_view(pair).substr(0, equals)) != kSecretName) continue;
        pair.replace(equals + 1, std::string::npos, MaskKey(pair.substr(equals + 1)));
    }
    return Join(pairs, ";");
}

std::vector<DefaultOption> ParseDefaultOptions(std::string_view text, std::string_view logPrefix) {
    const std::vector<std::string> lines = Split(text, '\n');
    std::vector<DefaultOption> options;
    for (std::size_t number = 1; number < lines.size(); ++number) {
        const std::vector<std::string> fields = Split(lines[number], ',');
        if (fields.size() >= 3) {
            options.push_back({fields[0], fields[2]});
        } else {
            kLog.Warning("{0}default line : {1} {2}", logPrefix, number,
                         lines[number].empty() ? "is empty!" : "has fewer than three fields!");
        }
    }
    return options;
}

}  // namespace QK
