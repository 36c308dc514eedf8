/*
 * Ties a GL object's lifetime to a C++ value: the destructor deletes the name, and zero stands for
 * owning nothing. `Generate` only fetches a name, which leaks unless the caller hands it to one of
 * the owning aliases.
 */
#pragma once

#include <utility>

#include <GLES3/gl3.h>

namespace platform::gl {

/// Owns an object of the current GL context.
template <void (*Delete)(GLuint)>
class Name {
public:
    Name() = default;
    explicit Name(GLuint name) : name_(name) {}
    Name(Name&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    Name& operator=(Name&& other) noexcept {
        // The old object is not deleted here. It passes to `other` and dies with it: at once for a
        // temporary, later for a named variable that was moved from.
        std::swap(name_, other.name_);
        return *this;
    }
    ~Name() {
        if (name_ != 0) Delete(name_);
    }

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

inline void DeleteTexture(GLuint name) {
    glDeleteTextures(1, &name);
}

inline void DeleteBuffer(GLuint name) {
    glDeleteBuffers(1, &name);
}

inline void DeleteFramebuffer(GLuint name) {
    glDeleteFramebuffers(1, &name);
}

inline void DeleteRenderbuffer(GLuint name) {
    glDeleteRenderbuffers(1, &name);
}

using TextureName = Name<DeleteTexture>;
using FramebufferName = Name<DeleteFramebuffer>;
using RenderbufferName = Name<DeleteRenderbuffer>;
using BufferName = Name<DeleteBuffer>;
using ShaderName = Name<glDeleteShader>;
using ProgramName = Name<glDeleteProgram>;

/// Calls one of the `glGen...` functions for a single name.
inline GLuint Generate(void (*generate)(GLsizei, GLuint*)) {
    GLuint name = 0;
    generate(1, &name);
    return name;
}

}  // namespace platform::gl
