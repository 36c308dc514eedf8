/*
 * Filters log lines by a bit mask and writes the rest to the console with time and tag. The level
 * functions all go through Write, which tests the mask before it formats. The mask belongs to the
 * run and is atomic, so SetLogType can change it while other threads log.
 */
#include "sdk/base/qk_log.h"

#include <atomic>

#include <fmt/format.h>

#include "platform/base/console.h"
#include "platform/host/services.h"
#include "platform/time/wall_clock.h"

namespace QK::QKLog {
namespace {

struct Mask {
    std::atomic<int> flag = Enable_Debug | Enable_Info | Enable_Warning | Enable_Error;

    // The console outlives the run that silenced it.
    ~Mask() { console::SetEnabled(true); }
};

void Write(int permission, console::Level level, std::string_view tag, std::string_view text) {
    if (IsAllow(permission)) console::Write(level, Format(tag, text));
}

}  // namespace

bool IsAllow(int permission) {
    // Compares with permission instead of with zero, so all bits asked for must be set: with mask
    // 9, asking for 5 gives 9 & 5 = 1 and fails. Enable_None is always allowed.
    return (PerRun<Mask>().flag & permission) == permission;
}

void SetLogType(int logType) {
    PerRun<Mask>().flag = logType;
    console::SetEnabled(logType != Enable_None);
    // These lines go straight to the console, past the mask, so they show the new state even when
    // Enable_Info is off.
    console::Info("IsAllow Enable_Debug" + ToText(IsAllow(Enable_Debug)));
    console::Info("IsAllow Enable_Info" + ToText(IsAllow(Enable_Info)));
    console::Info("IsAllow Enable_Warning" + ToText(IsAllow(Enable_Warning)));
    console::Info("IsAllow Enable_Error" + ToText(IsAllow(Enable_Error)));
}

std::string Format(std::string_view tag, std::string_view text) {
    return fmt::format("{} {} {}", Clock().Now().ToString("yyyy-MM-dd HH:mm:ss"), tag, text);
}

void Debug(std::string_view module, std::string_view text) {
    // Debug lines share the console's Info level; only the mask tells the two apart.
    Write(Enable_Debug, console::Level::Info, module, text);
}

void Info(std::string_view module, std::string_view text) {
    Write(Enable_Info, console::Level::Info, module, text);
}

void Warning(std::string_view module, std::string_view text) {
    Write(Enable_Warning, console::Level::Warning, module, text);
}

void Error(std::string_view module, std::string_view text) {
    Write(Enable_Error, console::Level::Error, module, text);
}

}  // namespace QK::QKLog
