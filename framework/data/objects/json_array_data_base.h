#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/core/helpers/json_utils.h"
#include "framework/core/log/log.h"
#include "framework/data/objects/data_base.h"

namespace KDX {

/// The base of a table's row. A row's `Describe` begins with `type.Base<IdIndex>()`.
struct IdIndex {
    static void Describe(TypeBuilder<IdIndex>& type) { type.Field("Id", &IdIndex::Id); }

    std::uint32_t Id = 0;
};

/// A read-only table that ships as a JSON array of rows. It is registered under the name of its file.
template <std::derived_from<IdIndex> T>
class JsonArrayDataBase : public DataBase, public IJsonConfigure {
public:
    using Item = T;
    using Items = std::vector<std::shared_ptr<T>>;

    static void Describe(TypeBuilder<JsonArrayDataBase>& type) {
        type.template Base<DataBase>();
        type.template Mark<DestroyOnAppExitAttribute>();
    }

    /// Logs a failure and returns false.
    bool InitWithJson(const std::string& jsonName, std::string_view json) override {
        if (json.empty()) return false;
        try {
            ReName(jsonName);
            SetItems(JsonUtils::Deserialize<Items>(json));
            return true;
        } catch (...) {
            Log::Error("{0}", CurrentErrorText());
            return false;
        }
    }

    /// In the order of the file.
    const Items& ArrayPtr() const { return items_; }
    virtual Items GetArray() const { return items_; }

    /// Of several rows with one id, the last. Null when there is none.
    std::shared_ptr<T> operator[](std::uint32_t id) const {
        const auto found = byId_.find(id);
        return found == byId_.end() ? nullptr : found->second;
    }

    template <std::predicate<const T&> Predicate>
    std::shared_ptr<T> Find(Predicate matches) const {
        const auto found = std::ranges::find_if(items_, [&](const auto& item) { return matches(*item); });
        return found == items_.end() ? nullptr : *found;
    }

    template <std::predicate<const T&> Predicate>
    Items FindAll(Predicate matches) const {
        Items found;
        std::ranges::copy_if(items_, std::back_inserter(found), [&](const auto& item) { return matches(*item); });
        return found;
    }

private:
    void SetItems(Items items) {
        if (std::ranges::count(items, nullptr) > 0) throw JsonError("a row is null");
        items_ = std::move(items);
        for (const auto& item : items_) byId_[item->Id] = item;
    }

    Items items_;
    std::unordered_map<std::uint32_t, std::shared_ptr<T>> byId_;
};

}  // namespace KDX
