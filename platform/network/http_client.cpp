/*
 * Carries out a request on the calling thread and returns once it has ended, failed or been
 * cancelled. `Send` settles malformed addresses and local files itself; the rest goes to a
 * `Transfer`, whose constructor sets up libcurl and whose `Run` loops until there is a response.
 * The body arrives in pieces within that loop, on the same thread. An option that libcurl refuses
 * is thrown by the constructor and becomes a failed response in `Send`.
 */
#include "platform/network/http_client.h"

#include <mutex>
#include <stdexcept>

#include <curl/curl.h>
#include <fmt/format.h>

#include "platform/base/c_resource.h"
#include "platform/resources/files.h"

namespace platform {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr std::string_view kFileScheme = "file://";
constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 8;
// The longest sleep between two looks at the cancel test and the time limits: an idle transfer
// checks them about 50 times a second.
constexpr int kPollMilliseconds = 20;

HttpResponse Failure(std::string error, HttpOutcome outcome = HttpOutcome::ConnectionError) {
    return {.outcome = outcome, .error = std::move(error)};
}

// Reports status 200, so that callers can treat a file like an answer from a server.
HttpResponse ReadLocalFile(const std::string& path, Links links) {
    std::optional<std::string> contents = ReadFile(path, links);
    if (!contents) return Failure("Cannot read " + path);
    return {.outcome = HttpOutcome::Success, .status = 200, .body = std::move(*contents)};
}

std::string Escape(const std::string& text) {
    const CResource<char, curl_free> escaped(curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())));
    return escaped.get();
}

// The fields a=1 and b="x y" become "a=1&b=x%20y". Even a field with an empty name adds "=", so
// `body` is empty only before the first one.
std::string Encode(const FormFields& form) {
    std::string body;
    for (const auto& [name, value] : form)
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", Escape(name), Escape(value));
    return body;
}

/// One request. It drives libcurl step by step, which is what makes cancelling prompt.
class Transfer {
public:
    // Keeps a reference to `request`, which must outlive the transfer.
    explicit Transfer(const HttpRequest& request) : request_(request) {
        if (!easy_ || !multi_) throw std::bad_alloc();
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMostRedirects);
        Set(CURLOPT_ACCEPT_ENCODING, "");
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // Do not wait for a name lookup that is no longer wanted.
        // This judges the length that the server announces. `Receive` counts the bytes that really
        // come, which are more when the body was compressed.
        Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.largestBody));
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        // libcurl has to copy the fields, as the encoded text is gone at the end of this
        // statement.
        if (request.form) Set(CURLOPT_COPYPOSTFIELDS, Encode(*request.form).c_str());
        // Comes last: when an option is refused above, the destructor does not run, and the handle
        // must not be attached by then.
        curl_multi_add_handle(multi_.get(), easy_.get());
    }

    // Detaches the handle while both still exist. The members then go in reverse order, `easy_`
    // before `multi_`, as libcurl wants it.
    ~Transfer() { curl_multi_remove_handle(multi_.get(), easy_.get()); }

    // The test is asked before the first step, so a request that is cancelled already sends
    // nothing.
    HttpResponse Run(const HttpClient::CancelTest& isCancelled) {
        while (!isCancelled || !isCancelled()) {
            const std::size_t sizeBefore = body_.size();
            int count = 0;
            if (const CURLMcode code = curl_multi_perform(multi_.get(), &count))
                return Failure(curl_multi_strerror(code));
            // Only a growing body counts as progress. Connecting and waiting for the headers use
            // up `timeout` without renewing it.
            if (body_.size() != sizeBefore) NoteProgress();

            // Looked at before the time limits, so that an answer completed in this step is
            // returned even if it is late.
            if (const CURLMsg* const done = curl_multi_info_read(multi_.get(), &count))
                return Finish(done->data.result);
            const Stopwatch::time_point now = Stopwatch::now();
            if (now - lastProgress_ > request_.timeout) return Failure("Request timeout");
            if (request_.transferLimit && now - started_ > *request_.transferLimit) {
                return Failure("The transfer takes too long");
            }
            // Wakes early when a socket has something to do, so the pause does not slow down a
            // busy transfer.
            curl_multi_poll(multi_.get(), nullptr, 0, kPollMilliseconds, nullptr);
        }
        return Failure("Request aborted");
    }

private:
    // `curl_easy_setopt` takes variadic arguments, so a value must already have the exact type
    // that its option expects: `1L`, not `1`.
    template <class Value>
    void Set(CURLoption option, Value value) {
        if (const CURLcode code = curl_easy_setopt(easy_.get(), option, value)) {
            throw std::invalid_argument(curl_easy_strerror(code));
        }
    }

    // A body of exactly `largestBody` bytes still passes. Refusing ends the transfer with
    // `CURLE_WRITE_ERROR`, which `Finish` reports as a body that is too large.
    static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        if (self.body_.size() + count > self.request_.largestBody) return CURL_WRITEFUNC_ERROR;
        self.body_.append(bytes, count);
        return count;
    }

    void NoteProgress() {
        lastProgress_ = Stopwatch::now();
        if (!request_.onProgress) return;
        curl_off_t received = 0;
        curl_off_t total = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_SIZE_DOWNLOAD_T, &received);
        curl_easy_getinfo(easy_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        // libcurl gives -1 for a length it does not know.
        request_.onProgress(received, total > 0 ? total : 0);
    }

    HttpResponse Finish(CURLcode code) {
        if (code == CURLE_WRITE_ERROR || code == CURLE_FILESIZE_EXCEEDED) {
            return Failure("The body is too large", HttpOutcome::DataError);
        }
        if (code == CURLE_BAD_CONTENT_ENCODING) return Failure(curl_easy_strerror(code), HttpOutcome::DataError);
        if (code != CURLE_OK) return Failure(curl_easy_strerror(code));

        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        // 204 / 100 is 2, a success; 404 / 100 is 4, a protocol error, whose body is still handed
        // over.
        const bool isSuccess = status / 100 == 2;
        return {.outcome = isSuccess ? HttpOutcome::Success : HttpOutcome::ProtocolError,
                .status = static_cast<int>(status),
                .body = std::move(body_),
                .error = isSuccess ? "" : fmt::format("HTTP status {}", status)};
    }

    const HttpRequest& request_;
    const CResource<CURLM, curl_multi_cleanup> multi_{curl_multi_init()};
    const CResource<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
    std::string body_;
    const Stopwatch::time_point started_ = Stopwatch::now();
    // Takes its first value from `started_`, which therefore has to be declared before it.
    Stopwatch::time_point lastProgress_ = started_;
};

}  // namespace

HttpResponse HttpClient::Send(const HttpRequest& request, const CancelTest& isCancelled) {
    const std::string& url = request.url;
    // libcurl reads the address as a C string and would stop at the null character, requesting
    // something other than what is checked here.
    if (url.find('\0') != std::string::npos) return Failure("Malformed address");
    // Without `allowFile`, such an address goes on to libcurl, which refuses it because
    // `kProtocols` leaves the scheme out.
    if (request.allowFile && url.starts_with(kFileScheme)) {
        return ReadLocalFile(url.substr(kFileScheme.size()),
                             request.allowLink ? Links::AreFollowed : Links::AreRefused);
    }
    // Or libcurl would guess, and take a relative path for a host.
    if (url.find("://") == std::string::npos) return Failure("Malformed address");

    static std::once_flag once;
    // Threads that arrive during the set-up wait here until it is done.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    try {
        return Transfer(request).Run(isCancelled);
    } catch (const std::invalid_argument& refusedOption) {
        return Failure(refusedOption.what());
    }
}

}  // namespace platform
