/*
 * Holds the conversions between JSON and plain values on which the templates of the header build.
 * Readers check the shape through `ExpectJson` before they take a value, so that wrong input ends
 * in an error and not in a converted value.
 */
#include "platform/reflection/codec.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace platform::codec {

// Unsigned numbers are compared as such, since 18446744073709551615 would turn into -1 as a signed
// one. That branch does not look at `min`, so the range has to include 0. A number such as 3.0 is
// no integer here.
std::int64_t ReadInteger(const Json& json, std::int64_t min, std::int64_t max) {
    const bool fits = json.is_number_unsigned() ? json.get<std::uint64_t>() <= static_cast<std::uint64_t>(max)
                                                : json.is_number_integer() && json.get<std::int64_t>() >= min &&
                                                      json.get<std::int64_t>() <= max;
    ExpectJson(fits, json, "a whole number in range");
    return json.get<std::int64_t>();
}

double ReadReal(const Json& json) {
    ExpectJson(json.is_number(), json, "a number");
    return json.get<double>();
}

Json WriteFloat(float value) {
    // By way of the shortest text, so that 0.1F is written as 0.1 and not as its exact expansion.
    const std::string text = fmt::to_string(value);
    double widened = 0;
    std::from_chars(text.data(), text.data() + text.size(), widened);
    return widened;
}

// Elements that a shorter array leaves out keep their values: [1, 2] read into a `Vec3` sets x and
// y, but not z.
void ReadFloats(const Json& json, std::span<float> values, std::size_t required) {
    if (json.is_number()) {
        std::ranges::fill(values, json.get<float>());
        return;
    }
    ExpectJson(json.is_array() && json.size() >= required && json.size() <= values.size(), json,
               fmt::format("{} numbers", values.size()));
    for (std::size_t i = 0; i < json.size(); ++i) values[i] = static_cast<float>(ReadReal(json[i]));
}

Json WriteFloats(std::span<const float> values) {
    Json json = Json::array();
    for (const float value : values) json.push_back(WriteFloat(value));
    return json;
}

// The result refers into `json` and lives no longer than it does.
const std::string& ReadText(const Json& json) {
    ExpectJson(json.is_string(), json, "a text");
    return json.get_ref<const std::string&>();
}

Color ReadColor(const Json& json) {
    const std::optional<Color> color = Color::Parse(ReadText(json));
    ExpectJson(color.has_value(), json, "a colour");
    return *color;
}

// A name stands for its position, so `names` must list the values from 0 upwards without gaps: the
// third name gives 2. A number is taken without a look at the names.
std::int64_t ReadEnumName(const Json& json, std::span<const std::string_view> names) {
    if (!json.is_string()) return ReadInteger(json, INT32_MIN, INT32_MAX);
    const auto name = std::ranges::find(names, ReadText(json));
    // Tested first, so that the message is put together only on failure.
    if (name == names.end()) ExpectJson(false, json, fmt::format("one of [{}]", fmt::join(names, ", ")));
    return name - names.begin();
}

// "12" becomes a number, while "red", which does not parse, and "true", which is no number, stay
// texts.
Json ParseKey(const std::string& key) {
    const Json number = Json::parse(key, nullptr, false);
    return number.is_number() ? number : Json(key);
}

Value BoxJson(const Json& json) {
    if (json.is_null()) return {};
    if (json.is_boolean()) return json.get<bool>();
    // Has to precede the test for any number, which integers pass too and which would make them
    // doubles.
    if (json.is_number_integer()) return json.get<std::int64_t>();
    if (json.is_number()) return json.get<double>();
    return ReadText(json);
}

Json WriteBoxed(const Value& value) {
    if (value.IsNone()) return {};
    if (value.Is<bool>()) return value.As<bool>();
    if (value.Is<std::int64_t>()) return value.As<std::int64_t>();
    if (value.Is<double>()) return value.As<double>();
    // Any other type is written as its text, which `BoxJson` reads back as a text.
    return value.ToString();
}

void ThrowNoJsonForm(const std::type_info& type) {
    throw JsonError(DottedName(type) + " has no JSON form");
}

}  // namespace platform::codec
