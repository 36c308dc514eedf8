#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "framework/views/data/view_list_item_data.h"

namespace KDX {

/// A list of item data as a list widget sees it, whatever the kind of its items.
class IViewDataList : public SharedObject, public IRunOnDirt {
public:
    using ItemPtr = std::shared_ptr<ViewListItemDataBase>;

    static void Describe(TypeBuilder<IViewDataList>& type);

    virtual int Count() const = 0;
    /// Throws for a bad index.
    virtual ItemPtr Item(int index) const = 0;
    /// A snapshot.
    std::vector<ItemPtr> GetItems() const;

    // Both mark a change, and throw `std::bad_cast` for an item of another kind.
    virtual void Add(const ItemPtr& item) = 0;
    virtual void Remove(const ItemPtr& item) = 0;

    /// Marks a change of the contents.
    void SetDirt() { isChanged_ = true; }

    void RunOnDirt() final;
    /// Expiring the list expires its items.
    void SetExpired(bool expired) final;

    /// In the first application loop, and in the one after any number of changes.
    Event<> OnEventChangedEvent;

protected:
    /// The registry's flag stays set for good, so that every loop asks the list.
    IViewDataList() { SetIsDirt(true); }

private:
    bool isChanged_ = true;
};

/// The entries of a list widget. Make one with `Make`; in a described member of view data it expires with that data.
template <class T>
class ViewDataList : public IViewDataList {
public:
    using Entry = std::shared_ptr<T>;

    static void Describe(TypeBuilder<ViewDataList>& type) { type.template Base<IViewDataList>(); }

    int Count() const override { return static_cast<int>(items_.size()); }
    ItemPtr Item(int index) const override { return items_.at(index); }
    const Entry& operator[](int index) const { return items_.at(index); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    /// For every other list operation. Call `SetDirt` after a change.
    std::vector<Entry>& Items() { return items_; }

    void Add(const ItemPtr& item) override { Add(Cast(item), true); }

    void Add(Entry item, bool isDirt) {
        items_.push_back(std::move(item));
        if (isDirt) SetDirt();
    }

    void Remove(const ItemPtr& item) override {
        if (const auto found = std::ranges::find(items_, Cast(item)); found != items_.end()) items_.erase(found);
        SetDirt();
    }

    /// Of the first item that matches, or -1.
    template <std::predicate<const T&> Predicate>
    int IndexOf(Predicate matches) const {
        const auto found = std::ranges::find_if(items_, [&](const Entry& item) { return matches(*item); });
        return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
    }

private:
    static Entry Cast(const ItemPtr& item) { return item ? Entry(item, &dynamic_cast<T&>(*item)) : nullptr; }

    std::vector<Entry> items_;
};

}  // namespace KDX
