#pragma once

#include <functional>
#include <memory>

#include "framework/views/logic/view_logic.h"

namespace KDX {

/// What ties a view to its logic and, through that, to its data. Both belong to the view and expire with it.
class ViewDataLink {
public:
    /// `onChanged` runs when the data has changed or was replaced.
    ViewDataLink(IView& view, std::function<void()> onChanged) : view_(view), onChanged_(std::move(onChanged)) {}
    ViewDataLink(const ViewDataLink&) = delete;
    ViewDataLink& operator=(const ViewDataLink&) = delete;
    ~ViewDataLink();

    const std::shared_ptr<UntypedViewLogic>& GetLogic() const { return logic_; }
    void SetLogic(std::shared_ptr<UntypedViewLogic> logic) { logic_ = std::move(logic); }

    /// Null without a logic.
    std::shared_ptr<ViewDataBase> Data() const { return logic_ ? logic_->ViewData() : nullptr; }

    /// What becomes of the data that new data replaces.
    enum class Former { Expire, Keep };

    /// Binds the view's handlers to the new data. False when nothing changes: without a logic, and for the data that
    /// is bound already.
    bool SetData(std::shared_ptr<ViewDataBase> data, Former former);

    /// Unbinds the data, then destroys the logic.
    void Release();

private:
    void Unbind();

    IView& view_;
    std::function<void()> onChanged_;
    std::shared_ptr<UntypedViewLogic> logic_;
    std::shared_ptr<ViewDataBase> bound_;  // A logic may hold data that the view has not been given yet.
    Subscription dataChanges_;
};

}  // namespace KDX
