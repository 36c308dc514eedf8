#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

// The members' names are the recipes' JSON keys. Times are in seconds, gains in decibels, pitches in semitones.
namespace synth {

/// A sine or a band of noise, which swells and dies away.
struct Layer {
    double hertz = 0;
    double q = 0;      ///< Above 0, the layer is noise; higher is narrower.
    double grain = 0;  ///< From 0 to 1: how much the noise crackles, as paper does.
    double glide = 0;  ///< How far the frequency moves over the layer's life.
    double delay = 0;
    double attack = 0.001;
    double decay = 0.1;  ///< The time in which it loses 60 dB.
    double gain = 0;
};

/// Tuned instruments are written at C5.
using Instrument = std::vector<Layer>;
using Instruments = std::map<std::string, Instrument>;

/// A series of strikes of one instrument.
struct Phrase {
    std::string play;
    std::vector<std::string> notes;  ///< A strike for each, such as "C5" or "F#6".
    int count = 1;                   ///< How many strikes there are when it has no notes.
    double at = 0;
    double every = 0;
    double pitch = 0;
    double gain = 0;
    double fade = 0;       ///< Added to the gain little by little, up to the last strike.
    double looseness = 0;  ///< From 0 to 1: how uneven time, gain and place are, and pitch when it has no notes.
};

struct Recipe {
    std::string about;
    double length = 0;
    double loudness = -24;  ///< The RMS level of the loudest tenth of a second.
    double room = 0;        ///< The reverberation's amplitude, against the dry sound's.
    std::vector<Phrase> phrases;
};

// Both throw an exception that names the file, also for an unknown key.
Instruments ReadInstruments(const std::filesystem::path& file);
Recipe ReadRecipe(const std::filesystem::path& file);

/// The semitones from C5 to a note such as "F#6".
int Semitones(const std::string& note);

}  // namespace synth
