/*
 * Paints a draw list with OpenGL and repaints no more than the change since the last list calls
 * for. Each frame first settles whether the previous picture still stands and which window
 * rectangle differs, then has the quads batched for that rectangle, draws the batches in order and
 * runs the optional full-screen material over the result. The rectangle is shared state: every
 * clip set during the frame is narrowed to it, clears included. Depending on the mode, painting
 * goes straight into the window or into a renderbuffer that is copied there at the end of each
 * frame.
 */
#include "platform/rendering/renderer.h"

#include <cstddef>
#include <map>
#include <optional>
#include <stdexcept>

#include "platform/base/console.h"
#include "platform/base/overloaded.h"
#include "platform/rendering/gl/program.h"
#include "platform/rendering/gl/texture_cache.h"
#include "platform/rendering/quad_batcher.h"

namespace platform {
namespace {

using Vertex = QuadBatcher::Vertex;

// Texture and vertex colour are both multiplied as premultiplied values, which the blend function
// set in the constructor expects.
constexpr const char* kSpriteShader = "void main() { gl_FragColor = texture2D(u_texture, v_uv) * v_color; }";
constexpr Rgba kOpaqueWhite{255, 255, 255, 255};

/// Of the screen's area. Beyond it, painting part of the picture saves too little to be worth the bookkeeping.
constexpr float kLargestRepaint = 0.5F;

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

// Everything but floats is normalized, so colour bytes from 0 to 255 reach the shader as 0 to 1.
void DescribeAttribute(gl::Attribute attribute, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

// glClear heeds the scissor box but not the viewport, so callers set the clip first.
void Clear(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

class Renderer::Device {
public:
    explicit Device(bool drawsIntoWindow);

    void Render(const DrawList& list, const Letterbox& letterbox, const DrawList* last);
    Bitmap ReadBack() const;
    // None stands for the whole window, which is also the answer when the picture is copied there,
    // as the copy is always whole. An empty rectangle means that nothing was painted.
    std::optional<Rect> WindowPart() const { return drawsIntoWindow_ ? repaint_ : std::nullopt; }

    gl::TextureCache textures;
    // Counts from zero in each Render, screen pass included, so it stays 0 for a frame without
    // changes.
    int drawCallCount = 0;

private:
    bool KeepsPicture(const Letterbox& letterbox);
    std::optional<Rect> RepaintArea(const DrawList& last, const DrawList& list) const;
    void CopyToWindow() const;
    Rect ToScreen(const Rect& inWindow) const;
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

    /// Else the picture is painted into a framebuffer of its own and copied to the window, whose back buffer loses
    /// it with every swap. A window that keeps what it shows outside the part presented needs no copy: a part
    /// painted again is painted whole, from the background up.
    const bool drawsIntoWindow_;
    const gl::FramebufferName picture_{gl::Generate(glGenFramebuffers)};
    const gl::RenderbufferName pictureColor_{gl::Generate(glGenRenderbuffers)};
    PixelSize pictureSize_;
    /// In window pixels: the only part painted this frame. None for all of it.
    std::optional<Rect> repaint_;
};

// The buffer stays bound and the vertex format is set once, so later draws only replace the
// buffer's contents. Blending adds the source to what the target keeps: premultiplied 0.5 with
// alpha 0.5 over 0.4 gives 0.5 + 0.4 * 0.5 = 0.7. Additive quads carry alpha 0 and so keep the
// whole target.
Renderer::Device::Device(bool drawsIntoWindow) : drawsIntoWindow_(drawsIntoWindow) {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    DescribeAttribute(gl::kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    DescribeAttribute(gl::kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
    DescribeAttribute(gl::kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

void Renderer::Device::Render(const DrawList& list, const Letterbox& letterbox, const DrawList* last) {
    // Has to run before letterbox_ is replaced, since it compares the new layout with the last
    // frame's.
    const bool isKept = KeepsPicture(letterbox);
    letterbox_ = letterbox;
    repaint_ = isKept && last ? RepaintArea(*last, list) : std::nullopt;
    drawCallCount = 0;
    textures.Sweep();

    if (!repaint_ || !repaint_->IsEmpty()) {
        const QuadBatcher batcher(list, letterbox, repaint_ ? std::optional(ToScreen(*repaint_)) : std::nullopt);
        for (const QuadBatcher::Batch& batch : batcher.Batches())
            textures.Preload(batch.state.texture);  // All at once.

        BeginFrame(list.Background(), batcher.CoversArea());
        for (const QuadBatcher::Batch& batch : batcher.Batches()) DrawBatch(batch);
        if (list.ScreenPass()) DrawScreenPass(*list.ScreenPass());
    }
    // Needed even when nothing was painted, because the back buffer does not keep the previous
    // frame.
    if (!drawsIntoWindow_) CopyToWindow();
}

/// Binds the picture for painting, and tells whether it still holds the last one, pixel for pixel. In the window,
/// that is the caller's to know.
bool Renderer::Device::KeepsPicture(const Letterbox& letterbox) {
    if (drawsIntoWindow_) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return letterbox == letterbox_;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, picture_);
    // An equal window size spares the storage but does not prove the picture valid: another layout
    // inside the same window still asks for a full repaint.
    if (letterbox.window == pictureSize_) return letterbox == letterbox_;

    glBindRenderbuffer(GL_RENDERBUFFER, pictureColor_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, letterbox.window.width, letterbox.window.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, pictureColor_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("The GL driver cannot paint into a picture of the window's size");
    }
    // New storage has undefined contents, hence the false below. The size is recorded only after
    // the completeness check has passed.
    pictureSize_ = letterbox.window;
    return false;
}

/// Empty when nothing visible changed.
std::optional<Rect> Renderer::Device::RepaintArea(const DrawList& last, const DrawList& list) const {
    const std::optional<Rect> changed = ChangedArea(last, list);
    if (!changed || changed->IsEmpty()) return changed;

    // Whole pixels, and one more all round for the edges that sampling softens.
    const Rect viewport = letterbox_.Viewport();
    // A change from 10.3 to 20.6 in window pixels grows to 9 to 22. The intersection keeps it off
    // the bars around the viewport.
    const Rect area = Rect::FromMinMax(glm::floor(letterbox_.ToWindow(changed->Min())) - 1.0F,
                                       glm::ceil(letterbox_.ToWindow(changed->Max())) + 1.0F)
                          .Intersection(viewport);
    // In a viewport of 1000 by 800 the limit is 400000 pixels, so an area of 800 by 600 has
    // everything painted again.
    if (area.width * area.height > kLargestRepaint * viewport.width * viewport.height) return std::nullopt;
    return area;
}

void Renderer::Device::CopyToWindow() const {
    const auto [width, height] = letterbox_.window;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // A blit is cut by the scissor box too, and the last batch may have left one on.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, picture_);
}

Rect Renderer::Device::ToScreen(const Rect& inWindow) const {
    return Rect::FromMinMax(letterbox_.ToScreen(inWindow.Min()), letterbox_.ToScreen(inWindow.Max()));
}

// The bars are blackened only in a full repaint, since a partial one lies inside the viewport and
// cannot touch them. With no repaint area, the empty clip turns the scissor off and the clear
// reaches the whole window; the background is then confined to the screen so that the bars stay
// black.
void Renderer::Device::BeginFrame(Color background, bool isCovered) {
    const PixelRect viewport = Snap(letterbox_.Viewport());
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);

    if (!repaint_ && PixelSize{viewport.width, viewport.height} != letterbox_.window) {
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
    // Comes after UseMaterial, which may switch texture units while binding parameters. A quad
    // without a texture samples white, leaving its vertex colour unchanged.
    textures.Bind(state.texture ? state.texture : white_, state.reduced);
    SetEnabled(GL_BLEND, !state.opaque);
    SetClip(state.clip);
    DrawTriangles(batch.triangles);
}

// Copies the painted viewport into a texture and draws it back through the material, unblended, so
// the result replaces the picture. The triangle runs from -1 to 3 while its uvs run from 0 to 2,
// so the visible part up to 1 spans exactly 0 to 1 of the copy.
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

// Takes the clip in screen pixels and scissors in window pixels. With a repaint area from 9 to 22
// across, a clip from 0 to 15 leaves 9 to 15, and no clip leaves the whole area. The scissor is
// off only when there is neither.
void Renderer::Device::SetClip(const std::optional<Rect>& clip) const {
    std::optional<Rect> box = repaint_;
    if (clip) {
        const Rect visible = clip->Intersection(Rect::FromMinMax({}, letterbox_.ScreenSize()));
        const Rect inWindow = Rect::FromMinMax(letterbox_.ToWindow(visible.Min()), letterbox_.ToWindow(visible.Max()));
        box = repaint_ ? inWindow.Intersection(*repaint_) : inWindow;
    }
    SetEnabled(GL_SCISSOR_TEST, box.has_value());
    if (!box) return;
    const PixelRect pixels = Snap(*box);
    glScissor(pixels.x, pixels.y, pixels.width, pixels.height);
}

/// Leaves unit 0 active, for the quad's own texture.
void Renderer::Device::UseMaterial(const Material* material) {
    const GLuint program = material ? ProgramOf(material->GetShader()) : 0;
    glUseProgram(program != 0 ? program : spriteProgram_);
    // Without a usable program the sprite shader stands in, and the material's parameters have
    // nowhere to go.
    if (program == 0) return;

    GLint unit = 0;
    for (const auto& [name, value] : material->GetParameters()) {
        // A name the program does not use yields -1, and GL silently ignores uniforms set there.
        const GLint location = glGetUniformLocation(program, name.c_str());
        std::visit(Overloaded{
                       [&](float number) { glUniform1f(location, number); },
                       [&](const Vec4& vector) { glUniform4fv(location, 1, &vector.x); },
                       [&](const std::vector<Vec4>& vectors) {
                           // There is no first element to point at; the uniform keeps the value it
                           // had.
                           if (vectors.empty()) return;
                           glUniform4fv(location, static_cast<GLsizei>(vectors.size()), &vectors[0].x);
                       },
                       [&](const TexturePtr& texture) {
                           // Counted up before use, so material textures start at unit 1 and unit
                           // 0 stays free.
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
    // The entry exists before the build, so a shader that fails is reported once and keeps its
    // empty program instead of being built again every frame.
    if (isNew) {
        try {
            place->second = gl::BuildProgram(*shader);
        } catch (const std::runtime_error& error) {
            console::Error(error.what());
        }
    }
    return place->second;
}

// Reads the framebuffer that the last Render left bound, within that frame's viewport. GL delivers
// the bottom row first, hence the flip. RGBA rows are multiples of four bytes, so GL's default row
// alignment adds no padding.
Bitmap Renderer::Device::ReadBack() const {
    const PixelRect viewport = Snap(letterbox_.Viewport());
    Bitmap picture({viewport.width, viewport.height});
    glReadPixels(viewport.x, viewport.y, viewport.width, viewport.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.Pixels().data());
    picture.FlipVertically();
    return picture;
}

// Creates GL objects at once, so a GL context must already be current.
Renderer::Renderer(bool drawsIntoWindow) : device_(std::make_unique<Device>(drawsIntoWindow)) {}

Renderer::~Renderer() = default;

void Renderer::Render(const DrawList& list, const Letterbox& letterbox, const DrawList* last) {
    device_->Render(list, letterbox, last);
}

Bitmap Renderer::ReadBack() const {
    return device_->ReadBack();
}

std::optional<Rect> Renderer::WindowPart() const {
    return device_->WindowPart();
}

int Renderer::DrawCallCount() const {
    return device_->drawCallCount;
}

std::size_t Renderer::TextureCount() const {
    return device_->textures.Size();
}

}  // namespace platform
