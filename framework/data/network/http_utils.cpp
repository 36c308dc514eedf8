#include "framework/data/network/http_utils.h"

#include "platform/network/web_request.h"

namespace KDX::HttpUtils {
namespace {

Task<HttpResult> Send(HttpRequest request) {
    const auto response = std::make_shared<const HttpResponse>(co_await SendWebRequest(request));
    co_return response->IsSuccess() ? HttpResult(response, request.url) : HttpResult(response->error);
}

}  // namespace

Task<HttpResult> RequestAsync(std::string url, bool /*skipCert*/) {
    return Send({.url = std::move(url)});
}

Task<HttpResult> PostAsync(std::string url, const std::map<std::string, std::string>& data, bool /*skipCert*/) {
    return Send({.url = std::move(url), .form = FormFields(data.begin(), data.end())});
}

}  // namespace KDX::HttpUtils
