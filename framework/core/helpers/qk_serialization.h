#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "framework/prelude.h"
#include "platform/reflection/reflect.h"

namespace KDX {

/// Stores a list or a map as a JSON object whose members are plain lists. It shares the collection that it is given.
template <class... Types>
class QKSerialization;

/// {"target":[...]}
template <class T>
class QKSerialization<T> {
public:
    using List = std::shared_ptr<std::vector<T>>;

    static void Describe(TypeBuilder<QKSerialization>& type) { type.Field("target", &QKSerialization::target_); }

    QKSerialization() = default;
    explicit QKSerialization(List target) : target_(std::move(target)) {}

    const List& ToList() const { return target_; }

private:
    List target_;
};

/// {"keys":[...],"values":[...]}
template <class TKey, class TValue>
class QKSerialization<TKey, TValue> {
public:
    using Dictionary = std::shared_ptr<std::map<TKey, TValue>>;

    QKSerialization() = default;
    explicit QKSerialization(Dictionary target) : target_(std::move(target)) {}

    const Dictionary& ToDictionary() const { return target_; }

    void OnBeforeSerialize() {
        keys_.clear();
        values_.clear();
        for (const auto& [key, value] : *target_) {
            keys_.push_back(key);
            values_.push_back(value);
        }
    }

    /// Drops the surplus of the longer list. Throws `std::invalid_argument` for a repeated key.
    void OnAfterDeserialize() {
        target_ = std::make_shared<std::map<TKey, TValue>>();
        for (std::size_t i = 0; i < std::min(keys_.size(), values_.size()); ++i) {
            if (!target_->emplace(keys_[i], values_[i]).second) throw std::invalid_argument("a key is repeated");
        }
    }

    friend Json WriteJson(QKSerialization wrapper) {
        wrapper.OnBeforeSerialize();
        return {{"keys", ToJson(wrapper.keys_)}, {"values", ToJson(wrapper.values_)}};
    }

    friend void ReadJson(QKSerialization& wrapper, const Json& json) {
        FromJson(json.value("keys", Json::array()), wrapper.keys_);
        FromJson(json.value("values", Json::array()), wrapper.values_);
        wrapper.OnAfterDeserialize();
    }

private:
    std::vector<TKey> keys_;
    std::vector<TValue> values_;
    Dictionary target_ = std::make_shared<std::map<TKey, TValue>>();
};

}  // namespace KDX
