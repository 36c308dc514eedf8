#pragma once

#include <memory>

#include "framework/core/view/view_component.h"
#include "framework/views/data/view_list_item_data.h"
#include "framework/widgets/selection/list_item.h"
#include "platform/base/scene_changes.h"
#include "platform/ui/ui_component.h"

namespace platform {
class Button;
class ScrollView;
class Toggle;
}  // namespace platform

namespace KDX {

class ScrollViewRow;

/// One entry of a list. It shows a record by the names of its members, again whenever the record or the language has
/// changed, and reports its button or its toggle. Derive from `ScrollViewItemOf`.
class ScrollViewItem : public ViewComponent<UiComponent>, public ISetUIValue, public IListItem {
public:
    using Record = std::shared_ptr<ViewListItemDataBase>;

    static void Describe(TypeBuilder<ScrollViewItem>& type);

    const Record& ViewData() const { return data_; }
    /// The record shows a frame later. None is logged, and leaves the widgets as they are.
    virtual void SetViewData(Record record);
    /// Anything but a record counts as none.
    void SetUIWithValue(const Value& value) override;
    Value GetValue() const override { return data_; }

    bool Alive() const override { return alive_ && EnableToggleHandler; }
    void SetAlive(bool alive) { alive_ = alive; }
    void EnableToggleChangedHandler(bool enable) { EnableToggleHandler = enable; }

    /// By the alpha of the node's canvas group; the node stays active.
    bool Visible() const override;
    void SetVisible(bool visible) override;
    bool TouchEnable() const { return Visible(); }
    void SetTouchEnable(bool enable) { SetVisible(enable); }
    /// Enables or disables the item's button or toggle.
    void ScrollViewItemTouch(bool on) const;

    /// The nearest on or above the node.
    ScrollView* GetScrollView() const;
    /// The list on that scroll view's node.
    IView* Parent() const override;
    /// Keeps the item's place on the screen. A `LoopScrollView` does not let its items go.
    void SetParent(IView* parent) override;

    /// Null for a toggle item.
    Button* GetButtonCom() const;
    /// Null for a button item. A toggle item whose node has none is given one.
    Toggle* GetToggleCom() const;

    template <class T>
    static std::shared_ptr<T> GetViewData(const std::string& name = {}) {
        return Lookups::GetViewData<T>(name);
    }
    template <class T>
    static std::shared_ptr<T> GetCtr(const std::string& name = {}) {
        return Lookups::GetLogic<T>(name);
    }

    // Each has the next application loop repaint.
    void OnDataChanged() { Dirt = true; }
    void OnI18SettingChanged() { Dirt = true; }

    void BeforePain() final { OnBeforePain(); }
    void BeforeDestroy() final { OnBeforeDestroy(); }
    bool IgnoresLayout() const override { return isPooled_; }
    void Modify(UiState& state) const override;

    /// False for a button item, true for a toggle item.
    bool ToggleGroup = false;
    /// While false, the item ignores its toggle and does not count as alive.
    bool EnableToggleHandler = true;
    /// The toggle's state, as the item saw it last.
    bool IsOn = false;
    /// Whether the next application loop repaints.
    bool Dirt = true;
    /// Its list has put it aside. It may stay among the entries, but takes no room there and catches no pointer.
    bool IsPooled() const { return isPooled_; }
    void SetPooled(bool pooled) { platform::AssignAndMark(isPooled_, pooled); }
    /// Set by a `LoopScrollView`.
    Handle<ScrollViewRow> LoopScrollViewRow;

    Event<ScrollViewItem&> ClickEvent;
    Event<ScrollViewItem&, bool> ScrollViewItemToggleValueChangedEvent;

protected:
    ScrollViewItem() = default;

    // An override of any of these calls it.
    void OnCreate() override;
    void OnDestroy() override;
    /// On creation. Fills the fields that are views.
    virtual void OnBeforePain();
    /// Expires the record.
    virtual void OnBeforeDestroy();
    virtual void OnPain();
    /// Binds the record's members to the nodes of their names.
    virtual void OnPain(ViewListItemDataBase& record);
    /// Attaches the item's handlers to the record's events.
    virtual void OnResigterUIEvent(ViewListItemDataBase& record);
    virtual void OnUnResgiterUIEvent(ViewListItemDataBase& record);

    /// Throws a `KDXEngineException` for a record of another class. None passes.
    void ExpectRecord(const Type& type) const;

private:
    Routine StartUp();
    Routine PaintNextFrame();
    void WireControl();
    void OnSelectedChangeEventHandler(bool on);
    void RepaintIfDirty();

    Record data_;
    bool alive_ = true;
    bool isPooled_ = false;
    RoutineHandle startUp_;
    RoutineHandle firstPaint_;
    Subscription recordChanges_;
    Subscription languageChanges_;
    Subscription loop_;
};

}  // namespace KDX
