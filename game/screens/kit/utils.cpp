/*
 * Small helpers for logging, text, time, animation and device access. The delayed calls share
 * CallAfter: WaitFor starts it and returns, DoWaitFor awaits it, and the PlayAnim overloads use
 * WaitFor to report that a clip's time has passed. The package functions share one per-run list,
 * which GetAllPackages fills and IsPackageInstalled only reads.
 */
#include "game/screens/kit/utils.h"

#include "platform/base/console.h"
#include "platform/host/device.h"
#include "platform/network/web_request.h"
#include "platform/standins/android/android_bridge.h"
#include "platform/standins/service.h"
#include "platform/tasks/waits.h"
#include "platform/text/digest.h"
#include "platform/time/wall_clock.h"

namespace game::Utils {
namespace {

struct InstalledPackages {
    std::vector<std::string> names;
};

// A negative time counts as zero. The callback is taken by value, so that the coroutine owns it
// across the wait.
Task<> CallAfter(float time, std::function<void()> callback) {
    co_await WaitSeconds(std::max(time, 0.0F));
    if (callback) callback();
}

}  // namespace

void DebugLog(EventDefine::DebugType type, std::string_view info) {
    console::Info(Format("[TovixGame] [debug:{0}] {1}", EnumNames(type).at(static_cast<std::size_t>(type)), info));
}

// 125 gives "02:05" and 3725 gives "62:05", since hours are not split off.
std::string FormatTime(int time) {
    return Format("{0:D2}:{1:D2}", time / 60, time % 60);
}

std::vector<std::pair<std::string, std::string>> ParseUmengParam(std::string_view paramStr) {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const std::string& part : Split(paramStr, ';')) {
        const std::vector<std::string> pieces = Split(part, '=');
        // In "a=1;b;c=2=3" only a survives, as b splits into one piece and c into three.
        if (pieces.size() == 2) pairs.emplace_back(pieces[0], pieces[1]);
    }
    return pairs;
}

std::string Md5Sum(std::string_view text) {
    return Md5Hex(text);
}

int GetTimeStamp(bool isUtc) {
    return QK::TimerUtils::DateTimeToUnixTimeStamp(isUtc ? Clock().UtcNow() : Clock().Now());
}

Routine DoWaitFor(float time, std::function<void()> callback) {
    co_await CallAfter(time, std::move(callback));
}

void WaitFor(float time, std::function<void()> callback) {
    if (callback) CallAfter(time, std::move(callback));
}

void PlayAnim(Animator& anim, const Clip& clip, int layer, std::function<void()> callback) {
    // ShowFirstFrame leaves the speed at 0, at which the state would not advance.
    anim.SetSpeed(1);
    anim.Play(clip.Name(), layer);
    WaitFor(anim.CurrentState().length, std::move(callback));
}

void PlayAnim(ClipPlayer& anim, const Clip& clip, std::function<void()> callback) {
    anim.Play(clip.Name());
    WaitFor(clip.Length(), std::move(callback));
}

void PlayAnims(ClipPlayer& anim, const Clip& clip, float time, float speed) {
    anim.PlayFrom(clip.Name(), time, speed);
}

void ShowFirstFrame(ClipPlayer& anim) {
    anim.Play();
    anim.Stop();
}

void ShowFirstFrame(ClipPlayer& anim, const Clip& clip) {
    if (anim.Play(clip.Name())) anim.Stop();
}

void ShowFirstFrame(Animator& anim, const Clip& clip) {
    anim.SetSpeed(0);
    anim.Play(clip.Name());
}

// The longer side in either orientation: 1920 for both 1080x1920 and 1920x1080.
float GetScreenHeightSide() {
    return std::max(Device().screen.Size().x, Device().screen.Size().y);
}

float GetScreenWidthSide() {
    return std::min(Device().screen.Size().x, Device().screen.Size().y);
}

std::filesystem::path GetDataPath() {
    return Device().dataFolder;
}

void CreateFile(const std::filesystem::path& filePath, std::string_view content) {
    console::Info("CreateFile file path = " + filePath.string());
    console::Info("CreateFile folder = " + filePath.parent_path().string());
    QK::Utils::CreateFile(filePath, content);
}

Routine SetTexture(Handle<Image> uiImage, std::string textureLocalUrl) {
    constexpr std::string_view kScheme = "file:///";
    if (textureLocalUrl.find(kScheme) == std::string::npos) textureLocalUrl.insert(0, kScheme);

    const HttpResponse response = co_await SendWebRequest({.url = textureLocalUrl, .allowFile = true});
    console::Info(response.error);
    // The handle is tested after the wait, since the image may have been destroyed during the
    // request.
    if (!response.IsSuccess() || !uiImage) co_return;
    if (SpritePtr picture = Sprite::FromImageBytes(response.body)) uiImage->SetSprite(std::move(picture));
}

const std::vector<std::string>& GetAllPackages() {
    // Overwrites the shared list and returns a reference to it, so a reference kept from an
    // earlier call shows the new names.
    return PerRun<InstalledPackages>().names = standins::Service<standins::AndroidBridge>().InstalledPackages();
}

bool IsPackageInstalled(std::string_view packageName) {
    // Until GetAllPackages has been called in this run, the list is empty and the answer is false.
    return std::ranges::count(PerRun<InstalledPackages>().names, packageName) > 0;
}

}  // namespace game::Utils
