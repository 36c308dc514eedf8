#include "sdk/options/vendor_remote_config.h"

#include "platform/standins/options/remote_settings.h"
#include "sdk/base/qk_log.h"
#include "sdk/options/option_string.h"

namespace QK {
namespace {

standins::RemoteSettings& Settings() {
    return standins::Service<standins::RemoteSettings>();
}

}  // namespace

void VendorRemoteConfig::Init() {
    if (!std::exchange(inited_, true)) Settings().updated.Add(*this, HandleRemoteSettings);
}

void VendorRemoteConfig::HandleRemoteSettings() {
    kLog.Info("VendorRemoteConfig HandleRemoteSettings count: {0}", Settings().Count());
}

bool VendorRemoteConfig::Ready() {
    ready_ = Settings().Count() > 0;
    return ready_;
}

double VendorRemoteConfig::DoubleValue(std::string_view key) const {
    const float value = ready_ ? Settings().GetFloat(key) : 0;
    kLog.Debug("VendorRemoteConfig DoubleValue key: {0}, value: {1}", key, MaskOptions(key, ToText(value)));
    return value;
}

bool VendorRemoteConfig::BoolValue(std::string_view key) const {
    const bool value = ready_ && Settings().GetBool(key);
    kLog.Debug("VendorRemoteConfig BoolValue key: {0}, value: {1}", key, value);
    return value;
}

std::string VendorRemoteConfig::StringValue(std::string_view key) const {
    std::string value = ready_ ? Settings().GetString(key) : std::string();
    kLog.Debug("VendorRemoteConfig StringValue key: {0}, value: {1}", key, MaskOptions(key, value));
    return value;
}

}  // namespace QK
