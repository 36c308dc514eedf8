#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>

#include "platform/base/handle.h"
#include "platform/base/traits.h"

namespace platform {

/// A boxed value of any copyable type, or none. Copies of a box are the same box.
///
/// Null pointers, null handles and empty optionals box as none. An object boxed from a pointer or handle
/// is held weakly, and the box turns into none with it; one boxed from a `shared_ptr` is kept alive.
class Value {
public:
    Value() = default;

    template <class T>
        requires(!std::same_as<T, Value>)
    Value(const T& value) {
        Assign(value);
    }

    bool IsNone() const;

    /// Numbers answer to every integer type or every floating-point type, as they were boxed.
    /// Objects answer to a pointer, `Handle` or `shared_ptr` of any of their classes.
    template <class T>
    bool Is() const;

    /// Throws `std::invalid_argument` when the box holds something else. Numbers convert to one another,
    /// and none reads as a null pointer, null handle or empty optional.
    template <class T>
    T As() const;

    /// Identity, not equality. Numbers and flags have none, so they are never the same.
    bool IsSame(const Value& other) const;

    /// "True" and "False" for flags, the shortest exact form for numbers, empty for none.
    std::string ToString() const;

private:
    struct ObjectBox {
        Handle<Object> object;
        std::shared_ptr<Object> owner;
    };
    struct DataBox {
        std::shared_ptr<const void> data;
        const std::type_info* type;
        std::string (*toString)(const void*);  // Null: the type's name stands in.
    };

    template <class T>
    void Assign(const T& value);
    template <class T>
    void AssignData(std::shared_ptr<const T> data);
    template <class T>
    T AsReference() const;

    Object* GetObject() const;
    const DataBox* GetData(const std::type_info& type) const;
    std::int64_t AsInteger() const;
    double AsReal() const;
    [[noreturn]] void ThrowNotA(const std::type_info& wanted) const;

    template <class T>
    static constexpr bool kIsReference =
        std::is_pointer_v<T> || kIsInstanceOf<T, Handle> || kIsInstanceOf<T, std::shared_ptr>;

    std::variant<std::monostate, bool, std::int64_t, float, double, ObjectBox, DataBox> box_;
};

template <class T>
void Value::Assign(const T& value) {
    if constexpr (std::is_null_pointer_v<T> || std::same_as<T, std::nullopt_t>) {
        return;
    } else if constexpr (std::same_as<T, bool> || std::same_as<T, float> || std::same_as<T, double>) {
        box_.emplace<T>(value);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        box_.emplace<std::int64_t>(static_cast<std::int64_t>(value));
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
        AssignData(std::make_shared<const std::string>(value));
    } else if constexpr (kIsInstanceOf<T, std::optional>) {
        if (value) *this = Value(*value);
    } else if constexpr (std::convertible_to<const T&, Object*>) {
        if (value) box_ = ObjectBox{static_cast<Object*>(value), nullptr};
    } else if constexpr (std::convertible_to<const T&, std::shared_ptr<Object>>) {
        if (value) box_ = ObjectBox{static_cast<Object*>(value.get()), value};
    } else if constexpr (kIsInstanceOf<T, std::shared_ptr>) {
        if (value) AssignData<std::remove_const_t<typename T::element_type>>(value);
    } else {
        AssignData(std::make_shared<const T>(value));
    }
}

template <class T>
void Value::AssignData(std::shared_ptr<const T> data) {
    DataBox box{std::move(data), &typeid(T), nullptr};
    if constexpr (std::same_as<T, std::string>) {
        box.toString = [](const void* text) { return *static_cast<const T*>(text); };
    } else if constexpr (requires(const T& value) { value.ToString(); }) {
        box.toString = [](const void* value) { return std::string(static_cast<const T*>(value)->ToString()); };
    }
    box_ = std::move(box);
}

template <class T>
T Value::AsReference() const {
    using Target = std::remove_cvref_t<decltype(*std::declval<T>())>;
    if constexpr (!std::derived_from<Target, Object>) {
        const DataBox* const box = GetData(typeid(Target));
        if (!box) return nullptr;
        if constexpr (std::is_pointer_v<T>) {
            return static_cast<T>(const_cast<void*>(box->data.get()));
        } else {
            return std::const_pointer_cast<Target>(std::static_pointer_cast<const Target>(box->data));
        }
    } else if constexpr (kIsInstanceOf<T, std::shared_ptr>) {
        return GetObject() ? std::dynamic_pointer_cast<Target>(std::get<ObjectBox>(box_).owner) : nullptr;
    } else {
        return dynamic_cast<Target*>(GetObject());
    }
}

template <class T>
bool Value::Is() const {
    if constexpr (std::same_as<T, bool>) {
        return std::holds_alternative<bool>(box_);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return std::holds_alternative<std::int64_t>(box_);
    } else if constexpr (std::is_floating_point_v<T>) {
        return std::holds_alternative<float>(box_) || std::holds_alternative<double>(box_);
    } else if constexpr (kIsReference<T>) {
        return static_cast<bool>(AsReference<T>());
    } else {
        return GetData(typeid(T)) != nullptr;
    }
}

template <class T>
T Value::As() const {
    if constexpr (std::same_as<T, Value>) {
        return *this;
    } else if constexpr (std::same_as<T, bool>) {
        if (!Is<bool>()) ThrowNotA(typeid(T));
        return std::get<bool>(box_);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return static_cast<T>(AsInteger());
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(AsReal());
    } else if constexpr (std::same_as<T, std::string_view>) {
        if (!Is<std::string>()) ThrowNotA(typeid(T));
        return *AsReference<const std::string*>();
    } else if constexpr (kIsInstanceOf<T, std::optional>) {
        return IsNone() ? T() : T(As<typename T::value_type>());
    } else if constexpr (kIsReference<T>) {
        T reference = AsReference<T>();
        if (!reference && !IsNone()) ThrowNotA(typeid(T));
        return reference;
    } else {
        const DataBox* const box = GetData(typeid(T));
        if (!box) ThrowNotA(typeid(T));
        return *static_cast<const T*>(box->data.get());
    }
}

}  // namespace platform
