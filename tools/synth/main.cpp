// Turns one recipe into one sound file; see assets/sounds/README.md.

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include <fmt/format.h>

#include "tools/synth/mastering.h"
#include "tools/synth/performance.h"
#include "tools/synth/wav.h"

namespace {

synth::Signal Synthesise(const std::filesystem::path& recipeFile, const synth::Instruments& instruments) {
    // This stays outside the try block because ReadRecipe already names the file in its errors.
    // Perform and Master know no file, so their errors get the name below.
    const synth::Recipe recipe = synth::ReadRecipe(recipeFile);
    try {
        synth::Signal signal = synth::Perform(recipe, instruments);
        synth::Master(recipe, signal);
        return signal;
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", recipeFile.string(), error.what()));
    }
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 4) throw std::runtime_error("usage: synth INSTRUMENTS RECIPE WAV");
    // The sound is complete before WriteWav opens its file, so a recipe that fails leaves an
    // earlier WAV as it was.
    synth::WriteWav(argv[3], Synthesise(argv[2], synth::ReadInstruments(argv[1])));
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
