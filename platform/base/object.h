#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class Type;

/// The root of everything that can be held by a `Handle` or asked for its `Type`.
/// Interfaces derive from it virtually, so that a handle can point at an interface.
class Object {
public:
    Object();
    /// A copy is another object: it has its own id, and handles to the original do not see it.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Object() = default;

    /// The descriptor of the object's run-time class. Meaningless inside constructors and destructors.
    const Type& GetType() const;

    /// Never reused within a process.
    std::uint64_t InstanceId() const { return id_; }

    /// The text form; by default the full name of the type.
    virtual std::string ToString() const;

    /// Expires when the object is destroyed.
    std::weak_ptr<const void> Lifetime() const { return lifetime_; }

protected:
    /// Makes every handle read as null now, ahead of the destructor.
    void ExpireHandles() { lifetime_.reset(); }

private:
    std::uint64_t id_;
    std::shared_ptr<const void> lifetime_;
};

}  // namespace platform
