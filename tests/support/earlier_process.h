#pragma once

#include <functional>

#include "platform/host/device.h"
#include "tests/support/folders.h"

namespace test {

/// A process that has come and gone, and the data folder that it has left behind.
class EarlierProcess {
public:
    /// Runs `work` in a second process of this program, and waits for it. The work starts an app on the device and
    /// ends with `Kill`. That process enters the test from its top, so make this object first.
    explicit EarlierProcess(const std::function<void(const platform::DeviceInfo& device)>& work);

    /// Ends the calling process on the spot: no destructor runs and no file is closed.
    static void Kill();

    /// For an app that takes over.
    platform::DeviceInfo Device() const;

private:
    TempFolder folder_;
};

}  // namespace test
