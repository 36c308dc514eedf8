/*
 * Runs the sample app in the common harness and drives it by captions and node paths. The steps
 * that tap also wait, so that a test looks at the result after the app has had time to respond. A
 * home window or tile that does not turn up throws, while an error in the app's log marks the test
 * as failed and lets it go on.
 */
#include "tests/examples/gallery_harness.h"

#include <gtest/gtest.h>

#include "framework/core/log/log.h"
#include "framework/core/services/ioc.h"
#include "platform/templates/template.h"
#include "platform/ui/graphics/text.h"

namespace test {

using namespace KDX;

namespace {

// Time for a window to come or go before the next step.
constexpr double kWindowSeconds = 0.4;

struct StrictLog : ILog {
    void Enable(bool /*enable*/) override {}
    void Info(std::string_view /*format*/, LogArgs /*args*/) override {}
    void Warn(std::string_view /*format*/, LogArgs /*args*/) override {}
    void Error(std::string_view format, LogArgs args) override { ADD_FAILURE() << FormatList(format, args); }
};

void StartGallery() {
    // Registered before the root is created, so that errors during the start are caught too.
    IoC::Register<StrictLog>();
    Instantiate("Root");
}

DeviceInfo WithGalleryAssets(DeviceInfo device) {
    device.assetFolder = AssetFolder().parent_path() / "examples/assets";
    return device;
}

}  // namespace

GalleryHarness::GalleryHarness(DeviceInfo device) : Harness(StartGallery, WithGalleryAssets(std::move(device))) {}

void GalleryHarness::AwaitHome() {
    if (!WaitUntil([this] { return IsShown("Greeting"); })) throw std::runtime_error("the home window does not open");
    Wait(kWindowSeconds);
}

void GalleryHarness::Open(std::string_view caption) {
    for (const Text* label : Find("Pages").GetComponentsInChildren<Text>()) {
        if (label->GetText() != caption) continue;
        // The caption is a child of the tile, so the tap goes to its parent. The first exact match
        // wins.
        Tap(*label->GetNode().Parent());
        return Wait(kWindowSeconds);
    }
    throw std::runtime_error("no tile says " + std::string(caption));
}

void GalleryHarness::GoHome() {
    Use("CloseBtn", kWindowSeconds);
}

void GalleryHarness::Use(std::string_view path, double seconds) {
    Tap(path);
    Wait(seconds);
}

std::string GalleryHarness::TextOf(std::string_view path) const {
    return Get<Text>(path).GetText();
}

}  // namespace test
