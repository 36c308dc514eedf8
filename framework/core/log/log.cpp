#include "framework/core/log/log.h"

#include "framework/core/services/ioc.h"

namespace KDX::Log {

void detail::Write(LogType type, Channel channel, std::string_view format, std::initializer_list<FormatArg> args) {
    if (IsOn(type)) IoC::InvorkeAll<ILog>([&](ILog& sink) { (sink.*channel)(format, args); });
}

void Enable(bool isEnable) {
    if (detail::IsOn(LogType::INFO)) IoC::InvorkeAll<ILog>([&](ILog& sink) { sink.Enable(isEnable); });
}

}  // namespace KDX::Log
