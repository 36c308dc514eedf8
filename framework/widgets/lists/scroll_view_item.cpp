/*
 * Binds one record to one list item and keeps the display in step with it. Binding subscribes to
 * the record's changes, attaches its handlers and paints in the next frame; later repaints come
 * from the application's loop when the dirty flag is up. After creation, a routine wires the
 * button or toggle one frame later and joins that loop after two more. Hiding works through the
 * alpha and switches the control off as well.
 */
#include "framework/widgets/lists/scroll_view_item.h"

#include "framework/core/log/log.h"
#include "framework/core/view/view_utils.h"
#include "framework/data/localization/i18.h"
#include "framework/views/application.h"
#include "framework/views/binding/data_binding.h"
#include "framework/views/binding/event_wiring.h"
#include "framework/widgets/bindable/toggle.h"
#include "framework/widgets/lists/loop_scroll_view.h"
#include "framework/widgets/lists/no_loop_scroll_view.h"
#include "platform/tasks/waits.h"
#include "platform/ui/canvas/canvas_group.h"
#include "platform/ui/controls/button.h"

namespace KDX {
namespace {

constexpr float kLeastVisibleAlpha = 0.01F;

}  // namespace

REFLECT(ScrollViewItem) {
    type.Base<ViewComponent<UiComponent>, ISetUIValue, IListItem>();
    type.Field("IsTemplate", &ScrollViewItem::IsTemplate).Mark<Transient>();
    type.Field("ToggleGroup", &ScrollViewItem::ToggleGroup);
    type.Event("ClickEvent", &ScrollViewItem::ClickEvent);
    type.Event("ScrollViewItemToggleValueChangedEvent", &ScrollViewItem::ScrollViewItemToggleValueChangedEvent);
}

void ScrollViewItem::SetViewData(Record record) {
    // Binding the same record again changes nothing, and doesn't repaint either.
    if (record == data_) return;
    // The old record is let go before the new one is stored. Otherwise its changes would still
    // reach this item, and its handlers would stay attached.
    recordChanges_.Cancel();
    if (data_) OnUnResgiterUIEvent(*data_);

    data_ = std::move(record);
    // A paint still waiting from the record before may run after this; it finds no record and does
    // nothing.
    if (!data_) return Log::Warn("设置的目标ViewData为null::{0}", UIViewName());

    recordChanges_ = data_->OnDataChangedEvent.Subscribe([this] { OnDataChanged(); });
    OnResigterUIEvent(*data_);
    // Two records bound within one frame lead to a single paint, that of the second.
    firstPaint_.Stop();
    firstPaint_ = StartRoutine(PaintNextFrame());
    // The paint that was just started shows the whole record, so the loop needn't paint it again.
    Dirt = false;
}

void ScrollViewItem::SetUIWithValue(const Value& value) {
    // A value that isn't a record unbinds the present one. `NoLoopScrollView` frees its items this
    // way.
    SetViewData(value.Is<Record>() ? value.As<Record>() : nullptr);
}

bool ScrollViewItem::Visible() const {
    const auto* const group = GetNode().GetComponent<CanvasGroup>();
    // Without a group nothing dims the item, so it counts as visible.
    return !group || group->Alpha() >= kLeastVisibleAlpha;
}

void ScrollViewItem::SetVisible(bool visible) {
    GetNode().GetOrAddComponent<CanvasGroup>().SetAlpha(visible ? 1 : 0);
    // The alpha leaves the node active, so the controls have to be switched off on their own.
    ScrollViewItemTouch(visible);
}

void ScrollViewItem::ScrollViewItemTouch(bool on) const {
    if (Button* const button = GetButtonCom()) button->SetEnabled(on);
    if (Toggle* const toggle = GetToggleCom()) toggle->SetEnabled(on);
}

ScrollView* ScrollViewItem::GetScrollView() const {
    return GetNode().GetComponentInParent<ScrollView>();
}

IView* ScrollViewItem::Parent() const {
    const ScrollView* const area = GetScrollView();
    if (!area) return nullptr;
    if (auto* const list = area->GetNode().GetComponent<LoopScrollView>()) return list;
    return area->GetNode().GetComponent<NoLoopScrollView>();
}

void ScrollViewItem::SetParent(IView* parent) {
    const ScrollView* const area = GetScrollView();
    if (area && typeid(*area) == typeid(LoopScrollView)) return Log::Error("循环列表禁止修改Parent");
    ViewUtils::SetParent(this, parent, true);
}

Button* ScrollViewItem::GetButtonCom() const {
    // An item acts as a button or as a toggle, not both: with a `ToggleGroup`, a button on the
    // node is ignored.
    return ToggleGroup ? nullptr : GetNode().GetComponent<Button>();
}

Toggle* ScrollViewItem::GetToggleCom() const {
    if (!ToggleGroup) return nullptr;
    auto* const toggle = GetNode().GetComponent<Toggle>();
    // Adds the missing toggle, so this getter can change the node even though it is const.
    return toggle ? toggle : &GetNode().AddComponent<UI::Toggle>();
}

void ScrollViewItem::Modify(UiState& state) const {
    // A free item may still be active and merely transparent, and would otherwise catch the
    // pointer.
    if (isPooled_) state.hittable = false;
}

void ScrollViewItem::OnCreate() {
    ViewComponent::OnCreate();
    ViewUtils::RegisterUIEventsAsync(this);
    BeforePain();
    startUp_ = StartRoutine(StartUp());
}

void ScrollViewItem::OnDestroy() {
    BeforeDestroy();
    ViewComponent::OnDestroy();
}

void ScrollViewItem::OnBeforePain() {
    ViewUtils::InitViewProperty(*this);
}

void ScrollViewItem::OnBeforeDestroy() {
    alive_ = false;
    // A start that is still waiting would subscribe again after the two cancellations below.
    startUp_.Stop();
    loop_.Cancel();
    languageChanges_.Cancel();
    // A record that is still bound expires together with its item; one that was unbound before is
    // spared.
    if (data_) MvcmvObjectExtentions::SetExpired(*data_, true);
    SetExpired(true);
}

void ScrollViewItem::OnPain() {
    // A copy, because painting may lead to another record being bound.
    if (const Record record = data_) OnPain(*record);
}

void ScrollViewItem::OnPain(ViewListItemDataBase& record) {
    ViewUtils::AutoApplyDataToUI(*this, &record);
}

void ScrollViewItem::OnResigterUIEvent(ViewListItemDataBase& record) {
    ViewUtils::RegisteHandlerToData(this, &record);
}

void ScrollViewItem::OnUnResgiterUIEvent(ViewListItemDataBase& record) {
    ViewUtils::UnRegisteHandlerFromData(this, &record);
}

void ScrollViewItem::ExpectRecord(const Type& type) const {
    // An item without a record passes. A record of another type throws, and the message names both
    // types.
    if (!data_ || type.IsInstance(*data_)) return;
    throw KDXEngineException(
        Format("convert {0}  to {1} fail on {2}", data_->GetType().FullName(), type.FullName(), UIViewName()));
}

Routine ScrollViewItem::StartUp() {
    co_await WaitNextFrame();
    // `ToggleGroup` decides here between button and toggle, so it has to be set within the frame
    // after creation.
    WireControl();
    if (const auto texts = Lookups::GetData<I18>()) {
        languageChanges_ = texts->OnLocalSettingChangedEvent.Subscribe([this] { OnI18SettingChanged(); });
    }
    co_await WaitFrames(2);
    // A flag raised before this point isn't lost, unless a new binding clears it: the first loop
    // event paints it.
    loop_ = Application::Instance().OnLoopEvent.Subscribe([this] { RepaintIfDirty(); });
}

Routine ScrollViewItem::PaintNextFrame() {
    co_await WaitNextFrame();
    OnPain();
}

void ScrollViewItem::WireControl() {
    if (Button* const button = GetButtonCom()) button->onClick.Add(*this, [this] { ClickEvent.Raise(*this); });
    if (Toggle* const toggle = GetToggleCom()) {
        // Takes over the toggle's present state, so listeners hear only of later changes.
        IsOn = toggle->IsOn();
        toggle->onValueChanged.Add(*this, &ScrollViewItem::OnSelectedChangeEventHandler);
    }
}

void ScrollViewItem::OnSelectedChangeEventHandler(bool on) {
    // A repeat of the same state is dropped. While `EnableToggleHandler` is off, `IsOn` isn't
    // touched either.
    if (EnableToggleHandler && std::exchange(IsOn, on) != on) ScrollViewItemToggleValueChangedEvent.Raise(*this, on);
}

void ScrollViewItem::RepaintIfDirty() {
    // The flag is lowered before the paint, so one raised while painting leads to another paint in
    // a later loop.
    if (Alive() && std::exchange(Dirt, false)) OnPain();
}

}  // namespace KDX
