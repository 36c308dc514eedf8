#pragma once

#include <array>
#include <string>
#include <utility>

#include "platform/base/event.h"
#include "platform/reflection/codec.h"
#include "platform/reflection/type.h"

/// Opens the definition of a class's `Describe` function and makes the class known by name, so that
/// templates can use it. Write it in the class's own namespace:
///
///     REFLECT(Lamp) {
///         type.Base<Component>();
///         type.Field("color", &Lamp::color_);
///         type.Method("Toggle", &Lamp::Toggle);
///     }
#define REFLECT(Class)                                                                            \
    [[maybe_unused]] static const ::platform::Type& kTypeOf##Class = ::platform::TypeOf<Class>(); \
    void Class::Describe(::platform::TypeBuilder<Class>& type)

namespace platform {

/// Chains further notes onto a member, method or event just declared.
class DeclarationBuilder {
public:
    explicit DeclarationBuilder(Declaration& declaration) : declaration_(declaration) {}

    /// Declarations are public unless said otherwise, whatever their access in C++.
    DeclarationBuilder& Private() {
        declaration_.isPublic = false;
        return *this;
    }

    template <class M, class... Args>
    DeclarationBuilder& Mark(Args&&... arguments) {
        declaration_.AddMarker(std::make_shared<M>(std::forward<Args>(arguments)...));
        return *this;
    }

private:
    Declaration& declaration_;
};

/// What a class's `Describe` fills in. Describe members in the order of their declaration.
template <class T>
class TypeBuilder {
public:
    /// Replaces the dotted C++ name.
    void Name(std::string fullName) { type_.fullName_ = std::move(fullName); }

    /// The base class and the interfaces.
    template <class... Bases>
    void Base() {
        (type_.AddBase({&TypeOf<Bases>(), &Upcast<Bases>}), ...);
    }

    template <class M, class... Args>
    void Mark(Args&&... arguments) {
        type_.AddMarker(std::make_shared<M>(std::forward<Args>(arguments)...));
    }

    void StaticText(const std::string& name, std::string text) { type_.staticTexts_[name] = std::move(text); }

    template <class V, class Owner>
    DeclarationBuilder Field(std::string name, V Owner::* field) {
        Member& member = AddMember<V>(std::move(name), Member::Kind::Field);
        member.inspect = [field](const void* self, const auto& use) { use(&(Self(self).*field)); };
        member.modify = [field](void* self, const auto& change) { change(&(Self(self).*field)); };
        return DeclarationBuilder(member);
    }

    /// `get` and `set` are methods, or functions that take the object first. Without `set` it is read-only.
    template <class Getter, class Setter = std::nullptr_t>
    DeclarationBuilder Property(std::string name, Getter get, Setter set = nullptr) {
        using V = Storable<std::invoke_result_t<Getter, T&>>;
        Member& member = AddMember<V>(std::move(name), Member::Kind::Property);
        member.inspect = [get](const void* self, const auto& use) {
            const V value = std::invoke(get, Self(self));
            use(&value);
        };
        if constexpr (!std::is_null_pointer_v<Setter>) {
            member.modify = [get, set](void* self, const auto& change) {
                V value = std::invoke(get, Self(self));
                change(&value);
                std::invoke(set, Self(self), std::move(value));
            };
        }
        return DeclarationBuilder(member);
    }

    /// A method's result is dropped.
    template <class Result, class Owner, class... Args>
    DeclarationBuilder Method(std::string name, Result (Owner::*method)(Args...)) {
        return AddMethod<Args...>(std::move(name), method);
    }

    template <class Result, class Owner, class... Args>
    DeclarationBuilder Method(std::string name, Result (Owner::*method)(Args...) const) {
        return AddMethod<Args...>(std::move(name), method);
    }

    template <class Owner, class... Args>
    DeclarationBuilder Event(std::string name, platform::Event<Args...> Owner::* event) {
        EventInfo& info = type_.events_.emplace_back();
        info.name = std::move(name);
        info.parameters = {DeclaredType<Args>()...};
        info.subscribe = [event](Object& source, EventInfo::Listener listener) {
            return (Self(&source).*event).Subscribe([listener = std::move(listener)](Args... arguments) {
                listener(std::array<Value, sizeof...(Args)>{Box<Args>(arguments)...});
            });
        };
        return DeclarationBuilder(info);
    }

    /// Fills in the descriptor of `T`. Use `TypeOf` instead.
    static void Build(Type& type) {
        TypeBuilder builder(type);
        if constexpr (std::derived_from<T, Object>) {
            type.isInstance_ = [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; };
            if constexpr (std::default_initializable<T>) {
                type.create_ = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
            }
        }
        if constexpr (requires { T::Describe(builder); }) {
            T::Describe(builder);
        } else if constexpr (requires { builder.InheritFrom(&T::Describe); }) {
            builder.InheritFrom(&T::Describe);
        }
    }

private:
    explicit TypeBuilder(Type& type) : type_(type) {}

    template <class V>
    static constexpr bool kIsObject = std::derived_from<std::remove_cvref_t<V>, Object>;

    /// A getter's result as it can be kept: a plain pointer to an object becomes a handle.
    template <class V, class Plain = std::remove_cvref_t<V>>
    using Storable = std::conditional_t<std::convertible_to<Plain, Object*> && std::is_pointer_v<Plain>,
                                        Handle<std::remove_pointer_t<Plain>>, Plain>;

    template <class Ancestor>
    void InheritFrom(void (*)(TypeBuilder<Ancestor>&)) {
        Base<Ancestor>();
    }

    static T& Self(const void* self) {
        if constexpr (kIsObject<T>) {
            return dynamic_cast<T&>(*static_cast<Object*>(const_cast<void*>(self)));
        } else {
            return *static_cast<T*>(const_cast<void*>(self));
        }
    }

    template <class Ancestor>
    static void* Upcast(void* self) {
        static_assert(std::derived_from<T, Ancestor> && kIsObject<T> == kIsObject<Ancestor>);
        if constexpr (kIsObject<T>) {
            return self;
        } else {
            return static_cast<Ancestor*>(static_cast<T*>(self));
        }
    }

    template <class V>
    static TypeGetter DeclaredType() {
        using Plain = std::remove_cvref_t<V>;
        if constexpr (std::is_pointer_v<Plain> || kIsInstanceOf<Plain, Handle> ||
                      kIsInstanceOf<Plain, std::shared_ptr>) {
            return &TypeOf<std::remove_cvref_t<decltype(*std::declval<Plain>())>>;
        } else {
            return &TypeOf<Plain>;
        }
    }

    // An object passed by reference travels as a handle; everything else travels as a copy.
    template <class Arg>
    static Value Box(const std::remove_reference_t<Arg>& argument) {
        if constexpr (kIsObject<Arg>) {
            return const_cast<std::remove_cvref_t<Arg>*>(&argument);
        } else {
            return argument;
        }
    }

    template <class Arg>
    static decltype(auto) Unbox(const Value& argument) {
        if constexpr (kIsObject<Arg>) {
            return *argument.As<Handle<std::remove_cvref_t<Arg>>>();
        } else {
            return argument.As<std::remove_cvref_t<Arg>>();
        }
    }

    template <class V>
    Member& AddMember(std::string name, Member::Kind kind) {
        Member& member = type_.members_.emplace_back();
        member.name = std::move(name);
        member.kind = kind;
        member.declaredType = DeclaredType<V>();
        member.operations = &codec::kOperations<V>;
        return member;
    }

    template <class... Args, class Pointer>
    DeclarationBuilder AddMethod(std::string name, Pointer pointer) {
        platform::Method& method = type_.methods_.emplace_back();
        method.name = std::move(name);
        method.parameters = {DeclaredType<Args>()...};
        method.call = [pointer](Object& object, [[maybe_unused]] std::span<const Value> arguments) {
            [&]<std::size_t... I>(std::index_sequence<I...>) {
                static_cast<void>((Self(&object).*pointer)(Unbox<Args>(arguments[I])...));
            }(std::index_sequence_for<Args...>());
        };
        return DeclarationBuilder(method);
    }

    Type& type_;
};

template <class T>
const Type& TypeOf() {
    static const Type& type = Type::Register(typeid(T), &TypeBuilder<T>::Build);
    return type;
}

/// The JSON of any value that codec.h knows; an object is written by its run-time class.
template <class T>
Json ToJson(const T& value) {
    return codec::Write(value);
}

/// Reads a stored record over `value`. Throws a `JsonError`, perhaps half way, for JSON of another shape.
template <class T>
void FromJson(const Json& json, T& value) {
    codec::Read(value, json, ReadContext());
}

}  // namespace platform
