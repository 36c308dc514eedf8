/*
 * Finds assets by path in a stack of file sources, trying the extensions of each kind, and turns
 * their bytes into texts, documents, atlases, sprites, sounds and shaders. Documents, atlases,
 * sounds and shaders are kept in maps by name, so that repeated calls share one object; texts are
 * read anew on each call. Adding a source empties these maps, since an entry may come from a file
 * that is now hidden. The pixel density is handed to each atlas as it is made, and to the kept
 * ones when it changes.
 */
#include "platform/resources/resources.h"

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/base/scene_changes.h"

namespace platform {
namespace {

using namespace std::string_view_literals;

constexpr std::array kTextExtensions{".txt"sv, ".csv"sv, ".json"sv, ".bytes"sv};
constexpr std::array kPictureExtensions{".png"sv, ".jpg"sv};
// The empty one comes last, for a path that keeps its extension: "Audio/hit.ogg" is tried as
// "Audio/hit.ogg.wav" and "Audio/hit.ogg.ogg" before it is looked up as it stands.
constexpr std::array kSoundExtensions{".wav"sv, ".ogg"sv, ""sv};

std::optional<std::string> ReadAny(const AssetSource& files, std::string_view path,
                                   std::span<const std::string_view> extensions) {
    for (const std::string_view extension : extensions) {
        if (auto contents = files.ReadFile(fmt::format("{}{}", path, extension))) return contents;
    }
    return std::nullopt;
}

std::string NameOf(std::string_view path) {
    return std::filesystem::path(path).stem();
}

/// Absence is remembered too; a failure is not, and gets the file's name put before it.
template <class Cache, class Load>
Cache::mapped_type Remember(Cache& cache, const std::string& file, Load load) {
    // A null found here is a remembered absence, which holds until `Overlay` empties the cache.
    if (const auto found = cache.find(file); found != cache.end()) return found->second;
    try {
        return cache.emplace(file, load()).first->second;
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", file, error.what()));
    }
}

std::shared_ptr<const AssetSource> OpenFolder(std::filesystem::path folder) {
    if (std::error_code ignored; !is_directory(folder, ignored)) {
        throw std::runtime_error("The asset folder is missing: " + folder.string());
    }
    return std::make_shared<FolderSource>(std::move(folder));
}

}  // namespace

Resources::Resources(std::filesystem::path folder) : Resources(OpenFolder(std::move(folder))) {}

Resources::Resources(std::shared_ptr<const AssetSource> source) {
    Overlay(std::move(source));
}

void Resources::Overlay(std::filesystem::path folder) {
    Overlay(OpenFolder(std::move(folder)));
}

void Resources::Overlay(std::shared_ptr<const AssetSource> source) {
    files_->AddLayer(std::move(source));
    // Remembered absences must go as well, or a file that the new layer brings would stay missing.
    documents_.clear();
    atlases_.clear();
    sounds_.clear();
    shaders_.clear();
}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
    return ReadAny(*files_, path, kTextExtensions);
}

std::vector<TextAsset> Resources::LoadAllTexts(std::string_view folder) const {
    std::vector<TextAsset> texts;
    for (const std::string& file : files_->List(folder)) {
        if (std::ranges::none_of(kTextExtensions, [&](auto extension) { return file.ends_with(extension); })) continue;
        // The filter leaves only names with a dot, so there is one to cut at: "Text/a.b.json"
        // becomes "Text/a.b".
        if (auto text = files_->ReadFile(file)) texts.push_back({file.substr(0, file.rfind('.')), std::move(*text)});
    }
    return texts;
}

std::shared_ptr<const Json> Resources::LoadJson(std::string_view path) {
    const std::string file = fmt::format("{}.json", path);
    return Remember(documents_, file, [&] {
        const auto text = files_->ReadFile(file);
        return text ? std::make_shared<const Json>(Json::parse(*text)) : nullptr;
    });
}

SpriteAtlasPtr Resources::LoadAtlas(std::string_view path) {
    // Not remembered, so each call asks the listeners again; without an answer the result is null.
    if (path.starts_with('@')) {
        SpriteAtlasPtr received;
        atlasRequested.Raise(path.substr(1), [&](SpriteAtlasPtr atlas) { received = std::move(atlas); });
        return received;
    }
    const std::string file = fmt::format("{}.atlas.json", path);
    return Remember(atlases_, file, [&] {
        const auto text = files_->ReadFile(file);
        return text ? std::make_shared<SpriteAtlas>(std::string(path), Json::parse(*text), files_, pixelDensity_)
                    : nullptr;
    });
}

SpritePtr Resources::LoadSprite(std::string_view path) {
    // Each slash may be where the atlas ends, the shortest prefix first: "Textures/UI/star" asks
    // the atlas "Textures" for "UI/star", then "Textures/UI" for "star". Absent atlas files are
    // remembered, so repeating this search does not look for them on disk again.
    for (std::size_t slash = path.find('/'); slash != std::string_view::npos; slash = path.find('/', slash + 1)) {
        const SpriteAtlasPtr atlas = LoadAtlas(path.substr(0, slash));
        if (SpritePtr sprite = atlas ? atlas->GetSprite(path.substr(slash + 1)) : nullptr) return sprite;
    }
    const auto picture = ReadAny(*files_, path, kPictureExtensions);
    return picture ? Sprite::FromImageBytes(*picture, NameOf(path)) : nullptr;
}

SoundClipPtr Resources::LoadSound(std::string_view path) {
    // The key is the path as given, so "hit" and "hit.ogg" are kept apart even when they are one
    // file.
    return Remember(sounds_, std::string(path), [&] {
        auto bytes = ReadAny(*files_, path, kSoundExtensions);
        return bytes ? std::make_shared<const SoundClip>(SoundClip{NameOf(path), std::move(*bytes)}) : nullptr;
    });
}

ShaderPtr Resources::LoadShader(std::string_view name) {
    const std::string file = fmt::format("Shaders/{}.frag", name);
    return Remember(shaders_, file, [&] {
        auto source = files_->ReadFile(file);
        return source ? std::make_shared<const Shader>(Shader{std::string(name), std::move(*source)}) : nullptr;
    });
}

MaterialPtr Resources::CreateMaterial(std::string_view shaderName) {
    ShaderPtr shader = LoadShader(shaderName);
    return shader ? std::make_shared<Material>(std::move(shader)) : nullptr;
}

void Resources::SetPixelDensity(float density) {
    pixelDensity_ = density;
    SceneChanges::Mark();  // Sprites in use now point at other pictures.
    for (const auto& [file, atlas] : atlases_) {
        // An absent atlas is kept as null.
        if (atlas) atlas->SetPixelDensity(density);
    }
}

}  // namespace platform
