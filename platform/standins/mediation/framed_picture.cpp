/*
 * Draws the picture through a shader of its own and feeds that shader on each draw. OnCreate puts
 * the material on the node's Image, Modify names this component as the source of draw inputs, and
 * For then turns the node's rectangle, zoom and sprite into shader parameters.
 */
#include "platform/standins/mediation/framed_picture.h"

#include "platform/host/services.h"
#include "platform/reflection/reflect.h"
#include "platform/resources/resources.h"
#include "platform/scene/node.h"
#include "platform/ui/graphics/image.h"

namespace platform::standins {
namespace {

constexpr const char* kShader = "StandIns/FramedPicture";
/// The soft edge, in device pixels: enough to hide the steps, too little to blur the corner.
constexpr float kSoftEdge = 1.5F;

}  // namespace

REFLECT(FramedPicture) {
    type.Base<UiComponent>();
    type.Field("inset", &FramedPicture::inset_);
    type.Field("radius", &FramedPicture::radius_);
    type.Field("line", &FramedPicture::line_);
}

void FramedPicture::OnCreate() {
    material_ = Assets().CreateMaterial(kShader);
    GetNode().RequireComponent<Image>().SetMaterial(material_);
}

void FramedPicture::Modify(UiState& state) const {
    if (material_ && state.pass == UiPass::Draw) state.drawInputs = this;
}

Material::Parameters FramedPicture::For(const Material& material, const UiState& state) const {
    const Image* const image = GetNode().GetComponent<Image>();
    // Without its own material, an Image and a sprite there is nothing to measure, so it gives no
    // parameters.
    if (&material != material_.get() || !image || !image->GetSprite()) return {};

    const Corners corners = state.ToScreen(CornersOf(state.rect));
    const Vec2 size{glm::distance(corners[0], corners[3]), glm::distance(corners[0], corners[1])};
    // The frame keeps to the picture's own size, whatever the zoom.
    const Vec2 ownSize = Vec2(DivideOrZero(Vec3(size, 1), GetNode().LocalScale()));
    // For an own size of 400, an inset of 0.05 and a zoom of 2, the half is 180 and the centre
    // 400, so the frame runs from 220 to 580 of the 800 on screen.
    const Vec2 frameHalf = ownSize * (0.5F - inset_);
    const Vec2 centre = size / 2.0F;

    const Rect& uv = image->GetSprite()->uv;
    return {
        {"u_uvRect", Vec4{uv.x, uv.y, uv.x + uv.width, uv.y + uv.height}},
        {"u_box", Vec4{centre - frameHalf, centre + frameHalf}},
        {"u_shape", Vec4{size, radius_ * ownSize.x, kSoftEdge / state.deviceScale}},
        {"u_line", Vec4{ownSize, line_ * ownSize.x, 0}},
    };
}

}  // namespace platform::standins
