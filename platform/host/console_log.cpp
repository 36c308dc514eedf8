/*
 * Installs a sink that stamps each console line with the time, appends it to the file and may echo
 * it to the terminal.
 */
#include "platform/host/console_log.h"

#include <iostream>

#include <fmt/format.h>

#include "platform/time/wall_clock.h"

namespace platform {
namespace {

std::string_view NameOf(console::Level level) {
    switch (level) {
        case console::Level::Info: return "info";
        case console::Level::Warning: return "warning";
        case console::Level::Error: return "error";
        case console::Level::Exception: return "exception";
    }
    return {};
}

}  // namespace

ConsoleLog::ConsoleLog(const std::filesystem::path& file, bool verbose) : file_(file) {
    // The sink captures `this`, so the object must stay where it is until the destructor has
    // replaced the sink.
    formerSink_ = console::SetSink([this, verbose](console::Level level, std::string_view text) {
        const std::string line = fmt::format("{}: {}", NameOf(level), text);
        file_.Append(fmt::format("{} {}", SystemClock().Now().ToString("yyyy-MM-dd HH:mm:ss"), line));
        // Relies on the order of the levels: exceptions rank above errors and are shown too.
        if (verbose || level >= console::Level::Error) std::cerr << line + '\n';
    });
}

ConsoleLog::~ConsoleLog() {
    // Nested logs must end in reverse order, or a stale sink is put back.
    console::SetSink(std::move(formerSink_));
}

}  // namespace platform
