#pragma once

#include <functional>
#include <string_view>
#include <utility>

/// The process's console. Every layer's log ends here; the host decides where the lines go.
/// Safe to use from any thread.
namespace platform::console {

enum class Level {
    Info,
    Warning,
    Error,
    Exception,  ///< An exception escaped a hook, handler or task.
};

using Sink = std::function<void(Level, std::string_view)>;

/// Replaces the sink and returns the former one. Without a sink, errors go to the standard error stream.
Sink SetSink(Sink sink);
Sink GetSink();

/// A console that is switched off drops every line but the reports of exceptions.
void SetEnabled(bool enabled);

void Write(Level level, std::string_view line);

inline void Info(std::string_view line) {
    Write(Level::Info, line);
}

inline void Warning(std::string_view line) {
    Write(Level::Warning, line);
}

inline void Error(std::string_view line) {
    Write(Level::Error, line);
}

/// Reports the exception being handled. Call it only inside a catch block.
void ReportCurrentException();

/// Runs `action`; an exception is reported instead of passed on.
template <class Action>
void RunGuarded(Action&& action) {
    try {
        std::forward<Action>(action)();
    } catch (...) {
        ReportCurrentException();
    }
}

}  // namespace platform::console
