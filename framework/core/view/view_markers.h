#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <utility>

#include "framework/prelude.h"
#include "platform/reflection/marker.h"

namespace KDX {

/// On a view's field: it is never filled from the nodes.
struct DisableAutoInitAttribute : Marker {};

/// On a view's field: it is filled when there is such a node, and else left as it is without complaint.
struct OptionalAutoInitAttribute : Marker {};

/// On a member of view data: how it is bound to a node.
struct AutoBindToUIAttribute : Marker {
    explicit AutoBindToUIAttribute(std::optional<std::string> bindToUIViewName = std::nullopt, bool isReadOnly = false,
                                   bool isRequired = true)
        : UIViewName(std::move(bindToUIViewName)), IsReadOnly(isReadOnly), IsRequired(isRequired) {}

    // A template, because a string literal would rather convert to a flag than to a name.
    template <std::same_as<bool> Bool>
    explicit AutoBindToUIAttribute(Bool isReadOnly) : AutoBindToUIAttribute(std::nullopt, isReadOnly) {}

    /// None: the node has the member's own name.
    const std::optional<std::string> UIViewName;
    const bool IsReadOnly;
    /// Whether a missing node is reported.
    const bool IsRequired;
};

}  // namespace KDX
