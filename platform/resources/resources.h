#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/sound_clip.h"
#include "platform/base/event.h"
#include "platform/base/json.h"
#include "platform/rendering/material.h"
#include "platform/rendering/sprite_atlas.h"
#include "platform/resources/layered_source.h"

namespace platform {

struct TextAsset {
    std::string path;  ///< Without the extension.
    std::string text;
};

/// Assets by path. A path omits the extension: "Text/theme" is the file Text/theme.csv.
/// What is absent comes back as none or null; what is present but malformed throws, naming the file.
/// For the main thread only.
class Resources {
public:
    using AtlasReceiver = std::function<void(SpriteAtlasPtr)>;

    /// Throws when there is no such folder.
    explicit Resources(std::filesystem::path folder);
    explicit Resources(std::shared_ptr<const AssetSource> source);

    /// Adds files that hide those of the same path. What was loaded before stays as it is in its users' hands.
    void Overlay(std::filesystem::path folder);
    void Overlay(std::shared_ptr<const AssetSource> source);

    /// The files themselves, by their full names.
    const AssetSource& Files() const { return *files_; }

    /// A .txt, .csv, .json or .bytes file.
    std::optional<std::string> LoadText(std::string_view path) const;

    /// Every text below the folder, in the order of their paths.
    std::vector<TextAsset> LoadAllTexts(std::string_view folder) const;

    std::shared_ptr<const Json> LoadJson(std::string_view path);

    /// "@name" is an atlas that is bound late: it is asked of the listeners of `atlasRequested`.
    SpriteAtlasPtr LoadAtlas(std::string_view path);

    /// "Textures/UI/star" is the sprite "star" of the atlas "Textures/UI", or else a PNG or JPEG of that path.
    SpritePtr LoadSprite(std::string_view path);

    /// A .wav or .ogg file. The path may keep that extension.
    SoundClipPtr LoadSound(std::string_view path);

    /// The file Shaders/<name>.frag.
    ShaderPtr LoadShader(std::string_view name);

    /// A new material on the shader of that name.
    MaterialPtr CreateMaterial(std::string_view shaderName);

    /// Device pixels per table unit. Atlases follow it, also for sprites that are already in use.
    void SetPixelDensity(float density);
    float PixelDensity() const { return pixelDensity_; }

    /// A listener that has the atlas of that name hands it to the receiver, at once.
    Event<std::string_view, const AtlasReceiver&> atlasRequested;

private:
    template <class T>
    using Cache = std::map<std::string, std::shared_ptr<T>, std::less<>>;

    std::shared_ptr<LayeredSource> files_ = std::make_shared<LayeredSource>();
    float pixelDensity_ = 1;
    Cache<const Json> documents_;
    Cache<SpriteAtlas> atlases_;
    Cache<const SoundClip> sounds_;
    Cache<const Shader> shaders_;
};

}  // namespace platform
