#pragma once

#include <mutex>

#include "platform/base/console.h"
#include "platform/standins/cloud/crash_reporter.h"
#include "platform/standins/fault.h"
#include "platform/standins/journal.h"

namespace platform::standins {

/// Listens in on the console, and writes each exception that escaped as {"exception", "fatal", "user"}.
class JournalCrashReporter final : public CrashReporter {
public:
    Journal journal{"crashes"};
    /// Either fault loses the reports.
    Fault fault = Fault::None;

    JournalCrashReporter();
    ~JournalCrashReporter() override;

    void Configure(CrashReportSettings settings) override;

private:
    void OnConsoleLine(console::Level level, std::string_view line);

    std::mutex mutex_;
    CrashReportSettings settings_;
    console::Sink nextSink_;
};

}  // namespace platform::standins
