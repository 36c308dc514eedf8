#pragma once

#include <cstdint>

#include "framework/core/helpers/timer_utils.h"
#include "framework/core/log/log.h"
#include "framework/data/objects/data_base.h"
#include "platform/host/services.h"
#include "platform/time/wall_clock.h"

namespace KDX {

/// Data whose period is a fixed span, counted from its construction or its last reset.
class TimeSpanResetData : public DataBase {
public:
    bool IsReset() const override { return Clock().Now() - dayTicket_ >= TimeSpan::FromMilliseconds(TimeSpanMs()); }

    void Reset() override {
        dayTicket_ = Clock().Now();
        OnReset();
        Log::Info("周期内刷新数据({0}秒):{1}", TimeSpanMs() / kMillisecondsPerSecond, GetType().ShortName());
    }

protected:
    TimeSpanResetData() = default;

    virtual int TimeSpanMs() const { return kOneHour; }

private:
    static constexpr int kMillisecondsPerSecond = 1000;
    static constexpr int kOneHour = 3600 * kMillisecondsPerSecond;

    DateTime dayTicket_ = Clock().Now();
};

class [[deprecated("derive from DataBase and mark it with EveryHourResetAttribute")]] EveryHourResetData
    : public DataBase {
public:
    bool IsReset() const override { return !Core::TimerUtils::IsThisHour(resetTicks_); }

    void Reset() override {
        resetTicks_ = Clock().Now().Ticks();
        OnReset();
        Log::Info("新的一个时钟内:{0}", GetType().ShortName());
    }

protected:
    EveryHourResetData() = default;

    std::int64_t ResetTicks() const { return resetTicks_; }

private:
    std::int64_t resetTicks_ = Clock().Now().Ticks();
};

/// Has a period only when the derived class carries the marker.
class [[deprecated("derive from DataBase and mark it with EveryDayResetAttribute")]] EveyDayResetData
    : public DataBase {
protected:
    EveyDayResetData() = default;
};

}  // namespace KDX
