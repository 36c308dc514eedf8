#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/tasks/task.h"

namespace platform::standins {

using OptionValues = std::map<std::string, std::string, std::less<>>;

/// Fetches a JSON object from the address that the asset StandIns/Settings holds under `setting`. Numbers and flags
/// come as texts. None when no address is set, or, with a warning, when no such object arrives.
Task<std::optional<OptionValues>> FetchOptionDocument(std::string setting);

}  // namespace platform::standins
