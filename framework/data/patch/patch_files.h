#pragma once

#include <filesystem>
#include <string_view>

#include "framework/data/envelope/version.h"

/// What a patch consists of, and how it gets onto the disk. These block, and are meant for a worker.
namespace KDX::PatchFiles {

using BetterAssets::Version;

/// The differences between two manifests. Both lists carry the new build code; equal codes mean no differences.
struct Patch {
    bool IsEmpty() const { return addOrModify.Files.empty() && remove.Files.empty(); }

    Version addOrModify;
    Version remove;
};

Version GetAddOrModifyVersion(const Version& old, const Version& latest);
Version GetRemoveVersion(const Version& old, const Version& latest);

/// Both of them. Throws a `KDXException` when a file's name would lead out of its folder.
Patch Compare(const Version& old, const Version& latest);

/// Where downloads gather. They stay until they are applied, so an interrupted patch resumes.
std::filesystem::path TemporaryFolder();

/// Whether the file is in that folder, with the right checksum.
bool IsDownloaded(const Version::VF& file);
/// Puts the bytes there. False, and nothing is written, when they are empty or have another checksum.
bool KeepDownload(const Version::VF& file, std::string_view bytes);

/// Moves the downloads into the patch folder, deletes the removed files from it and writes the new local manifest.
/// False, with nothing changed, when a download is missing or damaged. Shipped files are never touched.
bool PatchToLocal(const Patch& patch, Version local);

}  // namespace KDX::PatchFiles
