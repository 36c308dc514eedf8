#pragma once

#include <filesystem>

#include "tools/synth/signal.h"

namespace synth {

/// Writes 16-bit stereo PCM. The signal must stay within full scale.
void WriteWav(const std::filesystem::path& file, const Signal& signal);

}  // namespace synth
