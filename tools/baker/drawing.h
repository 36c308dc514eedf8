#pragma once

#include <array>
#include <filesystem>
#include <set>

#include <librsvg/rsvg.h>

#include "tools/baker/atlas_source.h"
#include "tools/baker/owned.h"
#include "tools/baker/packer.h"
#include "tools/baker/picture.h"

namespace baker {

/// A sprite's SVG joined with the pieces that it uses, ready to be drawn at any density.
class Drawing {
public:
    /// Throws Error on what librsvg would pass over in silence too: a reference to no id, an id used twice.
    Drawing(const SpriteSource& source, const std::filesystem::path& piece_folder);

    /// In table units.
    double Width() const { return width_; }
    double Height() const { return height_; }
    /// The nine-slice border: left, bottom, right, top.
    const std::array<double, 4>& Border() const { return border_; }
    /// The sprite's own file and those of its pieces.
    const std::set<std::filesystem::path>& Files() const { return files_; }

    /// Rounded to whole pixels, which Render fills exactly.
    Size PixelSize(double density) const;
    Picture Render(double density) const;

private:
    std::filesystem::path file_;
    std::set<std::filesystem::path> files_;
    double width_ = 0;
    double height_ = 0;
    std::array<double, 4> border_{};
    Owned<RsvgHandle, g_object_unref> svg_;
};

}  // namespace baker
