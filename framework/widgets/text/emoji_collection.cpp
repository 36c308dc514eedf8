/*
 * Registers the members of an emoji and its collection by name, for reflected fields such as
 * EmojiText's "mEmojiCollection".
 */
#include "framework/widgets/text/emoji_collection.h"

#include "platform/reflection/reflect.h"

namespace KDX {

REFLECT(Emoji) {
    type.Field("Name", &Emoji::Name);
    type.Field("Frames", &Emoji::Frames);
    type.Field("x", &Emoji::x);
    type.Field("y", &Emoji::y);
    type.Field("size", &Emoji::size);
}

REFLECT(EmojiCollection) {
    type.Field("Sheet", &EmojiCollection::Sheet);
    type.Field("Data", &EmojiCollection::Data);
}

}  // namespace KDX
