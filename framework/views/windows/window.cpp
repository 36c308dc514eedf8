/*
 * Carries a window from creation to destruction through one status. Showing and hiding start an
 * animator state when there is one, or else finish without it, and both ways meet in
 * HandleShowComplete or HandleCloseComplete. The latter reads the status to decide between hiding
 * the node and destroying it, so Hide and Close must set the status before they call HandleHide.
 * Teardown can start from the application's exit or from the node's destruction, and flags make it
 * run once.
 */
#include "framework/views/windows/window.h"

#include "framework/core/tasks/view_thead_extentions.h"
#include "framework/core/view/canvas_view.h"
#include "framework/data/audio/graphic_touch_event_audio_ctrl.h"
#include "framework/views/adapter_utils.h"
#include "framework/views/application.h"
#include "framework/views/binding/event_wiring.h"
#include "framework/widgets/bindable/no_selected_button.h"
#include "platform/base/console.h"
#include "platform/motion/animator.h"
#include "platform/resources/resources.h"
#include "platform/ui/canvas/pointer_raycaster.h"
#include "platform/ui/graphics/image.h"

namespace KDX {
namespace {

constexpr std::string_view kContentPath = "__Content";
constexpr const char* kTouchLayerName = "touch_disible_layer";
constexpr std::string_view kTouchLayerSprite = "Textrues/KDX-Widget-Alpha";

std::string_view NameOf(WindowsAnimatorName state) {
    return state == WindowsAnimatorName::Open ? "Open" : "Close";
}

}  // namespace

std::vector<std::string_view> EnumNames(WindowsAnimatorName) {
    return {NameOf(WindowsAnimatorName::Open), NameOf(WindowsAnimatorName::Close)};
}

REFLECT(Window) {
    type.Name("KDX.Engine.UI.Window");
    type.Base<HookedView<>, IWindow>();
    type.Field("WinType", &Window::winType_);
    type.Field("Adaptive", &Window::adaptive_);
    // Not by the deep search, which could find a scroll view's content.
    type.Field("Content", &Window::content_).Mark<DisableAutoInitAttribute>();
    type.Method("Close", static_cast<void (Window::*)()>(&Window::Close));
    type.Method("CloseBtn_ClickHandler", &Window::CloseBtn_ClickHandler);
    // Clips call this name but reach OnClipEnded, which turns the state's name into the enum
    // before the virtual method of that name runs.
    type.Method("OnAnimatorComplate", &Window::OnClipEnded);
}

// Life.

void Window::OnCreate() {
    HookedView::OnCreate();
    if (!content_) content_ = ViewUtils::GetChild(this, kContentPath, false);
    ToShow();
}

void Window::OnStart() {
    if (Alive() && adaptive_ && !std::exchange(isAdapted_, true)) AdapterUtils::SetAdaptive(*this);
    Application::Instance().OnExitEvent.Add(*this, &Window::HandleDestroy);

    // An animator that has a state of its own to begin with is left to it.
    const Animator* const animator = AnimatorFor(WindowsAnimatorName::Open);
    if (status_ == WindowStatus::SHOW && (!animator || animator->CurrentState().name.empty())) BeginEntrance();
    HookedView::OnStart();
}

void Window::OnBeforePain() {
    isUIReady_ = true;
    ViewUtils::RegisterUIEventsAsync(this);
}

void Window::OnUpdate() {
    if (std::exchange(isDirt_, false) && Alive()) OnPain();
}

void Window::BeforeDestroy() {
    if (!std::exchange(isTornDown_, true)) HookedView::BeforeDestroy();
}

void Window::OnDestroy() {
    HandleDestroy();
    HookedView::OnDestroy();
}

void Window::HandleDestroy() {
    if (std::exchange(isDestroyed_, true)) return;
    // Set before the listeners run, so that to them the window is already dead.
    status_ = WindowStatus::UN_INIT;
    WindowManager::Instance().Remove(*this);
    console::RunGuarded([this] { onDestroyEvent_.Raise(); });
    console::RunGuarded([this] { BeforeDestroy(); });
    SetExpired(true);
}

// Showing, hiding and closing.

void Window::Show() {
    if (!Alive() || status_ == WindowStatus::SHOW || isPreloading_) return;
    ToShow();
    SetIsTop(true);
    SetVisible(true);
    BeginEntrance();
}

void Window::Hide() {
    // Relies on the order of WindowStatus: a window in WILL_CLOSE must not fall back to HIDE, or
    // the end of its clip would only hide it and not destroy it.
    if (status_ >= WindowStatus::HIDE) return;
    status_ = WindowStatus::HIDE;
    HandleHide(true);
}

void Window::Close(bool playAnimation) {
    if (!Alive()) return;
    // From here Alive() is false, so a listener that calls Close again returns at once.
    status_ = WindowStatus::WILL_CLOSE;
    // A listener that fails must not leave the window half closed.
    console::RunGuarded([this] { OnCloseEvent.Raise(); });
    WindowManager::Instance().Remove(*this);
    HandleHide(playAnimation);
}

void Window::ToShow() {
    status_ = WindowStatus::SHOW;
    WindowManager::Instance().AddToEnd(*this);
    if (const Component* const root = Application::Instance().GetUIRoot()) GetNode().SetParent(&root->GetNode());
}

void Window::BeginEntrance() {
    entrance_.Stop();
    if (Animator* const animator = AnimatorFor(WindowsAnimatorName::Open)) {
        animator->Play(NameOf(WindowsAnimatorName::Open));
        SetTouchEnable(true);
    } else {
        // Without an Open state the entrance completes a frame later, so a caller that has just
        // shown the window can still subscribe to OnShowCompleteEvent.
        entrance_ = StartRoutine(CompleteShowNextFrame());
    }
}

Routine Window::CompleteShowNextFrame() {
    co_await WaitNextFrame();
    // First, so that a window which closes or blocks itself on completing stays that way.
    SetTouchEnable(true);
    HandleShowComplete();
}

void Window::HandleHide(bool playAnimation) {
    // A pending entrance would turn touch back on and report the window as shown, a frame after it
    // was told to go.
    entrance_.Stop();
    SetTouchEnable(false);
    Animator* const animator = AnimatorFor(WindowsAnimatorName::Close);
    // A window that is already hidden has no clip to wait for: closing it reaches
    // HandleCloseComplete within this call.
    if (animator && playAnimation && Visible()) {
        animator->Play(NameOf(WindowsAnimatorName::Close));
    } else {
        HandleCloseComplete();
    }
}

Animator* Window::AnimatorFor(WindowsAnimatorName state) const {
    auto* const animator = GetNode().GetComponent<Animator>();
    return animator && animator->HasState(NameOf(state)) ? animator : nullptr;
}

void Window::OnClipEnded(const Value& stateName) {
    auto state = WindowsAnimatorName::Open;
    FromJson(ToJson(stateName), state);
    // Clips run on while a node is hidden, but an entrance that nobody saw does not count.
    if (state == WindowsAnimatorName::Close || Visible()) OnAnimatorComplate(state);
}

void Window::OnAnimatorComplate(WindowsAnimatorName actionName) {
    actionName == WindowsAnimatorName::Close ? HandleCloseComplete() : HandleShowComplete();
}

void Window::HandleShowComplete() {
    isShowComplete_ = true;
    OnShowCompleteEvent.Raise();
}

void Window::HandleCloseComplete() {
    // With any other status the clip's end comes too late to count. Hide followed by Show during
    // the Close clip leaves SHOW here, and the window stays.
    if (status_ == WindowStatus::HIDE) {
        SetVisible(false);
    } else if (status_ == WindowStatus::WILL_CLOSE) {
        // Lets a second completion pass without destroying the node twice.
        status_ = WindowStatus::UN_INIT;
        SetExpired(true);
        GetNode().Destroy();
    }
}

void Window::SetIsTop(bool isTop) {
    // Only a change starts the routine: from false, the calls true, true, false reach OnTopChanged
    // twice.
    if (std::exchange(isTop_, isTop) != isTop && Alive()) StartRoutine(SetOnTop(isTop));
}

Routine Window::SetOnTop(bool isTop) {
    OnTopChanged(isTop);
    if (!isTop) co_return;
    // The flag is never reset, so only the first entrance is waited for; a window that comes on
    // top later does not wait for its clip.
    co_await ViewTheadExtentions::WaitUtil(this, [this] { return isShowComplete_; });
    if (Alive()) OnTopedAndShow();
}

// Waiting.

Task<> Window::WaitUIReady() {
    return ViewTheadExtentions::WaitUtil(this, [this] { return isUIReady_; });
}

Task<> ViewTheadExtentions::WaitClose(Handle<IWindow> window) {
    return WaitUntil([window = std::move(window)] { return !IsAlive(window); });
}

void Window::DelayOnWin(float second, std::function<void()> action) {
    if (action) EngineThread::DelayOnUIInSecond(this, second, std::move(action));
}

// Touch and children.

bool Window::TouchEnable() const {
    const auto* const raycaster = GetNode().GetComponent<PointerRaycaster>();
    return !raycaster || raycaster->IsEnabled();
}

void Window::SetTouchEnable(bool enable) {
    // No raycaster counts as enabled. So enabling a window without one adds nothing, and the first
    // disabling adds one and switches it off.
    if (enable != TouchEnable()) GetNode().GetOrAddComponent<PointerRaycaster>().SetEnabled(enable);
}

void Window::SetTouch(bool touch) {
    // Without a layer nothing blocks touch, so none is made just to be switched off.
    if (!touchLayer_ && touch) return;
    if (!touchLayer_) touchLayer_ = &MakeTouchLayer();
    touchLayer_->SetRaycastTarget(!touch);
    // Content added since the last call would otherwise lie above the layer and take the pointer.
    touchLayer_->GetNode().SetAsLastSibling();
}

Image& Window::MakeTouchLayer() {
    Node& window = GetNode();
    Node& layer = Node::Create(kTouchLayerName, content_ ? &content_->Transform() : &window);
    layer.SetSize(window.Size());
    // The layer may sit under the content, whose place can differ from the window's, so the
    // window's centre is carried over in world space.
    layer.SetWorldPosition(window.LocalToWorld(Vec3(window.LocalRect().Center(), 0)));
    layer.AddComponent<CanvasView>();
    // A silent button, so that a click neither sounds nor reaches a handler further up.
    layer.AddComponent<NoSelectedButton>();
    layer.AddComponent<GraphicTouchEventAudioCtrl>();

    auto& image = layer.AddComponent<Image>();
    image.SetSprite(Assets().LoadSprite(kTouchLayerSprite));
    image.SetColor(kClear);
    return image;
}

void Window::AddAsync(IView* view) {
    ViewUtils::AddAsync(content_ ? content_.Get() : this, view);
}

void Window::Remove(IView* child) {
    ViewUtils::SetParent(child, nullptr);
}

}  // namespace KDX
