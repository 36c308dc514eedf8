#pragma once

#include <string_view>

#include "platform/scene/node.h"

namespace platform {

/// The node that a template or clip means by `path`, seen from `from`; null when there is none.
///
/// Each step of "A/B/C" is a child of that name or else the nearest such descendant; "." stays and ".." goes
/// up. When `scope` is given and the first step is not below `from`, the search widens one ancestor at a time
/// up to `scope`, so the closest namesake wins. "#Tag" starts at the scene's node with that tag.
Node* ResolveNodePath(Node& from, std::string_view path, const Node* scope = nullptr);

}  // namespace platform
