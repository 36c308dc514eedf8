#pragma once

#include <string_view>
#include <vector>

#include "platform/rendering/sprite.h"
#include "platform/ui/graphics/graphic.h"

namespace platform {

/// How a sprite meets a rectangle of another shape.
enum class ImageFit {
    Stretch,  ///< Fills it; a sprite with a border is nine-sliced.
    Contain,  ///< Keeps its proportions and lies inside, placed by the pivot.
    Cover,    ///< Keeps its proportions and is cropped about its centre.
};

/// How the part of an image that shows grows with the fill amount. The two turning fills begin at the top.
enum class ImageFill { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

std::vector<std::string_view> EnumNames(ImageFit);
std::vector<std::string_view> EnumNames(ImageFill);

/// A sprite, or a plain colour while it has none.
class Image : public Graphic {
public:
    static void Describe(TypeBuilder<Image>& type);

    const SpritePtr& GetSprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { AssignAndMark(sprite_, std::move(sprite)); }

    ImageFit Fit() const { return fit_; }
    void SetFit(ImageFit fit) { AssignAndMark(fit_, fit); }

    /// With false, a sprite's border stretches like the rest.
    void SetSliced(bool sliced) { AssignAndMark(sliced_, sliced); }
    /// A factor on the size at which the border is drawn.
    void SetBorderScale(float scale) { AssignAndMark(borderScale_, scale); }

    /// A straight fill cuts a plain image, but shortens a sliced one, which so keeps both its ends.
    ImageFill Fill() const { return fill_; }
    void SetFill(ImageFill fill) { AssignAndMark(fill_, fill); }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { AssignAndMark(fillAmount_, amount > 0 ? Clamp01(amount) : 0); }

    /// Gives the node the sprite's own size.
    void SetNativeSize();

    SizeHint GetSizeHint(Axis axis) override;

protected:
    void BuildQuads(std::vector<Quad>& quads, const Rect& rect) override;

private:
    bool IsSliced() const;
    /// The part that a straight fill leaves, in fractions of the whole.
    Rect FilledPart() const;
    void AddSlices(std::vector<Quad>& quads, const Rect& rect) const;
    void AddSector(std::vector<Quad>& quads, const Rect& rect, const Rect& uv) const;
    void AddQuad(std::vector<Quad>& quads, const Corners& corners, const Corners& uvs) const;

    SpritePtr sprite_;
    ImageFit fit_ = ImageFit::Stretch;
    bool sliced_ = true;
    float borderScale_ = 1;
    ImageFill fill_ = ImageFill::None;
    float fillAmount_ = 1;
};

}  // namespace platform
