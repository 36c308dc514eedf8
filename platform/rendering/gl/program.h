#pragma once

#include "platform/rendering/gl/gl_name.h"
#include "platform/rendering/material.h"

namespace platform::gl {

enum Attribute : GLuint { kPosition, kUv, kColor };

/// Links a fragment shader with the one vertex shader. Throws with the compiler's log.
ProgramName BuildProgram(const Shader& shader);

}  // namespace platform::gl
