#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "tools/deals/deal_file.h"

namespace deals {

struct Order {
    int drawCount = 1;
    int dealCount = 2000;  ///< At least kEasyDealCount.
    std::uint32_t seed = 1;
    unsigned threads = 1;  ///< Changes the speed only, never the deals.
};

struct Progress {
    const char* stage = "";
    int found = 0;
    int wanted = 0;
    int shuffles = 0;
};

/// Winnable deals from uniform shuffles: first the easy ones, then whatever the solver can prove.
/// `report` is called after each find, from one thread at a time.
std::vector<Deal> Generate(const Order& order, const std::function<void(const Progress&)>& report);

}  // namespace deals
