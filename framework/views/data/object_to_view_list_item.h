#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "framework/views/data/view_list_item_data.h"

namespace KDX {

/// An entry of a list that stands for one member of a data object; see `ViewDataUtils::ToViewList`.
class ObjectToViewListItem : public ViewListItemDataBase {
public:
    /// The sort index of a member that has none.
    static constexpr int kUnsorted = std::numeric_limits<int>::max();

    void Set(std::string fildName, Value fildNameValue, int sortIndex);

    std::string FildName;
    /// As it was when the list was built.
    Value FildNameValue;
    int SortIndex = kUnsorted;

protected:
    /// "sound" with the prefix "SET" is "SET_SOUND". A name that begins with the prefix gets no second one.
    std::string KeyWithPrefix(std::string_view prefix) const;
};

/// Such an entry whose label is a text of `TI18`, an `I18DataBase`, under a key made of the member's name.
template <class TI18>
class ObjectToI18ViewItemDataBase : public ObjectToViewListItem {
public:
    virtual std::string I18KeyPrefix() const = 0;

    /// Null once the application has exited.
    std::shared_ptr<TI18> I18() const { return GetData<TI18>(); }
    std::string GetI18Key() const { return KeyWithPrefix(I18KeyPrefix()); }

    /// Throws for a key without a text.
    template <class... Args>
    std::string GetI18(std::string_view key, const Args&... args) const {
        const auto texts = I18();
        return texts ? texts->GetStringWithKey(key, args...) : std::string();
    }

    template <class... Args>
    std::string GetI18WithItemKey(const Args&... args) const {
        return GetI18(GetI18Key(), args...);
    }
};

}  // namespace KDX
