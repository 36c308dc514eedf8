#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/rendering/draw_list.h"
#include "platform/rendering/letterbox.h"

namespace platform {

/// Sorts a draw list into few draw calls. A quad joins an earlier batch of its kind whenever it overlaps nothing
/// that is drawn in between, so buttons and their labels cost two calls however many there are.
class QuadBatcher {
public:
    struct Vertex {
        Vec2 position;  ///< From -1 to 1 across the viewport.
        Vec2 uv;
        Rgba color;  ///< Premultiplied.
    };

    /// What the quads of one draw call have in common.
    struct State {
        TexturePtr texture;
        const Material* material = nullptr;
        std::optional<Rect> clip;
        bool opaque = false;   ///< Needs no blending.
        bool reduced = false;  ///< Drawn so small that it needs mipmaps.

        bool operator==(const State&) const = default;
    };

    struct Batch {
        State state;
        std::vector<Vertex> triangles;
        std::vector<Rect> quadBounds;
    };

    /// The batches point into `list`. Given an area, in screen pixels, they hold only the quads that reach into it:
    /// the caller paints nothing else.
    QuadBatcher(const DrawList& list, const Letterbox& letterbox, const std::optional<Rect>& area = std::nullopt);

    std::span<const Batch> Batches() const { return batches_; }

    /// Whether the batches paint every pixel of the area, so that clearing would be wasted.
    bool CoversArea() const { return coversArea_; }

private:
    void Add(const Quad& quad, const Material* material);
    Batch& BatchFor(State state, const Rect& bounds);

    Rect screen_;
    Rect area_;
    float deviceScale_;
    std::vector<Batch> batches_;
    bool coversArea_ = false;
};

}  // namespace platform
