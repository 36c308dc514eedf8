#include "framework/core/log/console_log.h"

#include "framework/views/application.h"
#include "platform/base/console.h"

namespace KDX {
namespace {

struct LineStyle {
    console::Level level;
    std::string_view plain;
    std::string_view inEditor;
};

constexpr LineStyle kInfo{console::Level::Info, "[ KDX INFO ] {0}",
                          "<color=#6AD3EC><color=#DEF60B>[ KDX INFO ] ►</color> {0}</color>"};
constexpr LineStyle kWarning{console::Level::Warning, "[ KDX WARN ] {0}",
                             "<color=#559900><color=#DEF60B>[ KDX WARN ] ►</color> {0}</color>"};
constexpr LineStyle kError{console::Level::Error, "[ KDX  ERROR ] {0}", "<color=#DEF60B>[ KDX  ERROR ] ► </color>{0}"};

void WriteLine(const LineStyle& style, std::string_view format, LogArgs args) {
    const std::string message = args.empty() ? std::string(format) : FormatList(format, args);
    console::Write(style.level, Format(Application::IsEditor() ? style.inEditor : style.plain, message));
}

}  // namespace

ConsoleLog::~ConsoleLog() {
    console::SetEnabled(true);
}

void ConsoleLog::Enable(bool enable) {
    isEnable_ = enable;
    console::SetEnabled(enable);
}

void ConsoleLog::Info(std::string_view format, LogArgs args) {
    if (isEnable_) WriteLine(kInfo, format, args);
}

void ConsoleLog::Warn(std::string_view format, LogArgs args) {
    WriteLine(kWarning, format, args);
}

void ConsoleLog::Error(std::string_view format, LogArgs args) {
    WriteLine(kError, format, args);
}

}  // namespace KDX
