/*
 * Groups assets into bundles, finds which bundles lead into which, and turns each into a zip
 * archive, sealed when there is a key. Pack first sorts the files by BundleOf, then
 * FindDependencies builds a ReferenceIndex over all the groups and looks up the texts of their
 * JSON in it. The groups must therefore be complete before the search starts. The version manifest
 * comes last, because it lists the hashes of the finished bundles.
 */
#include "tools/bundle_packer/pack.h"

#include <set>
#include <stdexcept>

#include "framework/core/helpers/json_utils.h"
#include "framework/core/view/window_names.h"
#include "framework/data/envelope/hash_utils.h"
#include "framework/data/envelope/version.h"
#include "framework/data/loading/bundle_manifest.h"
#include "framework/data/loading/bundle_names.h"
#include "framework/data/settings/app_setting.h"
#include "platform/resources/zip_source.h"
#include "platform/text/strings.h"

namespace bundles {
namespace {

using namespace KDX;
using BetterAssets::Version;

/// The path as templates give it: for an atlas and its pages, that of the atlas.
std::string WithoutExtensions(const std::string& path) {
    return path.substr(0, path.find_first_of(".@", path.rfind('/') + 1));
}

// Files go by folder, except for UI textures. Of those, a baked atlas gets a bundle under its own
// extensionless path, which keeps its pages with it, and the others go where OfUITexture says;
// value() throws if that gives nothing.
std::string BundleOf(const std::string& assetName) {
    std::string folderBundle = BundleNames::OfFolder(assetName);
    if (!BundleNames::IsUITexture(folderBundle)) return folderBundle;

    const bool isBakedAtlas = folderBundle.ends_with(ToLower(AppSetting::GenerateSpriteAtlasDir));
    return isBakedAtlas ? BundleNames::OfPath(WithoutExtensions(assetName))
                        : BundleNames::OfUITexture(assetName).value().ofFolder;
}

/// Finds the bundles that a file's texts lead into.
class ReferenceIndex {
public:
    // Keys are in lower case and have no extensions, so CollectPath must bring its candidates into
    // the same form. Files that differ only in case or extension share one entry, and the last one
    // visited sets its bundle.
    explicit ReferenceIndex(const std::map<std::string, Files>& bundles) {
        for (const auto& [bundle, files] : bundles) {
            for (const auto& [path, contents] : files) bundleByPath_[ToLower(WithoutExtensions(path))] = bundle;
        }
    }

    // Goes down through arrays and objects; of an object only the values are visited, not the
    // keys. Numbers, booleans, nulls and a discarded document add nothing.
    void Collect(const Json& json, std::set<std::string>& found) const {
        if (json.is_structured()) {
            for (const Json& item : json) Collect(item, found);
        } else if (json.is_string()) {
            const auto& text = json.get_ref<const std::string&>();
            // The indexed paths start with the resources folder, but a text may leave that out, so
            // it is tried both as it stands and with the folder in front.
            CollectPath(text, found);
            CollectPath(AppSetting::GameDynamicsResDir() + text, found);
        }
    }

private:
    // For "ui/icons/coin" the candidates are "ui/icons/coin" itself and "ui/icons", which finds
    // the atlas "ui/icons.json". A text that matches nothing is ignored, since most strings need
    // not be paths.
    void CollectPath(const std::string& path, std::set<std::string>& found) const {
        // A sprite's path is that of its atlas with one more step.
        for (const std::string& asset : {WithoutExtensions(path), path.substr(0, path.rfind('/'))}) {
            if (const auto hit = bundleByPath_.find(ToLower(asset)); hit != bundleByPath_.end())
                found.insert(hit->second);
        }
    }

    std::map<std::string, std::string> bundleByPath_;
};

// Records direct dependencies only. The set drops duplicates and sorts the names, which keeps the
// manifest the same for equal input.
AssetBundleManifest FindDependencies(const std::map<std::string, Files>& bundles) {
    const ReferenceIndex index(bundles);
    AssetBundleManifest manifest;
    for (const auto& [bundle, files] : bundles) {
        std::set<std::string> needed;
        for (const auto& [path, contents] : files) {
            const bool isTemplate = path.ends_with(kTemplateExtension);
            if (!isTemplate && !path.ends_with(".json")) continue;

            // With exceptions off, bad JSON gives a discarded value. That is an error for a
            // template, while another .json file is just left without references.
            const Json json = Json::parse(contents, nullptr, false);
            if (isTemplate && json.is_discarded()) throw std::runtime_error(path + " is not valid JSON");
            index.Collect(json, needed);
        }
        // Files often name others in their own bundle, which is no dependency. A bundle that needs
        // no other still gets an entry, with an empty list.
        needed.erase(bundle);
        manifest.directDependencies[bundle].assign(needed.begin(), needed.end());
    }
    return manifest;
}

// An empty key means plain bytes. If encryption gives no result, value() throws, so unsealed bytes
// are not passed on in its place.
std::string Seal(std::string bytes, const std::string& key) {
    return key.empty() ? bytes : Version::Encryption(std::move(bytes), key).value();
}

}  // namespace

Files Pack(const Files& assets, const PackOptions& options) {
    std::map<std::string, Files> bundles;
    for (const auto& [path, contents] : assets) {
        const std::string assetName = AppSetting::GameDynamicsResDir() + path;
        bundles[BundleOf(assetName)][assetName] = contents;
    }
    // Computed before the manifest's own bundle is added, so that bundle is not among the entries.
    const std::string manifest = JsonUtils::Serialize(FindDependencies(bundles).directDependencies);
    bundles[options.platform] = {{std::string(AssetBundleManifest::kFileName), manifest}};

    Files packed;
    Version version{.BuildCode = options.buildCode};
    for (const auto& [bundle, files] : bundles) {
        const std::string name = Version::GetFileName(bundle);
        // The hash below is taken from the sealed bytes, exactly as they will be written, and not
        // from the plain archive.
        packed[name] = Seal(PackZip(files), options.key);
        version.Files.push_back({name, HashUtils::ComputeHashToString(packed[name], HashType::SHA1)});
    }
    packed[Version::GetVName()] = Seal(JsonUtils::Serialize(version), options.key);
    return packed;
}

}  // namespace bundles
