#pragma once

#include <memory>

#include "framework/views/binding/data_binding.h"
#include "framework/views/binding/view_data_link.h"
#include "framework/views/hooked_view.h"
#include "framework/views/loading/view_loading.h"
#include "framework/views/view_ui_ready.h"
#include "platform/tasks/task.h"

namespace KDX {

/// What a `View` is whatever its data's class.
class UntypedView : public HookedView<>, public IViewUIReady {
public:
    static void Describe(TypeBuilder<UntypedView>& type);

    bool Alive() const override { return isAlive_; }

    /// Whether it has data.
    bool Ready() const override { return link_.Data() != nullptr; }
    /// Ends too when the view is destroyed.
    [[nodiscard]] Task<> WaitViewDataReady();

    /// Asks for a repaint at the end of this frame.
    void SetUIDirt() { isUIDirt_ = true; }
    /// Repaints now, if that was asked for.
    void OnRepain();

    /// Puts the child under this view as soon as both are alive.
    void AddAsync(IView* child);
    bool AddChildSync(IView* child);

    template <class T>
    Handle<T> AddChildSync(std::string_view uiPath) {
        return ViewUtils::AddChildSync<T>(this, uiPath);
    }

    /// Destroys the child, when it is below this view.
    void Remove(IView* child);

protected:
    // An override of any of these four calls it.
    void OnCreate() override;
    void OnEnable() override;
    void OnBeforePain() override;
    void OnBeforeDestroy() override;

    /// After each enabling, once there is data.
    virtual void OnEnableForceSetAnimatorStateHandler() {}
    virtual void OnPain() = 0;

private:
    template <class TData, class TLogic>
    friend class View;

    virtual std::shared_ptr<UntypedViewLogic> MakeLogic() = 0;
    virtual std::shared_ptr<ViewDataBase> MakeData() = 0;

    void OnLateUpdate() final { OnRepain(); }
    void OnDestroy() final;

    /// Made on first use; null once the view is being destroyed.
    std::shared_ptr<UntypedViewLogic> GetLogic();
    Routine NotifyEnabled();
    Routine WireEvents();

    bool isUIDirt_ = true;
    bool isAlive_ = true;
    ViewDataLink link_{*this, [this] { SetUIDirt(); }};
};

/// A part of a screen that shows one view-data object through one logic, and owns both. It repaints once in a frame
/// in which the data has changed, and its described methods are wired to its widgets by their names.
template <class TData, class TLogic = EmtpyLogic<TData>>
class View : public UntypedView {
public:
    /// Made on first use; null once the view is being destroyed.
    std::shared_ptr<TLogic> ViewLogic() { return std::static_pointer_cast<TLogic>(GetLogic()); }
    /// For use before the view is created.
    void SetViewLogic(std::shared_ptr<TLogic> logic) { link_.SetLogic(std::move(logic)); }

    std::shared_ptr<TData> ViewData() const { return std::static_pointer_cast<TData>(link_.Data()); }
    /// Expires the former data.
    void SetData(std::shared_ptr<TData> data) {
        if (GetLogic()) link_.SetData(std::move(data), ViewDataLink::Former::Expire);
    }

protected:
    /// The data of a view that has none when it is created.
    virtual std::shared_ptr<TData> OnNullCreate() { return Make<TData>(); }

    void OnPain() override {
        if (const auto data = ViewData()) OnPain(*data);
    }

    /// Binds the data's members to the nodes of their names.
    virtual void OnPain(TData& data) { ViewUtils::AutoApplyDataToUI(*this, &data); }

private:
    std::shared_ptr<UntypedViewLogic> MakeLogic() final {
        static_assert(std::derived_from<TLogic, ViewLogicBase<TData>>);
        return Make<TLogic>();
    }

    std::shared_ptr<ViewDataBase> MakeData() final { return OnNullCreate(); }
};

}  // namespace KDX
