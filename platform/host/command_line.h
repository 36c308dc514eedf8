#pragma once

#include <optional>
#include <string>

#include "platform/host/app.h"
#include "platform/rendering/bitmap.h"

namespace platform {

struct CommandLine {
    std::optional<PixelSize> size;
    bool verbose = false;
    /// A folder whose files hide the assets of the same path; may be empty.
    std::string overlay;
    /// Set when there is nothing to run: the help, the version or a mistake has been printed.
    std::optional<int> exitCode;
};

CommandLine ParseCommandLine(int argc, const char* const* argv, const AppDescription& app);

}  // namespace platform
