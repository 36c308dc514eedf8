#pragma once

#include <string>
#include <string_view>

#include "platform/text/format.h"
#include "sdk/prelude.h"

/// The log of the SDK and the game: a line is the local time, a tag and the message. Any thread may write.
namespace QK::QKLog {

inline constexpr std::string_view TAG = "[QK]";
inline constexpr std::string_view TAG_INTEGRATION = "[QK.Integration]";

// The bits of the mask. A run starts with all four.
inline constexpr int Enable_None = 0;
inline constexpr int Enable_Debug = 1;
inline constexpr int Enable_Info = 2;
inline constexpr int Enable_Warning = 4;
inline constexpr int Enable_Error = 8;

/// Whether every bit of `permission` is in the mask.
bool IsAllow(int permission);

/// Sets the mask. `Enable_None` silences the whole console, not only this log.
void SetLogType(int logType);

/// The whole line for a message.
std::string Format(std::string_view tag, std::string_view text);

void Debug(std::string_view module, std::string_view text);
void Info(std::string_view module, std::string_view text);
void Warning(std::string_view module, std::string_view text);
void Error(std::string_view module, std::string_view text);

inline void Debug(std::string_view text) {
    Debug(TAG, text);
}

inline void Info(std::string_view text) {
    Info(TAG, text);
}

inline void Warning(std::string_view text) {
    Warning(TAG, text);
}

inline void Error(std::string_view text) {
    Error(TAG, text);
}

/// A step of the start-up.
inline void IntegrationLog(std::string_view text) {
    Info(TAG_INTEGRATION, text);
}

/// Lines under one tag, from the patterns of `platform::Format`. A line that the mask drops is never built.
class Channel {
public:
    constexpr explicit Channel(std::string_view tag) : tag_(tag) {}

    void Debug(std::string_view pattern, const auto&... arguments) const {
        if (IsAllow(Enable_Debug)) QKLog::Debug(tag_, platform::Format(pattern, arguments...));
    }

    void Info(std::string_view pattern, const auto&... arguments) const {
        if (IsAllow(Enable_Info)) QKLog::Info(tag_, platform::Format(pattern, arguments...));
    }

    void Warning(std::string_view pattern, const auto&... arguments) const {
        if (IsAllow(Enable_Warning)) QKLog::Warning(tag_, platform::Format(pattern, arguments...));
    }

    void Error(std::string_view pattern, const auto&... arguments) const {
        if (IsAllow(Enable_Error)) QKLog::Error(tag_, platform::Format(pattern, arguments...));
    }

private:
    std::string_view tag_;
};

}  // namespace QK::QKLog

namespace QK {

/// The cheap way to write a line with values in it: `kLog.Debug("score:{0}, won:{1}", score, won)`.
inline constexpr QKLog::Channel kLog(QKLog::TAG);
inline constexpr QKLog::Channel kIntegrationLog(QKLog::TAG_INTEGRATION);

}  // namespace QK
