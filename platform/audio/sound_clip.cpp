/*
 * Measures a WAV clip by decoding it in full and dividing its size by its data rate.
 */
#include "platform/audio/sound_clip.h"

#include <SDL_audio.h>

namespace platform {

std::optional<double> SoundClip::WavLength() const {
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 byteCount = 0;
    SDL_RWops* const file = SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()));
    if (!SDL_LoadWAV_RW(file, SDL_TRUE, &format, &samples, &byteCount)) return std::nullopt;
    SDL_FreeWAV(samples);
    // For 16-bit stereo at 44100 Hz, 176400 bytes make 1 second.
    return byteCount * 8.0 / SDL_AUDIO_BITSIZE(format.format) / format.channels / format.freq;
}

}  // namespace platform
