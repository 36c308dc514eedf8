#pragma once

#include <memory>
#include <string>

#include "examples/app/prelude.h"
#include "framework/views/data/view_data_list.h"
#include "platform/rendering/sprite.h"

namespace gallery {

/// The entry of each list on these pages. A `CardView` shows it.
struct Card : ViewListItemDataBase {
    static void Describe(TypeBuilder<Card>& type);

    Card(std::string text, std::string_view spritePath);

    std::string label;
    SpritePtr picture;
};

using Cards = std::shared_ptr<ViewDataList<Card>>;

}  // namespace gallery
