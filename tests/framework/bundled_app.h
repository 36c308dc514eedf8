#pragma once

#include <memory>
#include <stdexcept>

#include "framework/data/loading/player_loader_interface.h"
#include "tests/framework/recording_log.h"
#include "tests/support/harness.h"
#include "tools/bundle_packer/pack.h"

namespace test {

/// A framework app that ships the given dynamic resources in enveloped bundles. Its root, the canvas "Root", does
/// nothing but drive the application's loop and pauses, and its log is recorded.
class BundledApp : public Harness {
public:
    explicit BundledApp(const bundles::Files& assets = {}, platform::DeviceInfo device = {});

    void Restart(Ending ending = Ending::Quit) override;

    /// The files of a "dres" folder for these assets, under this run's key.
    static bundles::Files Pack(const bundles::Files& assets, std::uint64_t buildCode = 1);

    static std::shared_ptr<KDX::IPlayerLoader> Loader() { return KDX::IoC::Resolve<KDX::IPlayerLoader>(); }
    /// How many of this run's log lines contain the text.
    static int Logged(std::string_view text) { return KDX::IoC::Resolve<RecordingLog>()->Count(text); }

    /// Steps until the task is done, and gives its result.
    template <class T>
    T Await(const platform::Task<T>& task, double limitSeconds = 10) {
        if (!WaitUntil([&] { return task.IsDone(); }, limitSeconds)) throw std::runtime_error("the task does not end");
        return task.Result();
    }

private:
    void Boot();
};

}  // namespace test
