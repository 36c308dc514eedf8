#pragma once

#include <string>

#include "framework/views/data/view_data_base.h"

namespace KDX {

/// A pair for the nodes "Key" and "Value".
class UIViewKVData : public ViewDataBase {
public:
    static void Describe(TypeBuilder<UIViewKVData>& type);

    UIViewKVData(std::string key, platform::Value value) : key_(std::move(key)), value_(std::move(value)) {}

    virtual std::string Key() const { return key_; }
    virtual platform::Value Value() const { return value_; }

private:
    std::string key_;
    platform::Value value_;
};

}  // namespace KDX
