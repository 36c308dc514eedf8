#include "platform/templates/template.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "platform/host/services.h"
#include "platform/reflection/reflect.h"
#include "platform/resources/resources.h"
#include "platform/scene/node_path.h"
#include "platform/templates/asset_kinds.h"
#include "platform/templates/expansion.h"

namespace platform {
namespace {

struct AnchorPreset {
    std::string_view name;
    Vec2 min;
    Vec2 max;
};

constexpr AnchorPreset kAnchorPresets[] = {
    {"center", {0.5F, 0.5F}, {0.5F, 0.5F}}, {"left", {0, 0.5F}, {0, 0.5F}},
    {"right", {1, 0.5F}, {1, 0.5F}},        {"top", {0.5F, 1}, {0.5F, 1}},
    {"bottom", {0.5F, 0}, {0.5F, 0}},       {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},          {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},       {"stretch", {0, 0}, {1, 1}},
    {"stretch-top", {0, 1}, {1, 1}},        {"stretch-bottom", {0, 0}, {1, 0}},
    {"stretch-left", {0, 0}, {0, 1}},       {"stretch-right", {1, 0}, {1, 1}},
    {"stretch-x", {0, 0.5F}, {1, 0.5F}},    {"stretch-y", {0.5F, 0}, {0.5F, 1}},
};

constexpr std::string_view kStructureKeys[] = {"name", "anchor", "margins", "components", "children"};

void ApplyAnchorPreset(Node& node, const Json& name) {
    const auto* const preset = std::ranges::find(kAnchorPresets, codec::ReadText(name), &AnchorPreset::name);
    ExpectJson(preset != std::end(kAnchorPresets), name, "the name of an anchor");
    node.SetAnchors(preset->min, preset->max);
    node.SetPivot((preset->min + preset->max) / 2.0F);
    node.SetSizeDelta(node.SizeDelta() * (1.0F - (preset->max - preset->min)));
}

/// Insets the node from its anchors, along the axes on which they are apart.
void ApplyMargins(Node& node, const Json& json) {
    Vec4 margins{};
    FromJson(json, margins);
    const glm::bvec2 stretched = glm::notEqual(node.AnchorMin(), node.AnchorMax());
    node.SetOffsets(glm::mix(node.OffsetMin(), Vec2(margins.x, margins.y), stretched),
                    glm::mix(node.OffsetMax(), -Vec2(margins.z, margins.w), stretched));
}

/// Resolves the paths in one node's JSON.
class NodeContext : public ReadContext {
public:
    NodeContext(Resources& resources, Node& node, const Node& root) : resources_(resources), node_(node), root_(root) {}

    bool IsTemplate() const override { return true; }

    /// "Path:Type" picks among several components that would fit.
    Object& FindObject(const std::string& path, const Type& type) const override {
        const std::size_t colon = path.find(':');
        Node& node = FindNode(path.substr(0, colon));
        const Type* const wanted = colon == std::string::npos ? &type : Type::Find(path.substr(colon + 1));
        if (wanted && wanted->IsInstance(node)) return node;

        Component* const component = wanted ? node.GetComponent(*wanted) : nullptr;
        if (!component || !type.IsInstance(*component)) {
            throw JsonError(fmt::format("\"{}\" is no {}", path, type.FullName()));
        }
        return *component;
    }

    std::shared_ptr<const void> LoadAsset(const std::string& path, const std::type_info& type) const override {
        auto asset = LoadAssetOfKind(resources_, path, type);
        if (!asset) throw JsonError(fmt::format("there is no {} \"{}\"", DottedName(type), path));
        return asset;
    }

    /// Reads "Method", or {"method", "target", "args"}. Without a target, the nearest component on this node
    /// or above it that has the method is meant.
    Binding ReadBinding(const EventInfo& event, const Json& json) const {
        const std::string& name = codec::ReadText(json.is_object() ? json.at("method") : json);
        Binding binding{.event = &event};
        if (json.contains("args")) FromJson(json["args"], binding.arguments);

        if (json.contains("target")) {
            Node& target = FindNode(codec::ReadText(json["target"]));
            binding.target = target.GetComponentWithMethod(name);
            if (!binding.target && target.GetType().FindMethod(name)) binding.target = &target;
        } else {
            for (const Node* node = &node_; node && !binding.target; node = node->Parent()) {
                binding.target = node->GetComponentWithMethod(name);
            }
        }
        if (!binding.target) throw JsonError(fmt::format("{}: nothing has a method \"{}\"", event.name, name));
        binding.method = binding.target->GetType().FindMethod(name);
        return binding;
    }

private:
    Node& FindNode(const std::string& path) const {
        Node* const node = ResolveNodePath(node_, path, &root_);
        if (!node) throw JsonError(fmt::format("there is no node \"{}\"", path));
        return *node;
    }

    Resources& resources_;
    Node& node_;
    const Node& root_;
};

/// Builds one instance: first all nodes and components, then their members, so that references may point
/// anywhere, and the bindings last, so that the setters raise nothing.
class TreeBuilder {
public:
    TreeBuilder(Resources& resources, const std::string& file, Node& root)
        : resources_(resources), file_(file), root_(root) {}

    void Build(const Json& json) {
        BuildNode(root_, json);
        ForEachEntry(&TreeBuilder::ReadMember);
        ForEachEntry(&TreeBuilder::ReadBindings);
    }

private:
    using EntryReader = void (*)(Component&, const std::string& key, const Json& value, const NodeContext&);

    void BuildNode(Node& node, const Json& json) {
        At(node, "", [&] {
            ReadNodeProperties(node, json);
            if (!json.contains("components")) return;
            for (const auto& [key, members] : json["components"].items()) {
                // "Type#2" is a second component of one type.
                const Type* const type = Type::Find(std::string_view(key).substr(0, key.find('#')));
                if (!type) throw JsonError(fmt::format("\"{}\" is no known type, or more than one", key));
                components_.emplace_back(&node.AddComponent(*type), &members);
            }
        });
        if (!json.contains("children")) return;
        for (const Json& child : json["children"]) BuildNode(Node::Create(child["name"], &node), child);
    }

    void ReadNodeProperties(Node& node, const Json& json) const {
        const NodeContext context(resources_, node, root_);
        if (json.contains("anchor")) ApplyAnchorPreset(node, json["anchor"]);
        for (const auto& [key, value] : json.items()) {
            if (std::ranges::count(kStructureKeys, key) > 0) continue;
            const Member* const member = TypeOf<Node>().FindMember(key);
            if (!member) throw JsonError(fmt::format("a node has no \"{}\"", key));
            member->Read(node, value, context);
        }
        if (json.contains("margins")) ApplyMargins(node, json["margins"]);
    }

    static void ReadMember(Component& component, const std::string& key, const Json& value,
                           const NodeContext& context) {
        const Type& type = component.GetType();
        if (const Member* const member = type.FindMember(key)) {
            member->Read(component, value, context);
        } else if (!type.FindEvent(key)) {
            throw JsonError(fmt::format("no field or event \"{}\"", key));
        }
    }

    static void ReadBindings(Component& component, const std::string& key, const Json& value,
                             const NodeContext& context) {
        const EventInfo* const event = component.GetType().FindEvent(key);
        if (!event) return;
        for (const Json& call : value.is_array() ? value : Json::array({value})) {
            component.Bind(context.ReadBinding(*event, call));
        }
    }

    void ForEachEntry(EntryReader read) const {
        for (const auto& [component, members] : components_) {
            const NodeContext context(resources_, component->GetNode(), root_);
            At(component->GetNode(), component->GetType().ShortName(), [&] {
                for (const auto& [key, value] : members->items()) read(*component, key, value, context);
            });
        }
    }

    /// Runs `step`, adding the place to any error.
    void At(const Node& node, std::string_view component, const std::function<void()>& step) const {
        try {
            step();
        } catch (const std::exception& error) {
            const std::size_t prefix = root_.Path().size() - root_.Name().size();
            throw TemplateError(fmt::format("{}: {}{}{}: {}", file_, node.Path().substr(prefix),
                                            component.empty() ? "" : ": ", component, error.what()));
        }
    }

    Resources& resources_;
    const std::string& file_;
    Node& root_;
    std::vector<std::pair<Component*, const Json*>> components_;
};

struct TemplateCache {
    std::map<std::string, TemplatePtr, std::less<>> byPath;
};

}  // namespace

TemplatePtr Template::Load(Resources& resources, std::string_view path) {
    const auto json = resources.LoadJson(path);
    return json ? std::make_shared<Template>(resources, std::string(path), *json) : nullptr;
}

Template::Template(Resources& resources, std::string path, const Json& json)
    : resources_(resources), path_(std::move(path)) {
    try {
        root_ = ExpandTemplate(resources, json);
        if (!json.contains("name")) root_["name"] = path_.substr(path_.rfind('/') + 1);
    } catch (const std::exception& error) {
        throw TemplateError(fmt::format("{}: {}", path_, error.what()));
    }
}

Node& Template::Instantiate(Node* parent) const {
    DormantTree tree(root_["name"], parent);
    TreeBuilder(resources_, path_, tree.Root()).Build(root_);
    return tree.Wake();
}

TemplatePtr LoadTemplate(std::string_view path) {
    auto& cache = PerRun<TemplateCache>().byPath;
    if (const auto cached = cache.find(path); cached != cache.end()) return cached->second;
    return cache[std::string(path)] = Template::Load(Assets(), path);
}

Node& Instantiate(std::string_view path, Node* parent) {
    const TemplatePtr loaded = LoadTemplate(path);
    if (!loaded) throw TemplateError(fmt::format("there is no template \"{}\"", path));
    return loaded->Instantiate(parent);
}

}  // namespace platform
