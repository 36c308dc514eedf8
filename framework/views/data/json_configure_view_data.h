#pragma once

#include <memory>
#include <string>

#include "framework/core/log/log.h"
#include "framework/views/data/view_data_list.h"

namespace KDX {

/// An entry of a list that `ViewDataBase::Convert` builds from a table's rows. `TRow` is the class of those rows;
/// without it the entry takes them boxed.
template <class TRow = void>
class JsonConfigureViewData;

template <>
class JsonConfigureViewData<> : public ViewListItemDataBase {
public:
    /// False for a row that it cannot use.
    virtual bool InitWithJson(const Value& element) = 0;
};

template <class TRow>
class JsonConfigureViewData : public JsonConfigureViewData<> {
public:
    using RowPtr = std::shared_ptr<const TRow>;

    bool InitWithJson(const Value& element) final {
        if (element.Is<RowPtr>()) return InitWithJson(element.As<RowPtr>());
        Log::Error("Init [{0}] fail, require type:[{1}] ,get type:{2}", GetType().FullName(), TypeOf<TRow>().FullName(),
                   element.ToString());
        return false;
    }

    /// An override calls this first.
    virtual bool InitWithJson(RowPtr row) {
        ConfData = std::move(row);
        return true;
    }

    RowPtr ConfData;
};

template <class TItem, class TConf>
std::shared_ptr<ViewDataList<TItem>> ViewDataBase::Convert(const std::string& jsonName) {
    const auto list = Make<ViewDataList<TItem>>();
    const auto conf = GetData<TConf>(jsonName);
    if (!conf) return list;

    bool isSound = true;
    for (const auto& element : conf->GetArray()) {
        const Value row = element;
        const auto item = Make<TItem>();
        list->Add(item, false);
        if (static_cast<JsonConfigureViewData<>&>(*item).InitWithJson(row)) continue;
        Log::Error("convert data fail:{0}", row.ToString());
        isSound = false;
    }
    if (!isSound) MvcmvObjectExtentions::SetExpired(*list, true);
    MvcmvObjectExtentions::SetDirt(*list, true);
    return list;
}

template <class TItem, class TConf>
std::shared_ptr<ViewDataList<TItem>> ViewDataBase::GetOrAddWithCache(const std::string& jsonName) {
    if (!jsonArrayListCache_) return nullptr;
    auto& list = (*jsonArrayListCache_)[{typeid(TItem), jsonName}];
    if (!list) list = Convert<TItem, TConf>(jsonName);
    return std::static_pointer_cast<ViewDataList<TItem>>(list);
}

}  // namespace KDX
