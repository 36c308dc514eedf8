#pragma once

#include <string>

#include "sdk/prelude.h"

/// Push messages. Their one use is that the attribution service learns the token, and so can notice an uninstall.
namespace QK::QKFirebaseMessaging {

/// Does nothing unless the cloud services are available. Each call adds the handlers again.
void InitFirebaseMessage(const std::string& pushTopic);

}  // namespace QK::QKFirebaseMessaging
