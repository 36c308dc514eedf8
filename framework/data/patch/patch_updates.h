#pragma once

#include <optional>
#include <string>

#include "framework/data/envelope/version.h"
#include "framework/data/preload/pre_load_step.h"

namespace KDX {

/// The preload step that brings the patch folder up to the version on the content server (`AppSetting::Cdn`).
///
/// A pass compares the two manifests, downloads what differs and applies all of it or none. After a failed pass the
/// error is `PATCH_FAIL`, and the step tries again ten seconds later or, with `OnPatchErrorEntryGame`, completes with
/// that error: the app then goes on with the files it has.
/// The step's own state lives on the main thread; workers only transfer, hash and write.
class PatchUpdates : public PreLoadStep {
public:
    static constexpr int max_download_thread = 4;
    /// Requests for one file in one pass.
    static constexpr int max_retry_times = 3;

    PatchUpdates() : PreLoadStep("Patch") {}

    PreloadType GetLoadType() const override { return PreloadType::Patch; }

    /// The server's folder for this platform. Throws a `KDXEngineException` on one that has none.
    static std::string GetPlatformString();

private:
    using Version = BetterAssets::Version;

    Task<> Run(const StepProgress& progress) override;
    Task<bool> TryPass(const StepProgress& progress, std::string cdn);
    Task<bool> Pass(const StepProgress& progress, std::string cdn);
    Task<bool> DownloadPatch(const StepProgress& progress, std::string cdn, Version patch);
    Task<> DownLoadFile(std::string cdn, Version::VF file);

    int downloadCount_ = 0;
};

}  // namespace KDX
