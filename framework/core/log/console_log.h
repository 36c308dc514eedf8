#pragma once

#include <atomic>

#include "framework/core/log/log.h"

namespace KDX {

/// Writes tagged lines to the engine's console. A format without arguments is written as it stands.
class ConsoleLog : public ILog {
public:
    /// Switches the console back on, for the sake of the next run in this process.
    ~ConsoleLog() override;

    /// Lets info lines through, and switches the whole console on or off, for every writer.
    void Enable(bool enable) override;

    void Info(std::string_view format, LogArgs args) override;
    void Warn(std::string_view format, LogArgs args) override;
    void Error(std::string_view format, LogArgs args) override;

private:
    std::atomic<bool> isEnable_ = false;
};

}  // namespace KDX
