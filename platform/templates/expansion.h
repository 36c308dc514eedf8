#pragma once

#include "platform/base/json.h"

namespace platform {

class Resources;

/// Works "include", "overrides" and "repeat" into a node's JSON and drops its "//" comments, leaving a plain
/// tree in which every child has a name. Throws a `JsonError` that names the place.
Json ExpandTemplate(Resources& resources, const Json& node);

}  // namespace platform
