/*
 * Moves the blocking `HttpClient` onto a worker thread and brings its response back to the main
 * thread. Requests and tokens are taken by value, as the coroutines outlive the call that starts
 * them.
 */
#include "platform/network/web_request.h"

#include <utility>

#include "platform/network/http_client.h"
#include "platform/resources/files.h"
#include "platform/tasks/waits.h"

namespace platform {
namespace {

HttpResponse SendUnlessCancelled(const HttpRequest& request, const CancellationToken& token) {
    // Shutdown cancels too, so that a slow server does not hold a worker until the timeout.
    const CancellationToken shutdown = ShutdownToken();
    return HttpClient::Send(request, [&] { return token.IsCancelled() || shutdown.IsCancelled(); });
}

}  // namespace

Task<HttpResponse> SendWebRequest(HttpRequest request, CancellationToken token) {
    co_await SwitchToWorker();
    HttpResponse response = SendUnlessCancelled(request, token);
    co_await SwitchToMainThread();
    co_return response;
}

Task<HttpResponse> DownloadFile(HttpRequest request, std::filesystem::path file, CancellationToken token) {
    co_await SwitchToWorker();
    HttpResponse response = SendUnlessCancelled(request, token);
    // Written while still on the worker, to keep the disk off the main thread. A failed request
    // leaves the file alone and keeps its body.
    if (response.IsSuccess() && !WriteFileAtomically(file, std::exchange(response.body, {}))) {
        response.outcome = HttpOutcome::DataError;
        response.error = "Cannot write " + file.string();
    }
    co_await SwitchToMainThread();
    co_return response;
}

}  // namespace platform
