/*
 * Picks the members of a data object that become list entries, and copies one member's name, value
 * and sort index into its entry.
 */
#include "framework/views/data/view_data_utils.h"

namespace KDX::ViewDataUtils {

std::vector<const Member*> ListedMembers(const Type& type) {
    std::vector<const Member*> members = type.Members();
    std::erase_if(members,
                  [](const Member* member) { return !member->isPublic || member->Has<DisibleToViewListAttribute>(); });
    // Stable, so members keep their order within each kind; `ToViewList` sorts stably too, which
    // leaves entries with equal indexes in this order.
    std::ranges::stable_partition(members, [](const Member* member) { return member->kind == Member::Kind::Property; });
    return members;
}

void InitWith(const Member& mInfo, const Object& obj, ObjectToViewListItem& ot) {
    const auto* const sort = mInfo.FindMarker<ToViewListSortAttribute>();
    ot.Set(mInfo.name, mInfo.Get(obj), sort ? sort->SortIndex : ObjectToViewListItem::kUnsorted);
}

}  // namespace KDX::ViewDataUtils
