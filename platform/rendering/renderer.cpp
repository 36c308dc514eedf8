#include "platform/rendering/renderer.h"

#include <cstddef>
#include <map>

#include "platform/base/console.h"
#include "platform/base/overloaded.h"
#include "platform/rendering/gl/program.h"
#include "platform/rendering/gl/texture_cache.h"
#include "platform/rendering/quad_batcher.h"

namespace platform {
namespace {

using Vertex = QuadBatcher::Vertex;

constexpr const char* kSpriteShader = "void main() { gl_FragColor = texture2D(u_texture, v_uv) * v_color; }";
constexpr Rgba kOpaqueWhite{255, 255, 255, 255};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

PixelRect Snap(const Rect& rect) {
    const glm::ivec2 min(glm::round(rect.Min()));
    const glm::ivec2 max(glm::round(rect.Max()));
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

void SetEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

void DescribeAttribute(gl::Attribute attribute, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

void Clear(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

class Renderer::Device {
public:
    Device();

    void Render(const DrawList& list, const Letterbox& letterbox);
    Bitmap ReadBack() const;

    gl::TextureCache textures;
    int drawCallCount = 0;

private:
    void BeginFrame(Color background, bool isCovered);
    void DrawBatch(const QuadBatcher::Batch& batch);
    void DrawScreenPass(const Material& material);
    void DrawTriangles(std::span<const Vertex> vertices);
    void SetClip(const std::optional<Rect>& clip) const;
    void UseMaterial(const Material* material);
    GLuint ProgramOf(const ShaderPtr& shader);

    const gl::ProgramName spriteProgram_ = gl::BuildProgram({"Sprite", kSpriteShader});
    const gl::BufferName vertexBuffer_{gl::Generate(glGenBuffers)};
    const gl::TextureName screenCopy_ = gl::CreateTexture(TextureWrap::Clamp);
    const TexturePtr white_ = Texture::FromBitmap(Bitmap({2, 2}, kOpaqueWhite));
    std::map<ShaderPtr, gl::ProgramName> programs_;
    Letterbox letterbox_{{1, 1}, {1, 1}};
};

Renderer::Device::Device() {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    DescribeAttribute(gl::kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    DescribeAttribute(gl::kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
    DescribeAttribute(gl::kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

void Renderer::Device::Render(const DrawList& list, const Letterbox& letterbox) {
    letterbox_ = letterbox;
    drawCallCount = 0;
    textures.Sweep();

    const QuadBatcher batcher(list, letterbox);
    for (const QuadBatcher::Batch& batch : batcher.Batches()) textures.Preload(batch.state.texture);  // All at once.

    BeginFrame(list.Background(), batcher.CoversScreen());
    for (const QuadBatcher::Batch& batch : batcher.Batches()) DrawBatch(batch);
    if (list.ScreenPass()) DrawScreenPass(*list.ScreenPass());
}

void Renderer::Device::BeginFrame(Color background, bool isCovered) {
    const PixelRect viewport = Snap(letterbox_.Viewport());
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);

    if (PixelSize{viewport.width, viewport.height} != letterbox_.window) {
        SetClip(std::nullopt);
        Clear(kBlack);
    }
    if (!isCovered) {
        SetClip(Rect::FromMinMax({}, letterbox_.ScreenSize()));
        Clear(background);
    }
}

void Renderer::Device::DrawBatch(const QuadBatcher::Batch& batch) {
    const QuadBatcher::State& state = batch.state;
    UseMaterial(state.material);
    textures.Bind(state.texture ? state.texture : white_, state.reduced);
    SetEnabled(GL_BLEND, !state.opaque);
    SetClip(state.clip);
    DrawTriangles(batch.triangles);
}

void Renderer::Device::DrawScreenPass(const Material& material) {
    UseMaterial(&material);
    const PixelRect viewport = Snap(letterbox_.Viewport());
    glBindTexture(GL_TEXTURE_2D, screenCopy_);
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, viewport.x, viewport.y, viewport.width, viewport.height, 0);
    SetEnabled(GL_BLEND, false);
    SetClip(std::nullopt);

    // One triangle that overhangs the viewport.
    DrawTriangles(std::to_array<Vertex>(
        {{{-1, -1}, {0, 0}, kOpaqueWhite}, {{3, -1}, {2, 0}, kOpaqueWhite}, {{-1, 3}, {0, 2}, kOpaqueWhite}}));
}

void Renderer::Device::DrawTriangles(std::span<const Vertex> vertices) {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    ++drawCallCount;
}

void Renderer::Device::SetClip(const std::optional<Rect>& clip) const {
    SetEnabled(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    const Rect visible = clip->Intersection(Rect::FromMinMax({}, letterbox_.ScreenSize()));
    const PixelRect box =
        Snap(Rect::FromMinMax(letterbox_.ToWindow(visible.Min()), letterbox_.ToWindow(visible.Max())));
    glScissor(box.x, box.y, box.width, box.height);
}

/// Leaves unit 0 active, for the quad's own texture.
void Renderer::Device::UseMaterial(const Material* material) {
    const GLuint program = material ? ProgramOf(material->GetShader()) : 0;
    glUseProgram(program != 0 ? program : spriteProgram_);
    if (program == 0) return;

    GLint unit = 0;
    for (const auto& [name, value] : material->GetParameters()) {
        const GLint location = glGetUniformLocation(program, name.c_str());
        std::visit(Overloaded{
                       [&](float number) { glUniform1f(location, number); },
                       [&](const Vec4& vector) { glUniform4fv(location, 1, &vector.x); },
                       [&](const std::vector<Vec4>& vectors) {
                           if (vectors.empty()) return;
                           glUniform4fv(location, static_cast<GLsizei>(vectors.size()), &vectors[0].x);
                       },
                       [&](const TexturePtr& texture) {
                           glActiveTexture(GL_TEXTURE0 + ++unit);
                           textures.Bind(texture ? texture : white_, false);
                           glUniform1i(location, unit);
                       },
                   },
                   value);
    }
    glActiveTexture(GL_TEXTURE0);
}

/// 0 when there is none.
GLuint Renderer::Device::ProgramOf(const ShaderPtr& shader) {
    if (!shader) return 0;
    const auto [place, isNew] = programs_.try_emplace(shader);
    if (isNew) {
        try {
            place->second = gl::BuildProgram(*shader);
        } catch (const std::runtime_error& error) {
            console::Error(error.what());
        }
    }
    return place->second;
}

Bitmap Renderer::Device::ReadBack() const {
    const PixelRect viewport = Snap(letterbox_.Viewport());
    Bitmap picture({viewport.width, viewport.height});
    glReadPixels(viewport.x, viewport.y, viewport.width, viewport.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.Pixels().data());
    picture.FlipVertically();
    return picture;
}

Renderer::Renderer() : device_(std::make_unique<Device>()) {}

Renderer::~Renderer() = default;

void Renderer::Render(const DrawList& list, const Letterbox& letterbox) {
    device_->Render(list, letterbox);
}

Bitmap Renderer::ReadBack() const {
    return device_->ReadBack();
}

int Renderer::DrawCallCount() const {
    return device_->drawCallCount;
}

std::size_t Renderer::TextureCount() const {
    return device_->textures.Size();
}

}  // namespace platform
