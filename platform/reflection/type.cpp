/*
 * Keeps descriptors of C++ types in one registry, and uses them to read, write, copy and call
 * objects whose class the caller does not know statically. `Register` fills a descriptor by
 * running its `describe` function, `Of` finds or guesses one from an object's run-time class, and
 * `Find` goes by name; all three take the registry's lock. Walks over members visit the bases
 * first and convert the object pointer at each step, whereas lookups by name start at the class
 * itself, so that its declarations hide those of its bases.
 */
#include "platform/reflection/type.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

#include <cxxabi.h>
#include <fmt/format.h>

#include "platform/base/scene_changes.h"
#include "platform/reflection/read_context.h"
#include "platform/text/strings.h"

namespace platform {
namespace {

struct Registry {
    std::recursive_mutex mutex;  // Describing a type registers its bases.
    // By address: `type_info` compares names, which the private types of different files may share.
    std::unordered_map<const std::type_info*, Type> types;
    // The keys of both name maps are views into the types' own `fullName_`, so an entry must be
    // erased before that string changes. Several types may share a name, hence multimaps.
    std::multimap<std::string_view, const Type*> byFullName;
    std::multimap<std::string_view, const Type*> byShortName;
};

Registry& GetRegistry() {
    // Filled by static initialisers and read by static destructors, so it is made first and never destroyed.
    static auto* const registry = new Registry;
    return *registry;
}

// `Transient` wins over `Serialized`, and a read-only property is not stored whatever its markers.
// A private member needs `Serialized`.
bool IsStored(const Member& member) {
    return member.IsWritable() && !member.Has<Transient>() && (member.isPublic || member.Has<Serialized>());
}

void Modify(const Member& member, void* self, const std::function<void(void*)>& change) {
    if (!member.IsWritable()) throw std::invalid_argument(member.name + " cannot be written");
    member.modify(self, change);
    // A field bypasses whatever setter would mark a change. Clips write here every frame while they play.
    if (member.kind == Member::Kind::Field) SceneChanges::Mark();
}

// Turns any standard exception into a `JsonError` with the member's name in front. Where one
// member's reading leads to another's, the names add up to a path, such as "lamp: color: expected
// …".
void ReadMember(const Member& member, void* self, const Json& json, const ReadContext& context) {
    try {
        Modify(member, self, [&](void* value) { member.operations->read(value, json, context); });
    } catch (const std::exception& error) {
        throw JsonError(fmt::format("{}: {}", member.name, error.what()));
    }
}

}  // namespace

std::string DottedName(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence `free`. It returns null when it fails,
    // and the raw name then serves.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = Replace(demangled ? demangled.get() : type.name(), "(anonymous namespace)::", "");
    // The prefix must go before the colons turn into dots: `platform::ui::Lamp` becomes
    // `ui::Lamp`, then `ui.Lamp`.
    return Replace(Replace(name, "platform::", ""), "::", ".");
}

Value Member::Get(const Object& object) const {
    Value boxed;
    // A property's getter yields a temporary that lives only as long as this callback, so the
    // value is boxed inside it.
    inspect(&object, [&](const void* value) { boxed = operations->box(value); });
    return boxed;
}

void Member::Set(Object& object, const Value& value) const {
    Modify(*this, &object, [&](void* target) { operations->unbox(target, value); });
}

void Member::Read(Object& object, const Json& json, const ReadContext& context) const {
    ReadMember(*this, &object, json, context);
}

void Method::Invoke(Object& object, std::span<const Value> arguments) const {
    // `call` indexes the arguments by the method's parameter count without looking at the span's
    // size, so the count is settled here.
    if (arguments.size() != parameters.size()) {
        throw std::invalid_argument(
            fmt::format("{} takes {} arguments, not {}", name, parameters.size(), arguments.size()));
    }
    call(object, arguments);
}

// A method may take fewer parameters than the event passes: one with a single parameter, connected
// to an event with three, gets the first. The listener refers to `method` without owning it, so
// the descriptor must outlive the subscription.
Subscription EventInfo::Connect(Object& source, Object& target, const Method& method) const {
    if (method.parameters.size() > parameters.size()) {
        throw std::invalid_argument(fmt::format("{} does not fit the event {}", method.name, name));
    }
    return subscribe(source, [listener = Handle(&target), &method](std::span<const Value> arguments) {
        if (listener) method.Invoke(*listener, arguments.first(method.parameters.size()));
    });
}

// Describing a class calls `TypeOf` for its bases, which comes back here on the same thread with
// the lock held. References into the map survive the insertions that this causes.
const Type& Type::Register(const std::type_info& id, void (*describe)(Type&)) {
    Registry& registry = GetRegistry();
    const std::scoped_lock lock(registry.mutex);
    Type& type = registry.types[&id];
    // `Of` may have guessed a descriptor already; the real one takes its place at the same address.
    std::erase_if(registry.byFullName, [&](const auto& entry) { return entry.second == &type; });
    std::erase_if(registry.byShortName, [&](const auto& entry) { return entry.second == &type; });
    type = Type();
    type.fullName_ = DottedName(id);
    describe(type);
    // Indexing waits for `describe`, which may replace the name. Only classes derived from
    // `Object` have `isInstance_`, so other types cannot be found by name.
    if (type.isInstance_) {
        registry.byFullName.emplace(type.fullName_, &type);
        registry.byShortName.emplace(type.ShortName(), &type);
    }
    return type;
}

const Type* Type::Find(std::string_view name) {
    Registry& registry = GetRegistry();
    const std::scoped_lock lock(registry.mutex);
    // The engine's own classes keep their short names when a higher layer has a namesake.
    for (const std::string& fullName : {std::string(name), "platform." + std::string(name)}) {
        if (const auto found = registry.byFullName.find(fullName); found != registry.byFullName.end())
            return found->second;
    }
    // A short name counts only when it is unambiguous: with `ui.Lamp` and `game.Lamp` registered,
    // "Lamp" gives null.
    return registry.byShortName.count(name) == 1 ? registry.byShortName.find(name)->second : nullptr;
}

// A guessed descriptor is kept for later calls but does not enter the name maps, so `Find` does
// not return it.
const Type& Type::Of(const Object& object) {
    Registry& registry = GetRegistry();
    const std::scoped_lock lock(registry.mutex);
    const auto [entry, isNew] = registry.types.try_emplace(&typeid(object));
    Type& type = entry->second;
    if (!isNew) return type;

    // Nobody has named this class statically: its bases are the most derived known classes that it is.
    type.fullName_ = DottedName(typeid(object));
    std::vector<const Type*> known;
    for (const auto& [name, other] : registry.byFullName) {
        if (other->IsInstance(object)) known.push_back(other);
    }
    for (const Type* base : known) {
        const auto derivesFromBase = [&](const Type* other) { return other != base && other->IsA(*base); };
        // Drops each known class that another known class derives from: of A and B, where B
        // derives from A, only B becomes a base. The pointer needs no conversion, because the name
        // maps hold only `Object` classes, whose members all take the `Object` pointer.
        if (std::ranges::none_of(known, derivesFromBase)) type.AddBase({base, [](void* self) { return self; }});
    }
    return type;
}

std::string_view Type::ShortName() const {
    const std::string_view name = fullName_;
    // The search for the last dot starts at the first `<`, so dots in template arguments do not
    // count: `ui.Slot<game.Lamp>` gives `Slot<game.Lamp>`. Without a dot, `npos + 1` wraps to 0
    // and the whole name remains.
    return name.substr(name.rfind('.', name.find('<')) + 1);
}

std::vector<const Type*> Type::Bases() const {
    std::vector<const Type*> types;
    types.reserve(bases_.size());
    for (const Base& base : bases_) types.push_back(base.type);
    return types;
}

bool Type::IsA(const Type& other) const {
    return this == &other || std::ranges::any_of(bases_, [&](const Base& base) { return base.type->IsA(other); });
}

std::unique_ptr<Object> Type::Create() const {
    if (!create_) throw std::logic_error(fullName_ + " has no factory");
    return create_();
}

// Copies the base's inheritable markers as they are now, so the base must be fully described
// before it is added.
void Type::AddBase(Base base) {
    bases_.push_back(base);
    InheritMarkers(*base.type);
}

// Each member is visited with a pointer to the class that declares it. A base reached along two
// paths is visited twice.
void Type::ForEachMember(void* self, const std::function<void(const Member&, void*)>& visit) const {
    for (const Base& base : bases_) base.type->ForEachMember(base.upcast(self), visit);
    for (const Member& member : members_) visit(member, self);
}

std::vector<const Member*> Type::Members() const {
    std::vector<const Member*> members;
    // Only the descriptors matter here, so null stands in for the object; the upcasts leave it
    // null.
    ForEachMember(nullptr, [&](const Member& member, void*) {
        // An interface may be reached along several paths.
        if (std::ranges::find(members, &member) == members.end()) members.push_back(&member);
    });
    return members;
}

template <class D>
void Type::CollectUnhidden(std::deque<D> Type::* list, std::vector<const D*>& found) const {
    for (const D& declaration : this->*list) {
        // `found` is shared by the whole recursion, so a name taken by a derived class, or by an
        // earlier base, shuts out later ones.
        if (std::ranges::find(found, declaration.name, &D::name) == found.end()) found.push_back(&declaration);
    }
    for (const Base& base : bases_) base.type->CollectUnhidden(list, found);
}

std::vector<const Method*> Type::Methods() const {
    std::vector<const Method*> methods;
    CollectUnhidden(&Type::methods_, methods);
    return methods;
}

std::vector<const EventInfo*> Type::Events() const {
    std::vector<const EventInfo*> events;
    CollectUnhidden(&Type::events_, events);
    return events;
}

// Searches in the same order as `CollectUnhidden`, so a lookup by name gives the very method or
// event that the list shows.
template <class D>
const D* Type::FindDeclaration(std::deque<D> Type::* list, std::string_view name) const {
    for (const D& declaration : this->*list) {
        if (declaration.name == name) return &declaration;
    }
    for (const Base& base : bases_) {
        if (const D* inherited = base.type->FindDeclaration(list, name)) return inherited;
    }
    return nullptr;
}

const Member* Type::FindMember(std::string_view name) const {
    return FindDeclaration(&Type::members_, name);
}

const Method* Type::FindMethod(std::string_view name) const {
    return FindDeclaration(&Type::methods_, name);
}

const EventInfo* Type::FindEvent(std::string_view name) const {
    return FindDeclaration(&Type::events_, name);
}

// Looks at this class only; texts of its bases are not inherited.
std::optional<std::string> Type::StaticText(std::string_view name) const {
    const auto entry = staticTexts_.find(name);
    return entry == staticTexts_.end() ? std::nullopt : std::optional(entry->second);
}

Json Type::WriteMembers(const void* self) const {
    Json json = Json::object();
    ForEachMember(const_cast<void*>(self), [&](const Member& member, const void* owner) {
        if (!IsStored(member)) return;
        // When a class and its base have stored members of one name, the class's value is written
        // last and stays.
        member.inspect(owner, [&](const void* value) { json[member.name] = member.operations->write(value); });
    });
    return json;
}

void Type::ReadMembers(void* self, const Json& json, const ReadContext& context) const {
    ExpectJson(json.is_object(), json, "an object");
    // Names are checked before anything is written, so an unknown one leaves the object untouched.
    // A later failure leaves the members read before it changed.
    if (context.RefusesUnknownMembers()) {
        for (const auto& [name, value] : json.items()) {
            if (!FindMember(name)) throw JsonError(fmt::format("{} has no field \"{}\"", ShortName(), name));
        }
    }
    ForEachMember(self, [&](const Member& member, void* owner) {
        const auto value = json.find(member.name);
        // Members absent from the JSON keep their values. A template that names a read-only
        // property gets past this test and fails in `Modify`, while a stored record passes over
        // it.
        if (value != json.end() && (context.IsTemplate() || IsStored(member))) {
            ReadMember(member, owner, *value, context);
        }
    });
}

// Recurses by itself instead of using `ForEachMember`, because two pointers must be converted in
// step.
void Type::CopyMembers(void* self, const void* source, const ObjectMap& map) const {
    for (const Base& base : bases_) {
        base.type->CopyMembers(base.upcast(self), base.upcast(const_cast<void*>(source)), map);
    }
    for (const Member& member : members_) {
        // Wider than `IsStored`: private members are copied even without `Serialized`.
        if (!member.IsWritable() || member.Has<Transient>()) continue;
        member.inspect(source, [&](const void* original) {
            member.modify(self, [&](void* value) { member.operations->copy(value, original, map); });
        });
    }
    SceneChanges::Mark();
}

}  // namespace platform
