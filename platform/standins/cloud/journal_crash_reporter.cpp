/*
 * Journals escaped exceptions by placing itself in front of the console's sink. Each line goes on
 * to the earlier sink, and those of level Exception are also written down if collection is
 * enabled.
 */
#include "platform/standins/cloud/journal_crash_reporter.h"

namespace platform::standins {

CrashReporter& CrashReporter::StandIn() {
    return PerRun<JournalCrashReporter>();
}

// The earlier sink is fetched before it is replaced; the destructor puts it back, because the new
// one holds a plain pointer to this object.
JournalCrashReporter::JournalCrashReporter() : nextSink_(console::GetSink()) {
    console::SetSink(std::bind_front(&JournalCrashReporter::OnConsoleLine, this));
}

JournalCrashReporter::~JournalCrashReporter() {
    console::SetSink(nextSink_);
}

void JournalCrashReporter::Configure(CrashReportSettings settings) {
    const std::scoped_lock lock(mutex_);
    settings_ = std::move(settings);
}

void JournalCrashReporter::OnConsoleLine(console::Level level, std::string_view line) {
    if (nextSink_) nextSink_(level, line);
    if (level != console::Level::Exception || fault != Fault::None) return;

    // Configure may run on another thread, so the settings are read under the lock.
    const std::scoped_lock lock(mutex_);
    if (!settings_.collectionEnabled) return;
    journal.Append(
        {{"exception", line}, {"fatal", settings_.reportUncaughtExceptionsAsFatal}, {"user", settings_.userId}});
}

}  // namespace platform::standins
