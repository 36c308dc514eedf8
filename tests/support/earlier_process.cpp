#include "tests/support/earlier_process.h"

#include <csignal>
#include <cstdlib>

#include <gtest/gtest.h>

namespace test {
namespace {

platform::DeviceInfo DeviceIn(const std::filesystem::path& folder) {
    return {.dataFolder = folder / "data"};
}

}  // namespace

EarlierProcess::EarlierProcess(const std::function<void(const platform::DeviceInfo& device)>& work) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // A fresh program rather than a fork of this one.

    // The second process makes its temporary folders inside ours: that is how it finds ours, and how they get removed.
    const std::filesystem::path outside = folder_.Path().parent_path();
    setenv("TMPDIR", folder_.Path().c_str(), 1);
    EXPECT_EXIT(work(DeviceIn(outside)), testing::KilledBySignal(SIGKILL), "");
    setenv("TMPDIR", outside.c_str(), 1);
}

void EarlierProcess::Kill() {
    std::raise(SIGKILL);
}

platform::DeviceInfo EarlierProcess::Device() const {
    return DeviceIn(folder_.Path());
}

}  // namespace test
