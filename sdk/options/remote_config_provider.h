#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/object.h"
#include "sdk/prelude.h"

namespace QK {

enum class RemoteMode { Undefine = 0, Local = 1, VendorRemote = 2, Firebase = 3 };

inline std::vector<std::string_view> EnumNames(RemoteMode) {
    return {"Undefine", "Local", "VendorRemote", "Firebase"};
}

/// A source of the remote options. What it does not have is 0, false or empty.
class RemoteConfigProvider : public Object {
public:
    virtual void Init() {}
    virtual bool Ready() { return false; }
    /// The option string of a top-level key.
    virtual std::string GetValue(std::string_view /*key*/) const { return {}; }
    virtual RemoteMode GetMode() const { return RemoteMode::Undefine; }
    virtual double DoubleValue(std::string_view /*key*/) const { return 0; }
    virtual bool BoolValue(std::string_view /*key*/) const { return false; }
    virtual std::string StringValue(std::string_view /*key*/) const { return {}; }
    virtual bool HasKey(std::string_view /*key*/) const { return false; }
};

}  // namespace QK
