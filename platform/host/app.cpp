#include "platform/host/app.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <future>
#include <random>

#include <fmt/format.h>

#include "platform/host/command_line.h"
#include "platform/host/console_log.h"
#include "platform/host/display.h"
#include "platform/host/environment.h"
#include "platform/host/main_loop.h"
#include "platform/host/runtime.h"
#include "platform/standins/android/desktop_bridge.h"
#include "platform/standins/notifications/desktop_notifier.h"
#include "platform/standins/notifications/stored_notification_center.h"
#include "platform/storage/folder_lock.h"

namespace platform {
namespace {

// Monitors misreport their size, and touch distances are derived from this.
constexpr float kLowestDpi = 72;
constexpr float kHighestDpi = 240;

#ifdef NDEBUG
constexpr bool kIsDebugBuild = false;
#else
constexpr bool kIsDebugBuild = true;
#endif

/// The display turns SIGINT and SIGTERM into a request to quit; a closed terminal should end the app as gently.
void HandleSignals() {
    std::signal(SIGPIPE, SIG_IGN);
    if (std::signal(SIGHUP, [](int) { std::raise(SIGTERM); }) == SIG_IGN) std::signal(SIGHUP, SIG_IGN);
}

/// Only the real app does this, so a test never opens a browser or raises a notification.
void ConnectStandInsToDesktop(MainLoop& loop) {
    PerRun<standins::DesktopBridge>().browserRequested.Subscribe(Display::OpenInBrowser).Detach();
    auto& notifications = PerRun<standins::StoredNotificationCenter>();
    notifications.received.Subscribe(standins::ShowOnDesktop).Detach();
    loop.idled.Subscribe([&notifications] { notifications.DeliverDue(); }).Detach();
}

void Run(const AppDescription& app, const CommandLine& options) {
    DeviceInfo device;
    device.assetFolder = FindAssetFolder(app.folderName);
    device.dataFolder = DataFolder(app.folderName);
    const FolderLock lock(device.dataFolder);
    const ConsoleLog log(device.dataFolder / (app.folderName + ".log"), options.verbose);

    HandleSignals();
    Display display({.title = app.title, .size = options.size});
    device.screen.SetSize(display.GetLetterbox().ScreenSize());
    device.screen.SetDpi(std::clamp(display.Dpi(), kLowestDpi, kHighestDpi));
    device.locale = UserLocale();
    device.uniqueId = LoadOrCreateUniqueId(device.dataFolder);
    device.appName = app.title;
    device.appVersion = app.version;
    device.isDebugBuild = kIsDebugBuild;
    console::Info(fmt::format("{} {} starts at {}x{} in {}", app.title, app.version, device.screen.Size().x,
                              device.screen.Size().y, device.locale));

    Runtime runtime({.device = std::move(device),
                     .clock = std::make_shared<SystemClock>(),
                     .seed = std::random_device()(),
                     .audio = {.audible = true}});
    if (!options.overlay.empty()) Assets().Overlay(options.overlay);

    MainLoop loop(display, runtime);
    ConnectStandInsToDesktop(loop);
    app.start();
    // The icon's whole page is decoded for it, which the first frame need not wait for. The sprite is copied,
    // because its atlas may move it to another page meanwhile.
    std::future<Bitmap> icon;
    if (const SpritePtr sprite = app.icon.empty() ? nullptr : Assets().LoadSprite(app.icon)) {
        icon = std::async(std::launch::async, [copy = *sprite] { return copy.ToBitmap(); });
    }
    const Subscription setIcon = loop.firstFrameShown.Subscribe([&] {
        if (icon.valid()) display.SetIcon(icon.get());
    });
    loop.Run();
}

}  // namespace

int RunApp(int argc, const char* const* argv, const AppDescription& app) {
    const CommandLine options = ParseCommandLine(argc, argv, app);
    if (options.exitCode) return *options.exitCode;

    try {
        Run(app, options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", app.title, error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace platform
