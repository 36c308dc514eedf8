#pragma once

#include <memory>
#include <typeindex>
#include <utility>

namespace KDX {

/// One thing out of a bundle, or none. The extension of its file decides what it is:
///
/// | extension   | kind          |
/// |-------------|---------------|
/// | .prefab     | `Template`    |
/// | .png, .jpg  | `Sprite`      |
/// | .atlas.json | `SpriteAtlas` |
/// | .wav, .ogg  | `SoundClip`   |
/// | any other   | `TextAsset`   |
class Asset {
public:
    Asset() = default;

    template <class T>
    Asset(std::shared_ptr<T> object) : object_(std::move(object)), kind_(typeid(T)) {}

    bool Is(std::type_index kind) const { return object_ && kind_ == kind; }

    /// Null for an asset of another kind.
    template <class T>
    std::shared_ptr<const T> As() const {
        return Is(typeid(T)) ? std::static_pointer_cast<const T>(object_) : nullptr;
    }

private:
    std::shared_ptr<const void> object_;
    std::type_index kind_ = typeid(void);
};

}  // namespace KDX
