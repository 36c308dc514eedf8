#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/math.h"
#include "platform/reflection/read_context.h"
#include "platform/reflection/type.h"

/// How each type of member goes to JSON and back, and how it is cloned.
///
/// | type                       | JSON                                                                 |
/// |----------------------------|----------------------------------------------------------------------|
/// | flags, numbers, texts      | themselves                                                           |
/// | enumerations               | the number; templates may use the names that `EnumNames(E)` returns  |
/// | `Vec2`, `Vec3`, `Vec4`     | an array, or one number for all axes                                 |
/// | `Rect`, `Color`            | [x, y, width, height]; "#RRGGBB" or "#RRGGBBAA"                      |
/// | optional, vector, array    | null or the value; arrays                                            |
/// | map                        | an object; integer keys are decimal texts                            |
/// | described class            | an object of its members, also behind a `shared_ptr`                 |
/// | `Handle<T>`                | the path of a node (templates only)                                  |
/// | `shared_ptr<const T>`      | the path of an asset (templates only)                                |
///
/// Another type joins in with free `ReadJson(T&, const Json&)` and `Json WriteJson(const T&)` beside it.
namespace platform::codec {

std::int64_t ReadInteger(const Json& json, std::int64_t min, std::int64_t max);
double ReadReal(const Json& json);
Json WriteFloat(float value);
/// Fills `values` from an array of at least `required` numbers, or from a single number.
void ReadFloats(const Json& json, std::span<float> values, std::size_t required);
Json WriteFloats(std::span<const float> values);
const std::string& ReadText(const Json& json);
Color ReadColor(const Json& json);
std::int64_t ReadEnumName(const Json& json, std::span<const std::string_view> names);
Json ParseKey(const std::string& key);
Value BoxJson(const Json& json);
Json WriteBoxed(const Value& value);
[[noreturn]] void ThrowNoJsonForm(const std::type_info& type);

template <class T>
concept Described = std::derived_from<T, Object> || requires { &T::Describe; };

template <class T>
concept Vector = std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Vec4>;

template <class T>
concept Map = requires { typename T::mapped_type; };

template <class T>
concept FixedArray = requires(T array) {
    std::tuple_size<T>::value;
    array.data();
};

template <class T>
concept List = kIsInstanceOf<T, std::vector> || FixedArray<T>;

/// The address that descriptors take as `self`.
template <class T>
void* SelfOf(const T& value) {
    if constexpr (std::derived_from<T, Object>) {
        return const_cast<Object*>(static_cast<const Object*>(&value));
    } else {
        return const_cast<T*>(&value);
    }
}

template <class T>
const Type& RuntimeTypeOf(const T& value) {
    const Type& staticType = TypeOf<T>();
    if constexpr (std::derived_from<T, Object>) return value.GetType();
    return staticType;
}

template <class T>
void Read(T& value, const Json& json, const ReadContext& context);

template <class T>
void ReadList(T& list, const Json& json, const ReadContext& context) {
    ExpectJson(json.is_array(), json, "an array");
    if constexpr (FixedArray<T>) {
        ExpectJson(json.size() == list.size(), json, "an array of another length");
        for (std::size_t i = 0; i < list.size(); ++i) Read(list[i], json[i], context);
    } else {
        list.clear();
        for (const Json& entry : json) {
            typename T::value_type item{};
            Read(item, entry, context);
            list.push_back(std::move(item));
        }
    }
}

template <class T>
void ReadMap(T& map, const Json& json, const ReadContext& context) {
    ExpectJson(json.is_object(), json, "an object");
    map.clear();
    for (const auto& [text, entry] : json.items()) {
        typename T::key_type key{};
        Read(key, std::same_as<decltype(key), std::string> ? Json(text) : ParseKey(text), context);
        Read(map[key], entry, context);
    }
}

template <class T>
void ReadShared(std::shared_ptr<T>& pointer, const Json& json, const ReadContext& context) {
    if (json.is_null()) {
        pointer.reset();
    } else if constexpr (std::is_const_v<T>) {
        pointer = std::static_pointer_cast<T>(context.LoadAsset(ReadText(json), typeid(T)));
    } else {
        // An object that is there already may be of a derived class, or have been set up by a factory.
        if constexpr (std::default_initializable<T>) {
            if (!pointer) pointer = std::make_shared<T>();
        }
        if (!pointer) ThrowNoJsonForm(typeid(T));
        Read(*pointer, json, context);
    }
}

/// Throws a `JsonError` for JSON of the wrong shape. Members that the JSON leaves out keep their values.
template <class T>
void Read(T& value, const Json& json, const ReadContext& context) {
    if constexpr (requires { ReadJson(value, json); }) {
        ReadJson(value, json);
    } else if constexpr (std::same_as<T, Json>) {
        value = json;
    } else if constexpr (std::same_as<T, Value>) {
        value = BoxJson(json);
    } else if constexpr (std::same_as<T, bool>) {
        ExpectJson(json.is_boolean(), json, "true or false");
        value = json.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        constexpr auto kMax = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
        value = static_cast<T>(ReadInteger(json, std::numeric_limits<T>::min(), kMax));
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(ReadReal(json));
    } else if constexpr (std::is_enum_v<T>) {
        std::vector<std::string_view> names;
        if constexpr (requires { EnumNames(value); }) names = EnumNames(value);
        value = static_cast<T>(ReadEnumName(json, names));
    } else if constexpr (std::same_as<T, std::string>) {
        value = json.is_null() ? std::string() : ReadText(json);
    } else if constexpr (Vector<T>) {
        ReadFloats(json, {&value[0], T::length()}, std::same_as<T, Vec4> ? 4 : 2);
    } else if constexpr (std::same_as<T, Rect>) {
        Vec4 parts{};
        Read(parts, json, context);
        value = {parts.x, parts.y, parts.z, parts.w};
    } else if constexpr (std::same_as<T, Color>) {
        value = ReadColor(json);
    } else if constexpr (kIsInstanceOf<T, std::optional>) {
        value.reset();
        if (!json.is_null()) Read(value.emplace(), json, context);
    } else if constexpr (kIsInstanceOf<T, Handle>) {
        using Target = std::remove_reference_t<decltype(*value)>;
        value = json.is_null() ? nullptr : dynamic_cast<Target*>(&context.FindObject(ReadText(json), TypeOf<Target>()));
    } else if constexpr (kIsInstanceOf<T, std::shared_ptr>) {
        ReadShared(value, json, context);
    } else if constexpr (Described<T>) {
        RuntimeTypeOf(value).ReadMembers(SelfOf(value), json, context);
    } else if constexpr (List<T>) {
        ReadList(value, json, context);
    } else if constexpr (Map<T>) {
        ReadMap(value, json, context);
    } else {
        ThrowNoJsonForm(typeid(T));
    }
}

template <class T>
Json Write(const T& value) {
    if constexpr (requires { WriteJson(value); }) {
        return WriteJson(value);
    } else if constexpr (std::same_as<T, Value>) {
        return WriteBoxed(value);
    } else if constexpr (std::same_as<T, float>) {
        return WriteFloat(value);
    } else if constexpr (std::same_as<T, Json> || std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<std::int64_t>(value));
    } else if constexpr (Vector<T>) {
        return WriteFloats({&value[0], T::length()});
    } else if constexpr (std::same_as<T, Rect>) {
        return Write(Vec4(value.Min(), value.Size()));
    } else if constexpr (std::same_as<T, Color>) {
        return Json(value.ToString());
    } else if constexpr (kIsInstanceOf<T, std::optional> || kIsInstanceOf<T, std::shared_ptr>) {
        return value ? Write(*value) : Json();
    } else if constexpr (Described<T>) {
        return RuntimeTypeOf(value).WriteMembers(SelfOf(value));
    } else if constexpr (List<T>) {
        Json json = Json::array();
        for (const typename T::value_type& item : value) json.push_back(Write(item));
        return json;
    } else if constexpr (Map<T>) {
        Json json = Json::object();
        for (const auto& [key, item] : value) json[Value(key).ToString()] = Write(item);
        return json;
    } else {
        ThrowNoJsonForm(typeid(T));
    }
}

/// Points the handles inside `value` at the clones of their targets.
template <class T>
void Remap(T& value, const ObjectMap& map) {
    if constexpr (kIsInstanceOf<T, Handle>) {
        if (value) value = dynamic_cast<decltype(value.Get())>(map(value.Get()));
    } else if constexpr (kIsInstanceOf<T, std::optional>) {
        if (value) Remap(*value, map);
    } else if constexpr (Described<T>) {
        RuntimeTypeOf(value).CopyMembers(SelfOf(value), SelfOf(value), map);
    } else if constexpr (List<T> && !std::same_as<T, std::vector<bool>>) {
        for (auto& item : value) Remap(item, map);
    } else if constexpr (Map<T>) {
        for (auto& entry : value) Remap(entry.second, map);
    }
}

template <class T>
inline constexpr Member::Operations kOperations{
    .box = [](const void* value) { return Value(*static_cast<const T*>(value)); },
    .unbox = [](void* value, const Value& boxed) { *static_cast<T*>(value) = boxed.As<T>(); },
    .write = [](const void* value) { return Write(*static_cast<const T*>(value)); },
    .read = [](void* value, const Json& json,
               const ReadContext& context) { Read(*static_cast<T*>(value), json, context); },
    .copy =
        [](void* value, const void* source, const ObjectMap& map) {
            T& copy = *static_cast<T*>(value);
            if (value != source) copy = *static_cast<const T*>(source);
            Remap(copy, map);
        },
};

}  // namespace platform::codec
