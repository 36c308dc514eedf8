/*
 * Reads the options shipped as a resource into a map and serves them as text.
 */
#include "sdk/options/default_config.h"

#include "platform/host/services.h"
#include "platform/resources/resources.h"
#include "sdk/base/qk_log.h"
#include "sdk/options/option_string.h"

namespace QK {

void DefaultConfig::Init() {
    const std::optional<std::string> text = Assets().LoadText(kDefaultOptionsResource);
    // Without the resource ready_ stays false, which tells AdConfig not to switch to this
    // provider.
    if (!text) return;
    for (const auto& [key, value] : ParseDefaultOptions(*text, "")) {
        // A repeated key keeps its last value.
        defaultParams_[key] = value;
        kLog.Debug("DefaultConfig init key: {0}, val: {1}", key, MaskOptions(key, value));
    }
    ready_ = true;
}

std::string DefaultConfig::GetValue(std::string_view key) const {
    const auto found = defaultParams_.find(key);
    // An unknown key gives an empty text, not an error.
    std::string value = found == defaultParams_.end() ? std::string() : found->second;
    kLog.Debug("DefaultConfig StringValue key: {0}, value: {1}", key, MaskOptions(key, value));
    return value;
}

}  // namespace QK
