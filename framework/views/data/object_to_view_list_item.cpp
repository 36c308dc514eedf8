/*
 * Fills a list entry with a member's name, value and sort index, and forms the upper-case key
 * under which its label is looked up.
 */
#include "framework/views/data/object_to_view_list_item.h"

#include "platform/text/strings.h"

namespace KDX {

void ObjectToViewListItem::Set(std::string fildName, Value fildNameValue, int sortIndex) {
    FildName = std::move(fildName);
    FildNameValue = std::move(fildNameValue);
    SortIndex = sortIndex;
}

std::string ObjectToViewListItem::KeyWithPrefix(std::string_view prefix) const {
    const std::string name = ToUpper(FildName);
    return name.starts_with(prefix) ? name : ToUpper(prefix) + "_" + name;
}

}  // namespace KDX
