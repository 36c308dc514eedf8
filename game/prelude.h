#pragma once

#include "sdk/base/qk_log.h"
#include "sdk/base/qk_prefs.h"

/// The game. It speaks the engine's names, and the SDK's log and store, without a prefix.
namespace game {
using namespace platform;
using QK::kLog;
namespace QKLog = QK::QKLog;
namespace QKPrefs = QK::QKPrefs;
}  // namespace game
