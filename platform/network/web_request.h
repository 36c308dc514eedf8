#pragma once

#include <filesystem>

#include "platform/network/http.h"
#include "platform/tasks/cancellation.h"
#include "platform/tasks/task.h"

/// Requests for tasks and routines. They run on the worker pool and end on the main thread, in a later frame.
/// Every failure, cancellation included, comes back in the response.
namespace platform {

Task<HttpResponse> SendWebRequest(HttpRequest request, CancellationToken token = {});

/// Puts the body into a file, whole or not at all, and leaves it out of the response.
Task<HttpResponse> DownloadFile(HttpRequest request, std::filesystem::path file, CancellationToken token = {});

}  // namespace platform
