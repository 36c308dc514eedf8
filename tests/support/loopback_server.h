#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test {

/// An HTTP server on a free port of 127.0.0.1. A path that has not been set up answers 404.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::map<std::string, std::string> fields;  ///< Of the query and of a posted form.
    };

    /// With `SelfSignedTls` its certificate has the right name, but nobody vouches for it.
    enum class Transport { Plain, SelfSignedTls };

    explicit LoopbackServer(Transport transport = Transport::Plain);
    ~LoopbackServer();

    /// "http://127.0.0.1:<port>", or "https://...", and the path.
    std::string Url(const std::string& path = {}) const;

    /// Each replaces what the path did before.
    void Serve(const std::string& path, std::string body, int status = 200);
    void Redirect(const std::string& path, std::string location);

    /// The answer promises more than this beginning, and then the connection drops.
    void Truncate(const std::string& path, std::string beginning);

    /// The path is not answered while the server lives.
    void Stall(const std::string& path);

    /// The answer announces the whole body and then sends it one byte each `interval`, for as long as the server lives.
    void Trickle(const std::string& path, std::string body, std::chrono::milliseconds interval);

    /// In order of arrival.
    std::vector<Request> Requests() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace test
