/*
 * Interface for setting how crashes are reported. By default nothing is collected, so reports need
 * a call of Configure that enables them.
 */
#pragma once

#include <string>

#include "platform/standins/service.h"

namespace platform::standins {

struct CrashReportSettings {
    bool reportUncaughtExceptionsAsFatal = false;
    bool collectionEnabled = false;
    std::string userId;
};

class CrashReporter {
public:
    static CrashReporter& StandIn();
    virtual ~CrashReporter() = default;

    virtual void Configure(CrashReportSettings settings) = 0;
};

}  // namespace platform::standins
