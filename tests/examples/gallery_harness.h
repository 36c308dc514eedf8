#pragma once

#include <string>
#include <string_view>

#include "tests/support/harness.h"

namespace test {

/// The sample app on its own packed assets. An error in the framework's log fails the test.
class GalleryHarness : public Harness {
public:
    explicit GalleryHarness(platform::DeviceInfo device = {});

    /// Waits out the loading window.
    void AwaitHome();
    /// Taps the home window's tile of that caption, and waits for the page.
    void Open(std::string_view caption);
    void GoHome();
    /// Taps, and lets what follows settle.
    void Use(std::string_view path, double seconds = 0.1);

    std::string TextOf(std::string_view path) const;
};

}  // namespace test
