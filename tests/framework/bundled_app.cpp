/*
 * Boots a framework application on top of the harness. The constructor packs the assets and writes
 * them under "dres/" before booting, so they are in place when the application initialises. A
 * restart boots again without rewriting them, and both paths share one boot sequence.
 */
#include "tests/framework/bundled_app.h"

#include "framework/core/objects/mvcvm_object_manager.h"
#include "framework/data/settings/app_setting.h"
#include "framework/views/application.h"
#include "platform/ui/canvas/canvas.h"

namespace test {

using namespace KDX;

namespace {

struct LoopDriver : Component {
    void OnUpdate() override { Application::Instance().OnLoop(); }
    void OnAppPause(bool paused) override { Application::Instance().OnPause(paused); }
};

}  // namespace

BundledApp::BundledApp(const bundles::Files& assets, DeviceInfo device) : Harness({}, std::move(device)) {
    for (const auto& [name, bytes] : Pack(assets)) WriteAsset("dres/" + name, bytes);
    Boot();
}

void BundledApp::Restart(Ending ending) {
    Harness::Restart(ending);
    Boot();
}

bundles::Files BundledApp::Pack(const bundles::Files& assets, std::uint64_t buildCode) {
    return bundles::Pack(assets, {.buildCode = buildCode, .key = AppSetting::Default().EK()});
}

void BundledApp::Boot() {
    IoC::Register<RecordingLog>();
    Node& root = Node::Create("Root");
    root.AddComponent<Canvas>();
    Application::Instance().OnInit(root.AddComponent<LoopDriver>());
    // Until this call the registry leaves objects that wait for the game's resources
    // uninitialised.
    MvcvmObjectManager::Instance().SetPreloadComplete();
}

}  // namespace test
