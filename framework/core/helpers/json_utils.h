#pragma once

#include <string>
#include <string_view>

#include "framework/prelude.h"
#include "platform/reflection/json_text.h"
#include "platform/reflection/reflect.h"
#include "platform/text/digest.h"

/// Compact JSON of whatever the engine's codecs know. Reading is strict: malformed text, text nested deeper than a
/// stored record may be, a value of the wrong shape and a member that the class does not have all throw.
namespace KDX::JsonUtils {

namespace detail {

struct StrictContext : ReadContext {
    bool RefusesUnknownMembers() const override { return true; }
};

}  // namespace detail

/// Throws a `FormatError` for a text that is not Base64.
std::string FromBase64(std::string_view base64);

/// An object is written by its run-time class.
template <class T>
std::string Serialize(const T& value) {
    return ToJson(value).dump();
}

/// Reads over an object that exists already. After a failure it may be half changed.
template <class T>
void Populate(T& target, const Json& json) {
    codec::Read(target, json, detail::StrictContext());
}

/// An empty text gives the default value. Ask for an optional or a `shared_ptr` to accept "null".
template <class T>
T Deserialize(std::string_view text) {
    T value{};
    if (!text.empty()) Populate(value, ParseJson(text));
    return value;
}

// Texts are UTF-8 throughout, so these two only say what the caller means.

template <class T>
std::string SerializeToUTF8Bytes(const T& value) {
    return Serialize(value);
}

template <class T>
T DeserializeFromUTF8Bytes(std::string_view utf8) {
    return Deserialize<T>(utf8);
}

template <class T>
std::string SerializeToBase64(const T& value) {
    return EncodeBase64(Serialize(value));
}

template <class T>
T DeserializeFromBase64(std::string_view base64) {
    return Deserialize<T>(FromBase64(base64));
}

}  // namespace KDX::JsonUtils
