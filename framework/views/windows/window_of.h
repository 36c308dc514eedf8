#pragma once

#include <memory>

#include "framework/views/binding/view_data_link.h"
#include "framework/views/windows/window.h"

namespace KDX {

/// What a `WindowOf` is whatever its data's class.
class UntypedDataWindow : public Window {
public:
    static void Describe(TypeBuilder<UntypedDataWindow>& type);

    /// The first thing when the window is torn down.
    Event<> OnUnInitEvent;

protected:
    bool IsDataReady() const { return link_.Data() != nullptr; }

    // An override of any of these calls it.
    void OnPain() override;
    void HandleCloseComplete() override;
    void OnBeforeDestroy() override;

private:
    template <class TData, class TLogic>
    friend class WindowOf;

    void SetData(std::shared_ptr<ViewDataBase> data);

    ViewDataLink link_{*this, [this] { SetDirt(true); }};
};

/// A window that shows one view-data object through one logic. It makes both, binds the data's members to the nodes of
/// their names whenever the data has changed, and expires both when it is torn down.
template <class TData, class TLogic = EmtpyLogic<TData>>
class WindowOf : public UntypedDataWindow {
public:
    /// Both are null once the window is torn down.
    std::shared_ptr<TLogic> ViewLogic() const { return std::static_pointer_cast<TLogic>(link_.GetLogic()); }
    std::shared_ptr<TData> ViewData() const { return std::static_pointer_cast<TData>(link_.Data()); }

    /// Yields the window, which is null when that was destroyed first.
    Task<Handle<WindowOf>> WaitUIReady() {
        const Handle<WindowOf> window(this);
        co_await Window::WaitUIReady();
        co_return window;
    }

    /// At the window's start.
    Event<std::shared_ptr<TData>> OnWindowDataReady;

protected:
    virtual std::shared_ptr<TData> OnCreateViewData() { return Make<TData>(); }
    /// After the binding, for what that cannot show.
    virtual void OnPain(TData& /*viewData*/) {}

    /// Leaves the former data as it is.
    void SetData(std::shared_ptr<TData> newData) { UntypedDataWindow::SetData(std::move(newData)); }

    void OnCreate() override {
        static_assert(std::derived_from<TLogic, ViewLogicBase<TData>>);
        UntypedDataWindow::OnCreate();
        link_.SetLogic(Make<TLogic>());
        SetData(OnCreateViewData());
        link_.GetLogic()->SetView(this);
    }

    void OnBeforePain() override {
        OnWindowDataReady.Raise(ViewData());
        UntypedDataWindow::OnBeforePain();
    }

    void OnPain() override {
        UntypedDataWindow::OnPain();
        if (const auto data = ViewData()) OnPain(*data);
    }
};

}  // namespace KDX
