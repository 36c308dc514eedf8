#pragma once

#include <map>
#include <string>

#include "framework/data/network/http_result.h"
#include "platform/tasks/task.h"

/// Requests that any thread may start. Every failure, an error status included, comes back as a connection error
/// without a body. Certificates are validated whatever `skipCert` says.
namespace KDX::HttpUtils {

Task<HttpResult> RequestAsync(std::string url, bool skipCert = false);

/// Posts the fields as a form.
Task<HttpResult> PostAsync(std::string url, const std::map<std::string, std::string>& data, bool skipCert = false);

}  // namespace KDX::HttpUtils
