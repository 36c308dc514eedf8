#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/json.h"
#include "sdk/prelude.h"

namespace QK {

/// The pairs of an option string such as "banner_on=1;retry_times=3", in the order of the text.
using OptionMap = nlohmann::ordered_map<std::string, std::string>;

/// What a log may show of a key: only whether there is one.
std::string_view MaskKey(std::string_view key);

/// What a log may show of the value of a top-level key: all but the value of "app_key".
std::string MaskOptions(std::string_view key, std::string_view value);

struct DefaultOption {
    std::string key;
    std::string value;
};

/// The lines of the shipped defaults, "key,comment,value" each, below their header. Lines that are empty or too short
/// are skipped, with a warning that begins with `logPrefix`.
std::vector<DefaultOption> ParseDefaultOptions(std::string_view text, std::string_view logPrefix);

inline constexpr std::string_view kDefaultOptionsResource = "Text/default";

}  // namespace QK
