#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <utility>

namespace KDX {

/// Compares maps by their pairs, whatever their order.
template <class TKey, class TValue>
class DictionaryComparer {
public:
    using ValueComparer = std::function<bool(const TValue&, const TValue&)>;

    explicit DictionaryComparer(ValueComparer valueComparer = nullptr)
        : valueComparer_(valueComparer ? std::move(valueComparer) : std::equal_to<TValue>()) {}

    template <class Map>
    bool Equals(const Map& x, const Map& y) const {
        return x.size() == y.size() && std::ranges::all_of(x, [&](const std::pair<const TKey, TValue>& pair) {
                   const auto other = y.find(pair.first);
                   return other != y.end() && valueComparer_(pair.second, other->second);
               });
    }

    /// Always throws: a comparer of values says nothing about how to hash them.
    template <class Map>
    std::size_t GetHashCode(const Map& /*map*/) const {
        throw std::logic_error("DictionaryComparer cannot hash");
    }

private:
    ValueComparer valueComparer_;
};

}  // namespace KDX
