#pragma once

namespace platform {}

/// The SDK layer: ads, remote options, consent, analytics and reminders. It speaks the engine's vocabulary.
namespace QK {
using namespace platform;
}
