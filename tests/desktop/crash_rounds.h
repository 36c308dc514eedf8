#pragma once

#include <cstdint>

namespace test {

/// Kills the real program at random moments of play, and expects each next start to work and to keep what had been
/// flushed. Every other round begins one move from a daily win, so that much is being written.
void PlayCrashRounds(int rounds, std::uint32_t seed);

}  // namespace test
