#pragma once

#include <vector>

#include "framework/views/hooked_view.h"
#include "framework/widgets/selection/tab_toggle.h"

namespace KDX {

/// One tab. A template gives its "toggle" and its "tabPannel".
struct TabData {
    static void Describe(TypeBuilder<TabData>& type);

    bool IsSelected() const { return Toggle->IsOn(); }

    /// Its place among the tabs.
    int Index = 0;
    Handle<TabToggle> Toggle;
    Handle<Node> TabPannel;
};

/// Shows the page whose toggle is on. It needs at least one tab, and its toggles need a common `ToggleGroup`.
class TabController : public HookedView<> {
public:
    static void Describe(TypeBuilder<TabController>& type);

    int Count() const { return static_cast<int>(tabs_.size()); }

    /// A tab that the player chooses counts from the moment that its page is ready.
    int SelectedIndex() const { return selected_; }
    /// The index is clamped. The index that is selected already changes nothing, even while another tab waits for
    /// its page.
    void SetSelectedIndex(int index);

    /// Reports the selected tab again, for a listener that has just come.
    void SetSelectedInvorkForRegisterEvent();

    /// False until it is told otherwise, so that expiring the controller leaves its node alone.
    bool Alive() const override { return isAlive_; }
    void SetAlive(bool alive) { isAlive_ = alive; }
    void BeforeDestroy() override;

    /// When a tab has been chosen and its page, if that is an `IViewUIReady`, is ready.
    Event<const TabData&> OnTabSelectChangedEvent;

protected:
    void OnCreate() override;
    void OnBeforePain() override;
    void OnDestroy() override;

    virtual void SetShowStatus(const TabData& tab, bool show);

private:
    void InitTabContoller();
    void OnSelectedGroupChanged(int index, bool show);
    Routine ReportWhenReady(int index);

    std::vector<TabData> tabs_;
    int selected_ = 0;
    int choices_ = 0;  // Counts them, so that a page that gets ready late knows that it was left.
    bool isAlive_ = false;
};

}  // namespace KDX
