#include "framework/data/patch/patch_updates.h"

#include <algorithm>

#include "framework/core/services/ioc.h"
#include "framework/core/tasks/engine_thread.h"
#include "framework/core/tasks/on_worker.h"
#include "framework/data/loading/player_loader.h"
#include "framework/data/network/http_utils.h"
#include "framework/data/patch/patch_files.h"
#include "framework/data/settings/app_setting.h"
#include "platform/host/device.h"
#include "platform/text/strings.h"

namespace KDX {
namespace {

using BetterAssets::Version;

constexpr float kRetrySeconds = 10;
constexpr double kBytesPerKilobyte = 1000;
/// A full share would tell the loading window that all is done while the pass may yet fail.
constexpr float kMostProgressOfAPass = 0.99F;

std::string AddressOf(const std::string& cdn, const std::string& file) {
    const std::filesystem::path folder = std::filesystem::path(cdn) / PatchUpdates::GetPlatformString();
    return Replace(folder.string() + "/" + file, "\\", "/");
}

Task<std::optional<Version>> GetNewVersion(std::string cdn) {
    const HttpResult result = co_await HttpUtils::RequestAsync(AddressOf(cdn, Version::GetVName()));
    if (!result.IsSuccess() || result.Data()->empty()) co_return std::nullopt;
    co_return Version::FromJsonBytes(*result.Data());
}

Task<std::optional<Version>> GetLocalVersion() {
    co_await EngineThread::WaitFrame();
    co_return IoC::Resolve<IPlayerLoader>()->GetLocalVersion();
}

/// Whether the file is in the temporary folder in the end.
Task<bool> Fetch(std::string address, Version::VF file) {
    if (co_await OnWorker([&] { return PatchFiles::IsDownloaded(file); })) co_return true;

    for (int attempt = 0; attempt < PatchUpdates::max_retry_times; ++attempt) {
        const HttpResult result = co_await HttpUtils::RequestAsync(address);
        if (!result.IsSuccess()) continue;

        const std::string& bytes = *result.Data();
        if (co_await OnWorker([&] { return PatchFiles::KeepDownload(file, bytes); })) {
            Log::Info("下载文件完成:{0} （{1:#.00}K）", address, static_cast<double>(bytes.size()) / kBytesPerKilobyte);
            co_return true;
        }
    }
    co_return false;
}

}  // namespace

std::string PatchUpdates::GetPlatformString() {
    const OperatingSystem system = Device().system;
    if (system != OperatingSystem::Android && system != OperatingSystem::Editor) {
        throw KDXEngineException(Format("暂时不支持的平台{0}", NameOf(system)));
    }
    return PlayerLoader::GetMainfestABName();
}

Task<> PatchUpdates::Run(const StepProgress& progress) {
    const AppSetting& setting = AppSetting::Default();
    if (PlayerLoader::IsPlayerModel() && !setting.Cdn.empty()) {
        while (!co_await TryPass(progress, setting.Cdn) && !setting.OnPatchErrorEntryGame) {
            co_await EngineThread::WaitInSecond(kRetrySeconds);
        }
    }
    progress.Report(1);
    co_await EngineThread::WaitFrame();
}

Task<bool> PatchUpdates::TryPass(const StepProgress& progress, std::string cdn) {
    SetError(Error::No_Error);
    try {
        if (co_await Pass(progress, std::move(cdn))) co_return true;
    } catch (...) {
        Log::Error("{0}", CurrentErrorText());
    }
    SetError(Error::PATCH_FAIL);
    co_return false;
}

Task<bool> PatchUpdates::Pass(const StepProgress& progress, std::string cdn) {
    const std::optional<Version> latest = co_await GetNewVersion(cdn);
    if (!latest) co_return false;
    const std::optional<Version> local = co_await GetLocalVersion();
    if (!local) co_return false;

    const PatchFiles::Patch patch = co_await OnWorker([&] { return PatchFiles::Compare(*local, *latest); });
    if (patch.IsEmpty()) co_return true;
    // With `OnPatchErrorEntryGame` a failed download leaves the verdict to the apply step, which takes the patch
    // only when every file of it is at hand.
    const bool isDownloaded = co_await DownloadPatch(progress, cdn, patch.addOrModify);
    if (!isDownloaded && !AppSetting::Default().OnPatchErrorEntryGame) co_return false;
    if (!co_await OnWorker([&] { return PatchFiles::PatchToLocal(patch, *local); })) co_return false;

    IoC::Resolve<IPlayerLoader>()->OnPatchApplied();
    co_return true;
}

Task<bool> PatchUpdates::DownloadPatch(const StepProgress& progress, std::string cdn, Version patch) {
    const std::size_t count = patch.Files.size();
    for (std::size_t i = 0; i < count; ++i) {
        co_await EngineThread::WaitUntil([this] { return downloadCount_ < max_download_thread; });
        if (GetError() == Error::DOWN_LOADFAIL) break;

        const float started = count == 1 ? 0 : static_cast<float>(i) / static_cast<float>(count - 1);
        progress.Report(std::min(started, kMostProgressOfAPass));
        DownLoadFile(cdn, patch.Files[i]);
    }
    co_await EngineThread::WaitUntil([this] { return downloadCount_ == 0; });
    co_return GetError() != Error::DOWN_LOADFAIL;
}

Task<> PatchUpdates::DownLoadFile(std::string cdn, Version::VF file) {
    ++downloadCount_;
    bool isFetched = false;
    try {
        isFetched = co_await Fetch(AddressOf(cdn, file.F), file);
    } catch (...) {
        Log::Error("{0}", CurrentErrorText());
    }
    if (!isFetched) SetError(Error::DOWN_LOADFAIL);
    --downloadCount_;
}

}  // namespace KDX
