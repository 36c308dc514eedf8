/*
 * Answers the questions a boxed value can be asked at run time: whether it is none, whether two
 * boxes are the same, its text, and its number. The templates in the header build on the typed
 * lookups here, which signal a mismatch with null, while the numeric conversions throw.
 */
#include "platform/reflection/value.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/reflection/type.h"

namespace platform {

bool Value::IsNone() const {
    return std::holds_alternative<std::monostate>(box_) || (std::holds_alternative<ObjectBox>(box_) && !GetObject());
}

bool Value::IsSame(const Value& other) const {
    // None must be settled first: past this point a null object can only mean that the box holds
    // something else.
    if (IsNone() || other.IsNone()) return IsNone() && other.IsNone();
    if (GetObject()) return GetObject() == other.GetObject();

    const auto* const mine = std::get_if<DataBox>(&box_);
    const auto* const theirs = std::get_if<DataBox>(&other.box_);
    // Compares addresses: copies of a box share one allocation, while two boxes made from equal
    // strings differ.
    return mine && theirs && mine->data == theirs->data;
}

std::string Value::ToString() const {
    if (const auto* flag = std::get_if<bool>(&box_)) return *flag ? "True" : "False";
    if (const auto* number = std::get_if<std::int64_t>(&box_)) return fmt::to_string(*number);
    if (const auto* number = std::get_if<float>(&box_)) return fmt::to_string(*number);
    if (const auto* number = std::get_if<double>(&box_)) return fmt::to_string(*number);
    if (const auto* box = std::get_if<DataBox>(&box_)) {
        return box->toString ? box->toString(box->data.get()) : DottedName(*box->type);
    }
    return GetObject() ? GetObject()->ToString() : "";
}

Object* Value::GetObject() const {
    const auto* const box = std::get_if<ObjectBox>(&box_);
    return box ? box->object.Get() : nullptr;
}

const Value::DataBox* Value::GetData(const std::type_info& type) const {
    const auto* const box = std::get_if<DataBox>(&box_);
    // The type must match exactly; a base class of the boxed type finds nothing.
    return box && *box->type == type ? box : nullptr;
}

std::int64_t Value::AsInteger() const {
    // Returned directly, since a double cannot hold every integer beyond 2^53. Reals round half
    // away from zero: 2.5 gives 3.
    if (const auto* number = std::get_if<std::int64_t>(&box_)) return *number;
    return std::llround(AsReal());
}

double Value::AsReal() const {
    if (const auto* number = std::get_if<std::int64_t>(&box_)) return static_cast<double>(*number);
    if (const auto* number = std::get_if<float>(&box_)) return *number;
    if (const auto* number = std::get_if<double>(&box_)) return *number;
    // Flags end up here too, so `true` does not read as 1.
    ThrowNotA(typeid(double));
}

void Value::ThrowNotA(const std::type_info& wanted) const {
    throw std::invalid_argument(fmt::format("the value \"{}\" is not a {}", ToString(), DottedName(wanted)));
}

}  // namespace platform
