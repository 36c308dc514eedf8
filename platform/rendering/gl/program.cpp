/*
 * Compiles a fragment source behind a fixed preamble and links it with one shared vertex shader. A
 * failed compile or link ends in `Fail`, which throws with the log, and the owning names delete
 * the stage and the program as the stack unwinds.
 */
#include "platform/rendering/gl/program.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>

namespace platform::gl {
namespace {

constexpr const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = vec4(a_position, 0.0, 1.0);
})";

// The `#line` must stay last: it restarts the count, so the log's line numbers do not include the
// preamble.
constexpr const char* kFragmentPreamble = R"(
precision highp float;
uniform sampler2D u_texture;
varying vec2 v_uv;
varying vec4 v_color;
#line 1
)";

[[noreturn]] void Fail(const Shader& shader, GLuint object, void (*readLog)(GLuint, GLsizei, GLsizei*, GLchar*)) {
    std::array<char, 1024> log{};
    readLog(object, log.size(), nullptr, log.data());
    throw std::runtime_error(fmt::format("The shader {} does not build: {}", shader.name, log.data()));
}

void Attach(GLuint program, GLenum type, const std::string& source, const Shader& shader) {
    const ShaderName stage(glCreateShader(type));
    const char* const text = source.c_str();
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);

    GLint compiled = GL_FALSE;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) Fail(shader, stage, glGetShaderInfoLog);
    // The stage's name is deleted on return, but GL keeps an attached shader until the program
    // lets go of it.
    glAttachShader(program, stage);
}

}  // namespace

ProgramName BuildProgram(const Shader& shader) {
    ProgramName program(glCreateProgram());
    Attach(program, GL_VERTEX_SHADER, kVertexShader, shader);
    Attach(program, GL_FRAGMENT_SHADER, kFragmentPreamble + shader.source, shader);
    // Bound locations take effect only at the next link, so these calls must precede
    // `glLinkProgram`.
    glBindAttribLocation(program, kPosition, "a_position");
    glBindAttribLocation(program, kUv, "a_uv");
    glBindAttribLocation(program, kColor, "a_color");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) Fail(shader, program, glGetProgramInfoLog);
    return program;
}

}  // namespace platform::gl
