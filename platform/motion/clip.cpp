/*
 * Reads clips from JSON and works out a track's value at a given time. The constructor has Read
 * check the structure, gather tracks and calls and derive the length, and turns errors into a
 * JsonError that starts with the path. Sample relies on what ReadTrack has ensured: at least one
 * key, in the order of time.
 */
#include "platform/motion/clip.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/motion/tweens.h"
#include "platform/reflection/reflect.h"
#include "platform/resources/resources.h"

namespace platform {
namespace {

void ExpectOnlyKeys(const Json& json, std::initializer_list<std::string_view> known) {
    ExpectJson(json.is_object(), json, "an object");
    for (const auto& [key, value] : json.items()) {
        // A misspelt key is an error instead of being ignored; "//" is let through.
        if (key != "//" && std::ranges::count(known, key) == 0) throw JsonError(fmt::format("unknown \"{}\"", key));
    }
}

Clip::Track ReadTrack(const Json& json) {
    ExpectOnlyKeys(json, {"node", "property", "keys"});
    Clip::Track track{.node = json.value("node", "")};

    const std::string& property = codec::ReadText(json.at("property"));
    // The last dot splits: "a.b.c" gives component "a.b" and member "c". Without a dot, npos + 1
    // wraps to 0 and the whole text is the member.
    const std::size_t dot = property.rfind('.');
    if (dot != std::string::npos) track.component = property.substr(0, dot);
    track.member = property.substr(dot + 1);

    for (const Json& entry : json.at("keys")) {
        ExpectJson(entry.is_array() && (entry.size() == 2 || entry.size() == 3), entry, "[time, value, ease]");
        Clip::Key& key = track.keys.emplace_back(Clip::Key{entry[0].get<float>(), entry[1]});
        if (entry.size() == 3) FromJson(entry[2], key.ease);
    }
    ExpectJson(!track.keys.empty() && std::ranges::is_sorted(track.keys, {}, &Clip::Key::time), json["keys"],
               "keys in the order of time");
    return track;
}

Clip::Call ReadCall(const Json& json) {
    ExpectOnlyKeys(json, {"time", "node", "method", "args"});
    Clip::Call call{json.at("time").get<float>(), json.value("node", ""), codec::ReadText(json.at("method"))};
    if (json.contains("args")) FromJson(json["args"], call.arguments);
    return call;
}

/// A single number stands for every axis.
Json Blend(const Json& from, const Json& to, float progress) {
    if (from.is_number() && to.is_number()) return Interpolate(from.get<float>(), to.get<float>(), progress);
    if (from.is_array() || to.is_array()) {
        Json blend = Json::array();
        // From 1 to [1, 3] at 0.5 gives [1, 2]. Two arrays must be equally long, as `at` throws
        // past the end of the shorter.
        for (std::size_t i = 0; i < std::max(from.size(), to.size()); ++i) {
            blend.push_back(Blend(from.is_array() ? from.at(i) : from, to.is_array() ? to.at(i) : to, progress));
        }
        return blend;
    }
    if (from.is_string() && to.is_string()) {
        const auto fromColor = Color::Parse(codec::ReadText(from));
        const auto toColor = Color::Parse(codec::ReadText(to));
        if (fromColor && toColor) return Interpolate(*fromColor, *toColor, progress).ToString();
    }
    // What cannot be blended, such as a boolean, keeps the earlier key's value until the next key.
    return from;
}

}  // namespace

Json Clip::Track::Sample(float time) const {
    // The first key later than the time, so the divisor below is above zero. With keys at 1 and 3,
    // a time of 1.5 is 0.25 of the way, shaped by the later key's ease. Of two keys at the same
    // time, the second counts from then on.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& previous = *(next - 1);
    if (next == keys.end()) return previous.value;
    return Blend(previous.value, next->value,
                 ApplyEase(next->ease, (time - previous.time) / (next->time - previous.time)));
}

ClipPtr Clip::Load(Resources& resources, std::string_view path) {
    const auto json = resources.LoadJson(path);
    return json ? std::make_shared<Clip>(std::string(path), *json) : nullptr;
}

Clip::Clip(std::string path, const Json& json) : path_(std::move(path)) {
    try {
        Read(json);
    } catch (const std::exception& error) {
        throw JsonError(fmt::format("{}: {}", path_, error.what()));
    }
}

void Clip::Read(const Json& json) {
    ExpectOnlyKeys(json, {"length", "loop", "tracks", "events"});
    looping_ = json.value("loop", false);
    length_ = json.value("length", 0.0F);
    for (const Json& track : json.value("tracks", Json::array())) {
        // A given length of 1 with a last key at 1.5 becomes 1.5; a longer given length stands.
        length_ = std::max(length_, tracks_.emplace_back(ReadTrack(track)).keys.back().time);
    }
    for (const Json& call : json.value("events", Json::array())) {
        length_ = std::max(length_, calls_.emplace_back(ReadCall(call)).time);
    }
    // Stable, so that calls at the same time stay in the order of the file.
    std::ranges::stable_sort(calls_, {}, &Call::time);
    if (looping_ && length_ == 0) throw JsonError("a loop needs a length");
}

}  // namespace platform
