#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "framework/prelude.h"
#include "platform/network/http.h"

namespace KDX {

/// How a request has ended. `result == true` means success.
class HttpResult {
public:
    /// A failure, without a body.
    explicit HttpResult(std::string error = "remove host error.") : error_(std::move(error)) {}
    HttpResult(const std::shared_ptr<const HttpResponse>& response, const std::string& url);

    HttpOutcome Result() const { return result_; }
    bool IsSuccess() const { return result_ == HttpOutcome::Success; }

    /// Null without a body. Copies of a result share it.
    const std::shared_ptr<const std::string>& Data() const { return data_; }
    /// The body as valid UTF-8, worked out on the first call.
    const std::optional<std::string>& Text() const;
    /// Not empty on success either: it then ends in the address.
    const std::string& Error() const { return error_; }

    /// The same outcome and the very same body, decoded by both or by neither.
    bool operator==(const HttpResult& other) const;
    bool operator==(bool success) const { return IsSuccess() == success; }
    std::size_t GetHashCode() const;

private:
    HttpOutcome result_ = HttpOutcome::ConnectionError;
    std::shared_ptr<const std::string> data_;
    mutable std::optional<std::string> text_;
    std::string error_;
};

}  // namespace KDX
