/*
 * Gives each object an id from an atomic counter and a lifetime token that handles watch.
 */
#include "platform/base/object.h"

#include <atomic>

#include "platform/reflection/type.h"

namespace platform {
namespace {

// Starts at 1, leaving 0 to mean no owner in events.
std::atomic<std::uint64_t> nextId{1};

}  // namespace

Object::Object() : id_(nextId++), lifetime_(std::make_shared<char>()) {}

const Type& Object::GetType() const {
    return Type::Of(*this);
}

std::string Object::ToString() const {
    return GetType().FullName();
}

}  // namespace platform
