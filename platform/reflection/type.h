#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/base/json.h"
#include "platform/base/subscription.h"
#include "platform/reflection/marker.h"
#include "platform/reflection/value.h"

namespace platform {

class ReadContext;
class Type;

/// Declare `static void Describe(TypeBuilder<Class>& type);` in a class to give it a descriptor.
/// Defining that function takes reflect.h.
template <class T>
class TypeBuilder;

/// Descriptors refer to one another through functions, so that they may do so in circles.
using TypeGetter = const Type& (*)();

/// Maps an object of a tree being cloned to its copy; any other object maps to itself.
using ObjectMap = std::function<Object*(Object*)>;

/// The C++ name of a type with dots for "::". The engine's own namespace is left out.
std::string DottedName(const std::type_info& type);

/// What members, methods and events have in common.
struct Declaration : Marked {
    std::string name;
    bool isPublic = true;
};

/// A field or a property.
struct Member : Declaration {
    enum class Kind { Field, Property };

    /// What can be done with a value of the member's type, given its address.
    struct Operations {
        Value (*box)(const void* value);
        void (*unbox)(void* value, const Value& boxed);
        Json (*write)(const void* value);
        void (*read)(void* value, const Json& json, const ReadContext& context);
        void (*copy)(void* value, const void* source, const ObjectMap& map);
    };

    Value Get(const Object& object) const;
    /// Throws `std::invalid_argument` for a value of another type or a member that cannot be written.
    void Set(Object& object, const Value& value) const;
    void Read(Object& object, const Json& json, const ReadContext& context) const;
    bool IsWritable() const { return modify != nullptr; }

    /// For a `Handle` or `shared_ptr` member, the type pointed at.
    const Type& DeclaredType() const { return declaredType(); }

    Kind kind = Kind::Field;
    TypeGetter declaredType = nullptr;
    const Operations* operations = nullptr;

    // `self` is the address of the `Object` within an object, or the address of a plain record.
    std::function<void(const void* self, const std::function<void(const void* value)>& use)> inspect;
    std::function<void(void* self, const std::function<void(void* value)>& change)> modify;
};

struct Method : Declaration {
    /// Throws `std::invalid_argument` unless the arguments fit the parameters.
    void Invoke(Object& object, std::span<const Value> arguments = {}) const;

    std::vector<TypeGetter> parameters;
    std::function<void(Object&, std::span<const Value>)> call;
};

struct EventInfo : Declaration {
    using Listener = std::function<void(std::span<const Value>)>;

    /// Calls `method` of `target` whenever `source` raises the event, while `target` lives. The method takes
    /// the event's arguments or fewer; otherwise this throws `std::invalid_argument`.
    Subscription Connect(Object& source, Object& target, const Method& method) const;

    std::vector<TypeGetter> parameters;
    std::function<Subscription(Object& source, Listener)> subscribe;
};

/// The descriptor of a type. Descriptors live for the whole process and may be read from any thread.
class Type : public Marked {
public:
    /// By full name, or by short name when only one type, or one of the engine's, has it.
    /// Knows the classes given to `REFLECT`.
    static const Type* Find(std::string_view name);
    static const Type& Of(const Object& object);

    /// The dotted name, such as "KDX.Core.Log".
    const std::string& FullName() const { return fullName_; }
    std::string_view ShortName() const;

    /// The base class and the interfaces, as described.
    std::vector<const Type*> Bases() const;

    /// Whether this is `other`, derives from it or implements it.
    bool IsA(const Type& other) const;
    bool IsInstance(const Object& object) const { return isInstance_ && isInstance_(object); }

    /// Default-constructs an object. Throws `std::logic_error` for a type that cannot be made so.
    std::unique_ptr<Object> Create() const;

    const std::deque<Member>& DeclaredMembers() const { return members_; }
    /// Inherited members first, each class's in declaration order.
    std::vector<const Member*> Members() const;
    /// The class's own first, then the inherited ones that they do not hide by name.
    std::vector<const Method*> Methods() const;
    std::vector<const EventInfo*> Events() const;

    const Member* FindMember(std::string_view name) const;
    const Method* FindMethod(std::string_view name) const;
    const EventInfo* FindEvent(std::string_view name) const;

    /// A named text that the class itself declares.
    std::optional<std::string> StaticText(std::string_view name) const;

    // The codecs' way into described classes; `self` is as for `Member`.
    Json WriteMembers(const void* self) const;
    void ReadMembers(void* self, const Json& json, const ReadContext& context) const;
    void CopyMembers(void* self, const void* source, const ObjectMap& map) const;

    /// Registers a type once, letting `describe` fill it in. Use `TypeOf` instead.
    static const Type& Register(const std::type_info& id, void (*describe)(Type&));

private:
    template <class T>
    friend class TypeBuilder;

    struct Base {
        const Type* type;
        void* (*upcast)(void* self);
    };

    void AddBase(Base base);
    void ForEachMember(void* self, const std::function<void(const Member&, void* self)>& visit) const;
    template <class D>
    const D* FindDeclaration(std::deque<D> Type::* list, std::string_view name) const;
    template <class D>
    void CollectUnhidden(std::deque<D> Type::* list, std::vector<const D*>& found) const;

    std::string fullName_;
    std::vector<Base> bases_;
    std::unique_ptr<Object> (*create_)() = nullptr;
    bool (*isInstance_)(const Object&) = nullptr;
    std::deque<Member> members_;
    std::deque<Method> methods_;
    std::deque<EventInfo> events_;
    std::map<std::string, std::string, std::less<>> staticTexts_;
};

/// The descriptor of a static type. A class without a `Describe` of its own gets one that has its C++ name,
/// a factory and what it inherits. Defined in reflect.h.
template <class T>
const Type& TypeOf();

}  // namespace platform
