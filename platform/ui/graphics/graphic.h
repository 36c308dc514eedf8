#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/ui_component.h"

namespace platform {

/// Something drawn in a node's rectangle. It is asked for its quads whenever the scene has changed:
/// whatever a subclass's quads depend on marks a change through `AssignAndMark` or `SceneChanges::Mark`.
class Graphic : public UiComponent {
public:
    static void Describe(TypeBuilder<Graphic>& type);

    Color GetColor() const { return color_; }
    void SetColor(Color color) { AssignAndMark(color_, color); }
    /// The colour's.
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { AssignAndMark(color_.a, alpha); }

    /// Whether the rectangle catches the pointer, however transparent it is.
    bool IsRaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { AssignAndMark(raycastTarget_, target); }
    /// How far beyond the rectangle the pointer is caught, to make a small picture easy to tap.
    void SetHitMargin(float margin) { AssignAndMark(hitMargin_, margin); }

    bool IsAdditive() const { return additive_; }
    void SetAdditive(bool additive) { AssignAndMark(additive_, additive); }

    /// Null for plain drawing.
    const MaterialPtr& GetMaterial() const { return material_; }
    void SetMaterial(MaterialPtr material) { AssignAndMark(material_, std::move(material)); }

    bool IsVisual() const override { return true; }
    void Draw(DrawList& list, const UiState& state) override;
    bool IsHit(Vec2 localPoint, const Rect& rect) const override;

protected:
    /// What to draw with where the walk finds the node: the graphic's own material, or a copy in `drawn` with the
    /// inputs that a component of the node gives it there.
    const Material* MaterialAt(const UiState& state, std::optional<Material>& drawn) const;
    /// What `Draw` does, with a material that the caller has already found with `MaterialAt`.
    void DrawQuads(DrawList& list, const UiState& state, const Material* material);

    /// Adds quads to an empty list, in the node's space, where the node covers `rect`. `Draw` then multiplies their
    /// colours by the graphic's own and the inherited tint, and moves them to the screen.
    virtual void BuildQuads(std::vector<Quad>& /*quads*/, const Rect& /*rect*/) {}

private:
    std::string ShaderName() const;
    void SetShaderName(const std::string& name);
    /// Fills the quad list by `BuildQuads` unless the graphic is wholly clear, and says whether anything is in it.
    bool BuildShownQuads(const UiState& state);
    /// Those that `BuildQuads` gave, on the screen.
    void AddBuiltQuads(DrawList& list, const UiState& state, const Material* material);

    Color color_;
    bool raycastTarget_ = true;
    float hitMargin_ = 0;
    bool additive_ = false;
    MaterialPtr material_;
    std::vector<Quad> quads_;  // Kept between frames for its storage only.
};

}  // namespace platform
