#pragma once

#include <filesystem>

#include "platform/base/console.h"
#include "platform/storage/log_file.h"

namespace platform {

/// While it lives, console lines go to a log file. The terminal shows the errors, or all when `verbose`.
class ConsoleLog {
public:
    ConsoleLog(const std::filesystem::path& file, bool verbose);
    ~ConsoleLog();
    ConsoleLog(const ConsoleLog&) = delete;
    ConsoleLog& operator=(const ConsoleLog&) = delete;

private:
    LogFile file_;
    console::Sink formerSink_;
};

}  // namespace platform
