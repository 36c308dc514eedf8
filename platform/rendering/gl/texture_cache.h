#pragma once

#include <future>
#include <map>
#include <vector>

#include "platform/rendering/gl/gl_name.h"
#include "platform/rendering/texture.h"

namespace platform::gl {

/// The GL copies of the textures that are alive.
class TextureCache {
public:
    /// Starts decoding on another thread, unless the texture is known already.
    void Preload(const TexturePtr& texture);

    /// Binds to the active unit, uploading what is missing first.
    void Bind(const TexturePtr& texture, bool withMipmaps);

    /// Frees the copies of the textures that have died.
    void Sweep();

    std::size_t Size() const { return entries_.size(); }

private:
    /// The texture's pixels, then those of its reduced levels if it may have them; none for a damaged file.
    using Levels = std::optional<std::vector<Bitmap>>;

    struct Entry {
        std::future<Levels> levels;  // Until the upload.
        TextureName name;
        std::size_t patchCount = 0;
        GLint levelCount = 0;
    };

    Entry& EntryOf(const TexturePtr& texture);

    std::map<std::weak_ptr<const Texture>, Entry, std::owner_less<>> entries_;
};

/// A new texture without pixels, bound to the active unit.
TextureName CreateTexture(TextureWrap wrap);

}  // namespace platform::gl
