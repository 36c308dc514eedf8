#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/math.h"
#include "platform/base/scene_changes.h"
#include "platform/rendering/texture.h"

namespace platform {

/// A GLSL ES 1.00 fragment shader that writes a premultiplied colour. The renderer puts these lines before it:
///
///     precision highp float;
///     uniform sampler2D u_texture;  // The quad's texture, or the screen in a full-screen pass.
///     varying vec2 v_uv;
///     varying vec4 v_color;         // Premultiplied.
struct Shader {
    std::string name;
    std::string source;
};

using ShaderPtr = std::shared_ptr<const Shader>;

/// A shader with values for its uniforms. A value that the shader does not declare is ignored.
class Material {
public:
    using Value = std::variant<float, Vec4, std::vector<Vec4>, TexturePtr>;
    using Parameters = std::map<std::string, Value, std::less<>>;

    explicit Material(ShaderPtr shader) : shader_(std::move(shader)) {}

    void SetFloat(const std::string& name, float value) { Set(name, value); }
    void SetVector(const std::string& name, Vec4 value) { Set(name, value); }
    void SetColor(const std::string& name, Color value) { SetVector(name, {value.r, value.g, value.b, value.a}); }
    void SetTexture(const std::string& name, TexturePtr value) { Set(name, std::move(value)); }
    void SetVectorArray(const std::string& name, std::span<const Vec4> values) {
        Set(name, std::vector(values.begin(), values.end()));
    }

    /// Null when the parameter is unset or of another type. A colour is a `Vec4`.
    template <class T>
    const T* Get(std::string_view name) const {
        const auto found = parameters_.find(name);
        return found == parameters_.end() ? nullptr : std::get_if<T>(&found->second);
    }

    /// A copy with `inputs` over its own values, to go with the items of one picture: it belongs to no scene, so
    /// making it marks nothing.
    Material With(const Parameters& inputs) const {
        Material copy = *this;
        for (const auto& [name, value] : inputs) copy.parameters_.insert_or_assign(name, value);
        return copy;
    }

    const ShaderPtr& GetShader() const { return shader_; }
    const Parameters& GetParameters() const { return parameters_; }

    bool operator==(const Material&) const = default;

private:
    void Set(const std::string& name, Value value) {
        const auto [place, isNew] = parameters_.try_emplace(name, value);
        if (isNew) {
            SceneChanges::Mark();
        } else {
            AssignAndMark(place->second, std::move(value));
        }
    }

    ShaderPtr shader_;
    Parameters parameters_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace platform
