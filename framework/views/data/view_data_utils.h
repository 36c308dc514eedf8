#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "framework/views/data/object_to_view_list_item.h"
#include "framework/views/data/view_data_list.h"

namespace KDX {

/// On a member of a data object: its place in the list. Members without one come last.
struct ToViewListSortAttribute : Marker {
    explicit ToViewListSortAttribute(int sort) : SortIndex(sort) {}
    int SortIndex;
};

/// On a member of a data object: it is left out of the list.
struct DisibleToViewListAttribute : Marker {};

/// Makes the entry for one member, and fills it through `ViewDataUtils::InitWith`.
template <class T>
using CreateFun = std::function<std::shared_ptr<T>(const Member& member, const DataBase& data)>;

/// Showing a data object's members as a list, as a settings screen does.
namespace ViewDataUtils {

/// The public members that are not left out: the properties, then the fields.
std::vector<const Member*> ListedMembers(const Type& type);

void InitWith(const Member& mInfo, const Object& obj, ObjectToViewListItem& ot);

inline const Type& GetMemberType(const Member& mInfo) {
    return mInfo.DeclaredType();
}

/// None without a member.
inline Value GetMemberData(const Member* mInfo, const Object& obj) {
    return mInfo ? mInfo->Get(obj) : Value();
}

/// One entry for each listed member, by rising sort index.
template <std::derived_from<ObjectToViewListItem> T>
std::shared_ptr<ViewDataList<T>> ToViewList(const DataBase& data, const CreateFun<T>& create) {
    const auto list = Make<ViewDataList<T>>();
    for (const Member* member : ListedMembers(data.GetType())) list->Add(create(*member, data), false);
    std::ranges::stable_sort(list->Items(), {}, [](const auto& item) { return item->SortIndex; });
    return list;
}

/// Of the entries that have a sort index; never below 0.
template <std::derived_from<ObjectToViewListItem> T>
int MaxSortIndex(const ViewDataList<T>& list) {
    int max = 0;
    for (const auto& item : list) {
        if (item->SortIndex != ObjectToViewListItem::kUnsorted) max = std::max(max, item->SortIndex);
    }
    return max;
}

}  // namespace ViewDataUtils
}  // namespace KDX
