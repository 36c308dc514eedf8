#pragma once

#include <string>

#include "tools/baker/atlas_source.h"
#include "tools/baker/picture.h"

namespace baker {

struct SheetOptions {
    double density = 1;
    /// In pixels.
    int width = 2000;
    /// A regular expression that a sprite's name must contain.
    std::string only;
};

/// The atlas's sprites in rows on a table-green ground, each above its name.
Picture DrawContactSheet(const AtlasSource& atlas, const SheetOptions& options);

}  // namespace baker
