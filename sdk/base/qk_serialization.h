/*
 * Wraps a vector or a map in a class that converts to and from JSON. The list form is described to
 * reflection as a single field; the map form brings its own `WriteJson` and `ReadJson`, which
 * split the map into two parallel lists and join them again by index. Each wrapper owns its data,
 * and the accessors return references into it, so they must not outlive the wrapper.
 */
#pragma once

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "platform/reflection/reflect.h"
#include "sdk/prelude.h"

namespace QK {

/// Makes a record of a list, or with two types of a dictionary, so that `QKPrefs` can store it.
template <class... Types>
class QKSerialization;

/// As JSON: {"target": [...]}.
template <class T>
class QKSerialization<T> {
public:
    static void Describe(TypeBuilder<QKSerialization>& type) { type.Field("target", &QKSerialization::target_); }

    QKSerialization() = default;
    explicit QKSerialization(std::vector<T> list) : target_(std::move(list)) {}

    const std::vector<T>& ToList() const { return target_; }

private:
    std::vector<T> target_;
};

/// As JSON: {"keys": [...], "values": [...]}.
template <class TKey, class TValue>
class QKSerialization<TKey, TValue> {
public:
    using Dictionary = std::map<TKey, TValue>;

    QKSerialization() = default;
    explicit QKSerialization(Dictionary dictionary) : target_(std::move(dictionary)) {}

    const Dictionary& ToDictionary() const { return target_; }

    friend Json WriteJson(const QKSerialization& wrapper) {
        // The lists follow the map's key order: {3: "a", 1: "b"} is written as keys [1, 3] and
        // values ["b", "a"].
        const Lists lists = wrapper.OnBeforeSerialize();
        return {{"keys", ToJson(lists.keys)}, {"values", ToJson(lists.values)}};
    }

    friend void ReadJson(QKSerialization& wrapper, const Json& json) {
        ExpectJson(json.is_object(), json, "an object");
        Lists lists;
        // A missing list counts as empty, and as the shorter list sets the length, the map then
        // ends up empty.
        FromJson(json.value("keys", Json::array()), lists.keys);
        FromJson(json.value("values", Json::array()), lists.values);
        wrapper.OnAfterDeserialize(lists);
    }

private:
    struct Lists {
        std::vector<TKey> keys;
        std::vector<TValue> values;
    };

    Lists OnBeforeSerialize() const {
        Lists lists;
        for (const auto& [key, value] : target_) {
            lists.keys.push_back(key);
            lists.values.push_back(value);
        }
        return lists;
    }

    /// Drops the surplus of the longer list. Throws for a repeated key.
    void OnAfterDeserialize(const Lists& lists) {
        target_.clear();
        for (std::size_t i = 0; i < std::min(lists.keys.size(), lists.values.size()); ++i) {
            // Keys [1, 2, 3] with values ["a", "b"] make two entries. Keys [1, 1] with the same
            // values throw at the second, when the old content is gone and the first entry is in,
            // so the wrapper should be discarded after a failure.
            if (!target_.emplace(lists.keys[i], lists.values[i]).second) throw JsonError("a key is repeated");
        }
    }

    Dictionary target_;
};

}  // namespace QK
