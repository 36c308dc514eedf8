// Packs an app's dynamic resources into a "dres" folder, to be shipped or to be served as a patch.

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "framework/data/envelope/data_key.h"
#include "framework/data/settings/app_setting.h"
#include "platform/reflection/reflect.h"
#include "platform/resources/asset_source.h"
#include "platform/resources/files.h"
#include "tools/bundle_packer/pack.h"

namespace {

namespace fs = std::filesystem;

// A missing or unreadable file throws, and the handler at the end of main turns that into exit
// code 1.
std::string Read(const fs::path& file) {
    auto bytes = platform::ReadFile(file);
    if (!bytes) throw std::runtime_error("cannot read " + file.string());
    return std::move(*bytes);
}

/// A file of a later folder hides the same file of an earlier one.
bundles::Files ReadFolders(const std::vector<fs::path>& folders) {
    // An ordered map keyed by the path within its folder, so assigning the same key again from a
    // later folder replaces the earlier contents.
    bundles::Files files;
    for (const fs::path& folder : folders) {
        for (const std::string& path : platform::FolderSource(folder).List("")) files[path] = Read(folder / path);
    }
    return files;
}

// The seed goes in as raw bytes, while the salt is taken from the parsed settings, so both files
// must be readable.
std::string DeriveKey(const fs::path& seedFile, const fs::path& settingFile) {
    return KDX::DeriveDataKey(Read(seedFile), KDX::AppSetting::Parse(Read(settingFile)).KeySalt);
}

}  // namespace

int main(int argc, char** argv) try {
    std::vector<fs::path> sources;
    fs::path output;
    fs::path seedFile;
    fs::path settingFile;
    bundles::PackOptions options;

    CLI::App app("Packs an app's dynamic resources into bundles.");
    app.add_option("sources", sources, "Folders that make up the dynamic resources")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("--out", output, "The folder to write into")->required();
    app.add_option("--platform", options.platform, "The name of the platform's manifest")->capture_default_str();
    app.add_option("--build-code", options.buildCode, "Must differ for each release")->capture_default_str();
    CLI::Option* const seed =
        app.add_option("--seed", seedFile, "The key's seed file; without it there are no envelopes");
    CLI::Option* const setting = app.add_option("--setting", settingFile, "Setting.json, for the key's salt");
    // Each option needs the other, because DeriveKey reads both files. Giving only one is a parse
    // error.
    seed->needs(setting);
    setting->needs(seed);
    // Returns from main by itself on a parse error or for --help, so nothing below runs then.
    CLI11_PARSE(app, argc, argv);

    // Without a seed file the key stays empty, and Pack then leaves the bytes as they are.
    if (!seedFile.empty()) options.key = DeriveKey(seedFile, settingFile);
    // Pack finishes before the first write, so an error in the input leaves the output folder
    // untouched. A failed write stops the loop, but the files written before it stay.
    for (const auto& [name, bytes] : bundles::Pack(ReadFolders(sources), options)) {
        if (!platform::WriteFileAtomically(output / name, bytes)) {
            throw std::runtime_error("cannot write " + (output / name).string());
        }
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
