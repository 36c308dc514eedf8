/*
 * Turns JSON into records through the library's generated conversions, and note names into
 * semitones. A missing key keeps its member's default, while an unknown one is an error.
 */
#include "tools/synth/recipe.h"

#include <fstream>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace synth {

// A new member must be listed here too, or its key is rejected as unknown. The macros have to
// stand in the namespace of their types to be found.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Layer, hertz, q, grain, glide, delay, attack, decay, gain)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Phrase, play, notes, count, at, every, pitch, gain, fade, looseness)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Recipe, about, length, loudness, room, phrases)

namespace {

template <typename Record>
Record Read(const std::filesystem::path& file) try {
    const auto written = nlohmann::json::parse(std::ifstream(file));
    auto record = written.get<Record>();

    // Whatever is lost on the way back to JSON was not understood.
    for (const auto& change : nlohmann::json::diff(written, record)) {
        if (change["op"] == "remove") throw std::runtime_error("unknown key " + change["path"].dump());
    }
    return record;
} catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
}

}  // namespace

Instruments ReadInstruments(const std::filesystem::path& file) {
    return Read<Instruments>(file);
}

Recipe ReadRecipe(const std::filesystem::path& file) {
    return Read<Recipe>(file);
}

int Semitones(const std::string& note) {
    // A letter's index is its semitone above C; the spaces stand for the black keys.
    constexpr std::string_view kKeyboard = "C D EF G A B";
    const bool sharp = note.size() == 3 && note[1] == '#';
    if (note.size() != (sharp ? 3 : 2) || note[0] < 'A' || note[0] > 'G' || note.back() < '0' || note.back() > '9') {
        throw std::runtime_error(fmt::format("\"{}\" is not a note", note));
    }
    // "F#6" gives 5 + 1 + 12 = 18, and "A4" gives 9 - 12 = -3.
    return static_cast<int>(kKeyboard.find(note[0])) + (sharp ? 1 : 0) + 12 * (note.back() - '5');
}

}  // namespace synth
