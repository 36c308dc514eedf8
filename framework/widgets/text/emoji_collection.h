#pragma once

#include <string>
#include <vector>

#include "framework/prelude.h"
#include "platform/reflection/type.h"
#include "platform/rendering/material.h"
#include "platform/rendering/sprite.h"

namespace KDX {

/// A square of the emoji sheet, in fractions of the sheet from its bottom-left corner.
struct Emoji {
    static void Describe(TypeBuilder<Emoji>& type);

    std::string Name;
    int Frames = 0;
    float x = 0;
    float y = 0;
    float size = 0;
};

struct EmojiCollection {
    static void Describe(TypeBuilder<EmojiCollection>& type);

    SpritePtr Sheet;
    /// Of two with one name, the first counts.
    std::vector<Emoji> Data;
};

struct EmojiTextData {
    std::string KVText;
    MaterialPtr Material;
};

}  // namespace KDX
