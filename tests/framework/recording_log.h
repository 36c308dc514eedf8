/*
 * Stores each log line, whatever its level, as finished text that tests can search afterwards.
 * Writing and counting take the same mutex, so lines may arrive from worker threads while a test
 * counts.
 */
#pragma once

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "framework/core/log/log.h"
#include "framework/core/services/ioc.h"

namespace test {

/// Keeps the framework's log lines. `KDX::IoC::Register<RecordingLog>()` puts one in place for the run.
class RecordingLog : public KDX::ILog {
public:
    void Enable(bool /*enable*/) override {}
    void Info(std::string_view format, KDX::LogArgs args) override { Note(format, args); }
    void Warn(std::string_view format, KDX::LogArgs args) override { Note(format, args); }
    void Error(std::string_view format, KDX::LogArgs args) override { Note(format, args); }

    /// How many lines contain the text.
    int Count(std::string_view text) const {
        // Counts lines, not occurrences: a line holding the text twice adds one. An empty log
        // gives 0.
        const std::scoped_lock lock(mutex_);
        return static_cast<int>(
            std::ranges::count_if(lines_, [&](const std::string& line) { return line.find(text) != line.npos; }));
    }

private:
    void Note(std::string_view format, KDX::LogArgs args) {
        const std::scoped_lock lock(mutex_);
        // Without arguments the text is kept as it stands, so braces in a plain message aren't
        // read as placeholders.
        lines_.push_back(args.empty() ? std::string(format) : platform::FormatList(format, args));
    }

    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

}  // namespace test
