/*
 * The common path by which a graphic reaches the draw list. A subclass builds quads in local
 * space, and this class tints them, takes them to the screen and hands them over. `Draw` uses the
 * graphic's own material, `DrawQuads` the caller's. Both share `quads_` as a working buffer, so
 * each adding must directly follow its own building.
 */
#include "platform/ui/graphics/graphic.h"

#include "platform/host/services.h"
#include "platform/reflection/reflect.h"
#include "platform/resources/resources.h"

namespace platform {

REFLECT(Graphic) {
    type.Base<UiComponent>();
    type.Field("color", &Graphic::color_);
    type.Property("alpha", &Graphic::Alpha, &Graphic::SetAlpha);
    type.Field("raycastTarget", &Graphic::raycastTarget_);
    type.Field("hitMargin", &Graphic::hitMargin_);
    type.Field("additive", &Graphic::additive_);
    type.Property("material", &Graphic::ShaderName, &Graphic::SetShaderName);
}

void Graphic::Draw(DrawList& list, const UiState& state) {
    // The material is looked for only when something shows.
    if (!BuildShownQuads(state)) return;
    // `MaterialAt` may return a pointer into this local, so it has to live until the quads are
    // added.
    std::optional<Material> drawn;
    AddBuiltQuads(list, state, MaterialAt(state, drawn));
}

void Graphic::DrawQuads(DrawList& list, const UiState& state, const Material* material) {
    if (BuildShownQuads(state)) AddBuiltQuads(list, state, material);
}

bool Graphic::BuildShownQuads(const UiState& state) {
    // Clearing keeps the capacity, so later builds can reuse the memory.
    quads_.clear();
    if ((color_ * state.tint).a <= 0) return false;
    BuildQuads(quads_, state.rect);
    return !quads_.empty();
}

void Graphic::AddBuiltQuads(DrawList& list, const UiState& state, const Material* material) {
    const Color tint = color_ * state.tint;
    for (Quad& quad : quads_) {
        quad.corners = state.ToScreen(quad.corners);
        quad.color = quad.color * tint;
        quad.additive = quad.additive || additive_;
        quad.clip = state.clip;
        // The quad is moved out, so the buffer has to be built anew before another drawing.
        list.Add(std::move(quad), material);
    }
}

// Returns the shared material, possibly null, unless the place of drawing supplies inputs for it.
// Then a variant with those inputs is put into `drawn`, and the shared one stays as it was.
const Material* Graphic::MaterialAt(const UiState& state, std::optional<Material>& drawn) const {
    if (!material_ || !state.drawInputs) return material_.get();
    const Material::Parameters inputs = state.drawInputs->For(*material_, state);
    if (inputs.empty()) return material_.get();
    return &drawn.emplace(material_->With(inputs));
}

bool Graphic::IsHit(Vec2 localPoint, const Rect& rect) const {
    // The margin counts on both sides: a width of 100 with a margin of 10 responds over 120.
    return raycastTarget_ && Rect::FromMinMax(rect.Min() - hitMargin_, rect.Max() + hitMargin_).Contains(localPoint);
}

std::string Graphic::ShaderName() const {
    return material_ && material_->GetShader() ? material_->GetShader()->name : std::string();
}

void Graphic::SetShaderName(const std::string& name) {
    // An empty name removes the material. With an unknown one the former material is already gone
    // when the error is thrown.
    AssignAndMark(material_, name.empty() ? nullptr : Assets().CreateMaterial(name));
    if (!material_ && !name.empty()) throw JsonError("there is no shader \"" + name + "\"");
}

}  // namespace platform
