#include "framework/data/network/http_result.h"

#include <functional>

#include "platform/text/utf8.h"

namespace KDX {

HttpResult::HttpResult(const std::shared_ptr<const HttpResponse>& response, const std::string& url)
    : result_(response->outcome), data_(response, &response->body), error_(response->error + ":" + url) {}

const std::optional<std::string>& HttpResult::Text() const {
    if (data_ && !text_) text_ = RepairUtf8(*data_);
    return text_;
}

bool HttpResult::operator==(const HttpResult& other) const {
    return result_ == other.result_ && data_ == other.data_ && text_ == other.text_;
}

std::size_t HttpResult::GetHashCode() const {
    return std::hash<const void*>()(data_.get()) ^ static_cast<std::size_t>(result_);
}

}  // namespace KDX
