#pragma once

#include <memory>

#include "framework/core/view/view_interface.h"
#include "framework/views/logic/logic.h"

namespace KDX {

/// What a view's logic is whatever its data's class. Derive from `ViewLogicBase`.
class UntypedViewLogic : public Logic {
public:
    static void Describe(TypeBuilder<UntypedViewLogic>& type);

    const std::shared_ptr<ViewDataBase>& ViewData() const { return viewData_; }
    /// Null until the view is created.
    IView* View() const { return view_; }
    void SetView(IView* view) { view_ = view; }

    /// For a view to tell its logic that its nodes are ready. The framework's own views do not.
    virtual void OnUIReady() {}

protected:
    void SetViewData(std::shared_ptr<ViewDataBase> data) { viewData_ = std::move(data); }
    void SetData(std::shared_ptr<ViewDataBase> data);

    /// Expires the data. An override calls this last.
    void OnBeforeDestroy() override;

    /// Throws a `KDXException` unless the view is of that type.
    static void ExpectView(const IView* view, const Type& type);

private:
    friend class ViewDataLink;

    std::shared_ptr<ViewDataBase> viewData_;
    Handle<IView> view_;
    Subscription dataChanges_;
};

/// The logic of one view, which holds that view's data. With `TView`, it knows the view's class too.
template <std::derived_from<ViewDataBase> TData, class TView = void>
class ViewLogicBase;

template <std::derived_from<ViewDataBase> TData>
class ViewLogicBase<TData> : public UntypedViewLogic {
public:
    std::shared_ptr<TData> ViewData() const { return std::static_pointer_cast<TData>(UntypedViewLogic::ViewData()); }
    /// Only stores the data; `SetData` follows its changes too.
    void SetViewData(std::shared_ptr<TData> data) { UntypedViewLogic::SetViewData(std::move(data)); }
    /// Leaves the former data as it is.
    void SetData(std::shared_ptr<TData> data) { UntypedViewLogic::SetData(std::move(data)); }

protected:
    void OnDataChanged() override {
        if (const auto data = ViewData()) OnDataChanged(*data);
    }

    /// When the view's data, or any that is monitored, has changed.
    virtual void OnDataChanged(TData& /*data*/) {}
};

template <std::derived_from<ViewDataBase> TData, class TView>
class ViewLogicBase : public ViewLogicBase<TData> {
public:
    /// Throws a `KDXException` without a view of that class.
    TView& View() const {
        UntypedViewLogic::ExpectView(UntypedViewLogic::View(), TypeOf<TView>());
        return dynamic_cast<TView&>(*UntypedViewLogic::View());
    }

    /// Throws a `KDXException` for anything but a view of that class.
    void SetView(IView* view) {
        UntypedViewLogic::ExpectView(view, TypeOf<TView>());
        UntypedViewLogic::SetView(view);
    }
};

/// For a view that needs no behaviour.
template <class TData>
class EmtpyLogic : public ViewLogicBase<TData> {};

}  // namespace KDX
