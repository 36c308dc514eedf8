#include "platform/templates/expansion.h"

#include <algorithm>
#include <deque>

#include <fmt/format.h>

#include "platform/reflection/codec.h"
#include "platform/resources/resources.h"
#include "platform/text/strings.h"

namespace platform {
namespace {

constexpr int kMaxIncludeDepth = 16;
constexpr std::string_view kIndexMark = "{i}";

/// Replaces the index mark in every text. A text that is only the mark becomes the number.
void SubstituteIndex(Json& json, int index) {
    if (json.is_structured()) {
        for (Json& item : json) SubstituteIndex(item, index);
    } else if (json == kIndexMark) {
        json = index;
    } else if (json.is_string()) {
        json = Replace(codec::ReadText(json), kIndexMark, std::to_string(index));
    }
}

Json* FindNearestDescendant(Json& root, std::string_view name) {
    for (std::deque<Json*> queue{&root}; !queue.empty(); queue.pop_front()) {
        if (!queue.front()->contains("children")) continue;
        for (Json& child : (*queue.front())["children"]) {
            if (child["name"] == name) return &child;
            queue.push_back(&child);
        }
    }
    return nullptr;
}

Json& FindByPath(Json& root, std::string_view path) {
    const std::size_t slash = path.find('/');
    Json* const next = FindNearestDescendant(root, path.substr(0, slash));
    if (!next) throw JsonError("there is no such node to override");
    return slash == std::string_view::npos ? *next : FindByPath(*next, path.substr(slash + 1));
}

class Expander {
public:
    explicit Expander(Resources& resources) : resources_(resources) {}

    /// Lays `patch` over `node`, which is expanded already.
    void Apply(Json& node, const Json& patch) {
        ExpectJson(patch.is_object(), patch, "a node");
        if (patch.contains("include")) Include(patch["include"], [&](const Json& base) { Apply(node, base); });

        for (const auto& [key, value] : patch.items()) {
            if (key == "components") {
                ApplyComponents(node[key], value);
            } else if (key == "children") {
                ApplyChildren(node[key], value);
            } else if (key != "include" && key != "overrides" && key != "repeat" && key != "//") {
                node[key] = value;
            }
        }
        if (!patch.contains("overrides")) return;
        for (const auto& [path, value] : patch["overrides"].items()) {
            Within(path, [&] { Apply(FindByPath(node, path), value); });
        }
    }

private:
    static void Within(std::string_view place, const std::function<void()>& step) {
        try {
            step();
        } catch (const std::exception& error) {
            throw JsonError(fmt::format("{}: {}", place, error.what()));
        }
    }

    void Include(const Json& path, const std::function<void(const Json&)>& use) {
        Within(codec::ReadText(path), [&] {
            const auto included = resources_.LoadJson(codec::ReadText(path));
            if (!included) throw JsonError("there is no such file to include");
            if (++depth_ > kMaxIncludeDepth) throw JsonError("the includes go round in a circle");
            use(*included);
            --depth_;
        });
    }

    void ApplyComponents(Json& components, const Json& patch) {
        ExpectJson(patch.is_object(), patch, "components by type");
        if (components.is_null()) components = Json::object();
        for (const auto& [type, members] : patch.items()) {
            if (members.is_null()) {
                components.erase(type);
            } else {
                Within(type, [&] { ApplyMembers(components[type], members); });
            }
        }
    }

    void ApplyMembers(Json& members, const Json& patch) {
        ExpectJson(patch.is_object(), patch, "members by name");
        if (members.is_null()) members = Json::object();
        if (patch.contains("include")) {
            Include(patch["include"], [&](const Json& style) { ApplyMembers(members, style); });
        }
        for (const auto& [key, value] : patch.items()) {
            if (key != "include" && key != "//") members[key] = value;
        }
    }

    void ApplyChildren(Json& children, const Json& patch) {
        ExpectJson(patch.is_array(), patch, "a list of nodes");
        if (children.is_null()) children = Json::array();
        const auto inherited = static_cast<std::ptrdiff_t>(children.size());

        for (const Json& child : patch) {
            ExpectJson(child.contains("name") && child["name"].is_string(), child, "a node with a name");
            if (!child.contains("repeat")) {
                ApplyChild(children, inherited, child);
                continue;
            }
            for (int index = 0; index < child["repeat"].get<int>(); ++index) {
                Json copy = child;
                SubstituteIndex(copy, index);
                ApplyChild(children, inherited, copy);
            }
        }
    }

    /// A child that is named like an inherited one changes that one; any other is added.
    void ApplyChild(Json& children, std::ptrdiff_t inherited, const Json& child) {
        const std::string name = child["name"].is_string() ? child["name"].get<std::string>() : child["name"].dump();
        const auto end = children.begin() + inherited;
        const auto namesake = std::find_if(children.begin(), end, [&](Json& other) { return other["name"] == name; });
        Json& target = namesake != end ? *namesake : children.emplace_back(Json::object());
        Within(name, [&] { Apply(target, child); });
        target["name"] = name;
    }

    Resources& resources_;
    int depth_ = 0;
};

}  // namespace

Json ExpandTemplate(Resources& resources, const Json& node) {
    Json expanded = Json::object();
    Expander(resources).Apply(expanded, node);
    return expanded;
}

}  // namespace platform
