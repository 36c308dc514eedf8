#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/base/json.h"
#include "platform/scene/node.h"

namespace platform {

class Resources;

/// A mistake in a template. The message names the file and the place.
class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A tree of nodes as data; docs/templates.md has the format.
class Template {
public:
    /// Null when there is no such file. `resources` must outlive the template.
    static std::shared_ptr<const Template> Load(Resources& resources, std::string_view path);

    /// `path` names the template in messages, and its last step is the root's default name.
    Template(Resources& resources, std::string path, const Json& json);

    const std::string& Path() const { return path_; }

    /// Builds the tree under `parent`, or as a root. No hook runs before the whole tree stands, and a
    /// `TemplateError` leaves nothing behind.
    Node& Instantiate(Node* parent = nullptr) const;

private:
    Resources& resources_;
    std::string path_;
    Json root_;  // With every include, override and repeat worked in.
};

using TemplatePtr = std::shared_ptr<const Template>;

/// The app's template at `path`, read once; null when there is none.
TemplatePtr LoadTemplate(std::string_view path);

/// Builds the app's template at `path`. Throws a `TemplateError` when there is none.
Node& Instantiate(std::string_view path, Node* parent = nullptr);

}  // namespace platform
