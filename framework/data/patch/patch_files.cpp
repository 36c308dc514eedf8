#include "framework/data/patch/patch_files.h"

#include <algorithm>
#include <iterator>

#include "framework/core/io/directory.h"
#include "framework/core/io/file.h"
#include "framework/core/log/log.h"
#include "framework/data/envelope/hash_utils.h"
#include "framework/data/loading/dres_files.h"
#include "framework/data/settings/app_setting.h"
#include "platform/host/device.h"
#include "platform/host/services.h"
#include "platform/resources/files.h"
#include "platform/text/strings.h"

namespace KDX::PatchFiles {
namespace {

namespace fs = std::filesystem;
using VF = Version::VF;

const VF* Find(const Version& version, const std::string& name) {
    const auto found = std::ranges::find(version.Files, name, &VF::F);
    return found == version.Files.end() ? nullptr : &*found;
}

void Drop(Version& version, const std::string& name) {
    std::erase_if(version.Files, [&](const VF& file) { return file.F == name; });
}

/// Names come from the server. Backslashes count too, because folders are made and addresses built as if they were
/// slashes.
void RequireSafeNames(const Version& version) {
    for (const VF& file : version.Files) {
        if (file.F.empty() || !StaysInsideFolder(Replace(file.F, "\\", "/"))) {
            throw KDXException(Format("the patch names a file outside its folder: {0}", file.F));
        }
    }
}

void WriteWithFolders(const fs::path& path, std::string_view bytes) {
    IO::Directory::CheckPath(path, false);
    IO::File::Write(path, bytes);
}

}  // namespace

Version GetAddOrModifyVersion(const Version& old, const Version& latest) {
    Version changed{.BuildCode = latest.BuildCode};
    if (old.BuildCode == latest.BuildCode) return changed;
    std::ranges::copy_if(latest.Files, std::back_inserter(changed.Files), [&](const VF& file) {
        const VF* const installed = Find(old, file.F);
        return !installed || installed->H != file.H;
    });
    return changed;
}

Version GetRemoveVersion(const Version& old, const Version& latest) {
    Version removed{.BuildCode = latest.BuildCode};
    if (old.BuildCode == latest.BuildCode) return removed;
    std::ranges::copy_if(old.Files, std::back_inserter(removed.Files),
                         [&](const VF& file) { return !Find(latest, file.F); });
    return removed;
}

Patch Compare(const Version& old, const Version& latest) {
    Patch patch{GetAddOrModifyVersion(old, latest), GetRemoveVersion(old, latest)};
    RequireSafeNames(patch.addOrModify);
    RequireSafeNames(patch.remove);
    return patch;
}

fs::path TemporaryFolder() {
    return Device().dataFolder / Format("{0}_temp", AppSetting::Patch2PlayerDirName);
}

bool IsDownloaded(const VF& file) {
    return HashUtils::ComputeFileHashString(TemporaryFolder() / file.F, HashType::SHA1) == file.H;
}

bool KeepDownload(const VF& file, std::string_view bytes) {
    if (bytes.empty() || HashUtils::ComputeHashToString(bytes, HashType::SHA1) != file.H) return false;
    WriteWithFolders(TemporaryFolder() / file.F, bytes);
    return IsDownloaded(file);
}

bool PatchToLocal(const Patch& patch, Version local) {
    const std::vector<VF>& changed = patch.addOrModify.Files;
    if (const auto damaged = std::ranges::find_if_not(changed, IsDownloaded); damaged != changed.end()) {
        Log::Info("更新文件失败:{0}", damaged->F);
        return false;
    }

    const fs::path folder = DresFiles::PatchFolder();
    for (const VF& file : changed) {
        WriteWithFolders(folder / file.F, IO::File::ReadAllBytesWithUtf8(TemporaryFolder() / file.F).value());
        Drop(local, file.F);
        local.Files.push_back(file);
        Log::Info("更新文件:{0}", file.F);
    }
    for (const VF& file : patch.remove.Files) {
        if (!fs::is_regular_file(folder / file.F)) continue;
        fs::remove(folder / file.F);
        Drop(local, file.F);
        Log::Info("删除文件:{0}", file.F);
    }

    // The manifest comes last, and the downloads outlive it: whatever stops this earlier, the next pass completes it.
    local.BuildCode = patch.addOrModify.BuildCode;
    WriteWithFolders(folder / Version::GetVName(), local.ToJsonBytes());
    IO::Directory::DeleteDir(TemporaryFolder());
    Log::Info("更新版本号:{0} 更新文件数:{1} 本地目录:{2}", std::to_string(local.BuildCode), changed.size(),
              folder.string());
    return true;
}

}  // namespace KDX::PatchFiles
