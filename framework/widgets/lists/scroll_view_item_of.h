#pragma once

#include "framework/views/logic/view_logic.h"
#include "framework/widgets/lists/scroll_view_item.h"

namespace KDX {

/// A list item for records of one class. With `TLogic`, it has a logic that is handed each of them.
template <std::derived_from<ViewListItemDataBase> TData, class TLogic = void>
class ScrollViewItemOf;

template <std::derived_from<ViewListItemDataBase> TData>
class ScrollViewItemOf<TData> : public ScrollViewItem {
public:
    /// Throws a `KDXEngineException` for a record of another class.
    std::shared_ptr<TData> ViewData() const {
        ExpectRecord(TypeOf<TData>());
        return std::static_pointer_cast<TData>(ScrollViewItem::ViewData());
    }

protected:
    using ScrollViewItem::OnPain;

    /// After the binding, for what that cannot show. The record is null when it is of another class.
    virtual void OnPain(TData* /*record*/) {}

    void OnPain(ViewListItemDataBase& record) override {
        ScrollViewItem::OnPain(record);
        OnPain(dynamic_cast<TData*>(&record));
    }

    void OnBeforeDestroy() override {
        ScrollViewItem::OnBeforeDestroy();
        SetViewData(nullptr);
    }
};

template <std::derived_from<ViewListItemDataBase> TData, class TLogic>
class ScrollViewItemOf : public ScrollViewItemOf<TData> {
public:
    ~ScrollViewItemOf() override { DropLogic(); }  // An item that was never active gets no destroy hook.

    /// Made on first use; null while the item is not alive.
    std::shared_ptr<TLogic> ViewLogic() {
        static_assert(std::derived_from<TLogic, ViewLogicBase<TData>>);
        if (!this->Alive()) return nullptr;
        if (!viewLogic_) viewLogic_ = Make<TLogic>();
        return viewLogic_;
    }

    void SetViewData(ScrollViewItem::Record record) override {
        if (const auto logic = ViewLogic()) logic->SetData(std::dynamic_pointer_cast<TData>(record));
        ScrollViewItem::SetViewData(std::move(record));
    }

protected:
    void OnBeforeDestroy() override {
        ScrollViewItemOf<TData>::OnBeforeDestroy();
        DropLogic();
    }

private:
    void DropLogic() {
        if (const auto logic = std::exchange(viewLogic_, nullptr)) MvcmvObjectExtentions::SetExpired(*logic, true);
    }

    std::shared_ptr<TLogic> viewLogic_;
};

}  // namespace KDX
