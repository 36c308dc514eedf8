#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "framework/core/exceptions.h"
#include "framework/prelude.h"
#include "platform/base/object.h"
#include "platform/text/format.h"

namespace KDX {

/// The bits of the log's mask. Warnings count as `INFO`, assertions as `ERROR`.
enum class LogType : std::uint32_t { INFO = 1, ERROR = 2, ALL = 0xFFFFFFFF };

using LogArgs = std::span<const FormatArg>;

/// Where log lines go. A sink is called on the writer's thread, and does the formatting.
class ILog : public virtual Object {
public:
    virtual void Enable(bool enable) = 0;
    virtual void Info(std::string_view format, LogArgs args) = 0;
    virtual void Warn(std::string_view format, LogArgs args) = 0;
    virtual void Error(std::string_view format, LogArgs args) = 0;
};

/// Hands each line to every `ILog` of the service container; without one, lines go nowhere.
/// Formats are those of `platform::Format`. Safe to use from any thread.
namespace Log {

namespace detail {

using Channel = void (ILog::*)(std::string_view, LogArgs);

constexpr bool IsOn(LogType type) {
    constexpr LogType kMask = LogType::ALL;
    return (static_cast<std::uint32_t>(kMask) & static_cast<std::uint32_t>(type)) != 0;
}

void Write(LogType type, Channel channel, std::string_view format, std::initializer_list<FormatArg> args);

}  // namespace detail

void Enable(bool isEnable);

template <class... Args>
void Info(std::string_view format, const Args&... args) {
    detail::Write(LogType::INFO, &ILog::Info, format, {FormatArg(args)...});
}

template <class... Args>
void Warn(std::string_view format, const Args&... args) {
    detail::Write(LogType::INFO, &ILog::Warn, format, {FormatArg(args)...});
}

template <class... Args>
void Error(std::string_view format, const Args&... args) {
    detail::Write(LogType::ERROR, &ILog::Error, format, {FormatArg(args)...});
}

/// Throws a `KDXException` unless the condition holds; in every build, and with or without a sink.
template <class... Args>
void Assert(bool condition, std::string_view format, const Args&... args) {
    if (detail::IsOn(LogType::ERROR) && !condition) throw KDXException(Format(format, args...));
}

}  // namespace Log
}  // namespace KDX
