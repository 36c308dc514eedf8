/*
 * Keeps one process-wide sink and switch behind a single lock. Lines reach the sink through
 * `Write`, as do exception reports, which pass even when the console is off.
 */
#include "platform/base/console.h"

#include <exception>
#include <mutex>

#include <fmt/format.h>

namespace platform::console {
namespace {

struct State {
    // Recursive because the sink runs with the lock held: a sink that writes a line itself enters
    // again instead of deadlocking.
    std::recursive_mutex mutex;
    Sink sink;
    bool enabled = true;
};

State& GetState() {
    // Never destroyed: destructors of other statics may still write.
    static auto* const state = new State;
    return *state;
}

}  // namespace

Sink SetSink(Sink sink) {
    const std::scoped_lock lock(GetState().mutex);
    // The former sink is moved out to the caller, so it is not destroyed under the lock.
    return std::exchange(GetState().sink, std::move(sink));
}

Sink GetSink() {
    const std::scoped_lock lock(GetState().mutex);
    return GetState().sink;
}

void SetEnabled(bool enabled) {
    const std::scoped_lock lock(GetState().mutex);
    GetState().enabled = enabled;
}

void Write(Level level, std::string_view line) {
    const std::scoped_lock lock(GetState().mutex);
    if (!GetState().enabled && level != Level::Exception) return;
    if (GetState().sink) {
        GetState().sink(level, line);
    } else if (level >= Level::Error) {
        fmt::print(stderr, "{}\n", line);
    }
}

void ReportCurrentException() {
    try {
        // Rethrows the current exception to learn its type; with none being handled, this
        // terminates the process.
        throw;
    } catch (const std::exception& error) {
        Write(Level::Exception, fmt::format("Unhandled exception: {}", error.what()));
    } catch (...) {
        Write(Level::Exception, "Unhandled exception of an unknown type");
    }
}

}  // namespace platform::console
