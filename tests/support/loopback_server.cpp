/*
 * Answers HTTP requests on the loopback interface with replies that a test sets per path, and
 * records what was asked. The setters store a reply and Answer looks it up on a server thread, so
 * both go through one mutex, which also guards the closing flag. The destructor wakes the replies
 * that wait, then stops the server; the listening thread is joined as the state is destroyed.
 */
#include "tests/support/loopback_server.h"

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>
#include <openssl/ec.h>
#include <openssl/x509.h>

namespace test {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kContentType = "application/octet-stream";

// The defaults are the answer of a path that nobody has set up.
struct Reply {
    int status = 404;
    std::string body;
    std::string location;
    bool stalls = false;
    bool drops = false;
    std::chrono::milliseconds trickle{0};
};

// The certificate is its own issuer and signed with its own key. Signing comes last because the
// signature covers the fields set before. Validity starts an hour back, so a clock that is
// slightly off does no harm.
std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
    constexpr long kValidSeconds = 3600;
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);

    X509_NAME* const name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kValidSeconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kValidSeconds);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

struct LoopbackServer::State {
    void Answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back({request.method, request.path, {request.params.begin(), request.params.end()}});

        // A copy, since the wait below lets go of the mutex and the path may get another reply
        // meanwhile.
        const Reply reply = replies[request.path];
        if (reply.stalls) closing.wait(lock, [this] { return isClosing; });
        response.status = reply.status;
        if (reply.trickle.count() > 0) {
            // Runs after Answer has released the mutex, so it locks for itself and keeps its own
            // copy of the body. The body "abc" takes three calls, with the offsets 0, 1 and 2, and
            // an interval before each. Writing happens unlocked, so a slow reader does not hold up
            // other requests.
            const auto sendSlowly = [this, body = reply.body, interval = reply.trickle](std::size_t offset, std::size_t,
                                                                                        httplib::DataSink& sink) {
                std::unique_lock wait(mutex);
                if (closing.wait_for(wait, interval, [this] { return isClosing; })) return false;
                wait.unlock();
                return sink.write(body.data() + offset, 1);
            };
            response.set_content_provider(reply.body.size(), kContentType, sendSlowly);
        } else if (reply.drops) {
            const auto sendAndDrop = [body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                sink.write(body.data(), body.size());
                return false;
            };
            // One byte more than there is: "abc" is announced with a length of 4, so the client
            // can tell that the end is lacking.
            response.set_content_provider(reply.body.size() + 1, kContentType, sendAndDrop);
        } else {
            response.set_content(reply.body, kContentType);
        }
        if (!reply.location.empty()) response.set_header("Location", reply.location);
    }

    void SetReply(const std::string& path, Reply reply) {
        const std::lock_guard lock(mutex);
        replies[path] = std::move(reply);
    }

    std::mutex mutex;
    std::condition_variable closing;
    bool isClosing = false;
    std::map<std::string, Reply> replies;
    std::vector<Request> requests;

    std::unique_ptr<httplib::Server> server;
    const char* scheme = nullptr;
    int port = 0;
    // Declared last, so that it is joined first, while the members that the handlers use still
    // exist.
    std::jthread thread;
};

LoopbackServer::LoopbackServer(Transport transport) : state_(std::make_unique<State>()) {
    // Clients that heed this variable then connect directly, even where a proxy is configured. It
    // stays set for the whole process.
    setenv("no_proxy", kHost, 1);

    State& state = *state_;
    const bool isPlain = transport == Transport::Plain;
    state.server = isPlain ? std::make_unique<httplib::Server>() : MakeSelfSignedServer();
    state.scheme = isPlain ? "http" : "https";

    const auto answer = [&state](const auto& request, auto& response) { state.Answer(request, response); };
    state.server->Get(".*", answer).Post(".*", answer);
    // Binding before the thread starts makes the port known to Url and lets a failure throw from
    // here.
    state.port = state.server->bind_to_any_port(kHost);
    if (state.port < 0) throw std::runtime_error("Cannot listen on the loopback interface");

    state.thread = std::jthread([&state] { state.server->listen_after_bind(); });
    while (!state.server->is_running()) std::this_thread::yield();  // Until then, stopping it would do nothing.
}

LoopbackServer::~LoopbackServer() {
    {
        // Without the mutex, a handler between its check and its sleep could miss the
        // notification, and the join would hang.
        const std::lock_guard lock(state_->mutex);
        state_->isClosing = true;
    }
    state_->closing.notify_all();
    state_->server->stop();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return fmt::format("{}://{}:{}{}", state_->scheme, kHost, state_->port, path);
}

void LoopbackServer::Serve(const std::string& path, std::string body, int status) {
    state_->SetReply(path, {.status = status, .body = std::move(body)});
}

void LoopbackServer::Redirect(const std::string& path, std::string location) {
    state_->SetReply(path, {.status = 302, .location = std::move(location)});
}

void LoopbackServer::Truncate(const std::string& path, std::string beginning) {
    state_->SetReply(path, {.status = 200, .body = std::move(beginning), .drops = true});
}

void LoopbackServer::Stall(const std::string& path) {
    state_->SetReply(path, {.stalls = true});
}

void LoopbackServer::Trickle(const std::string& path, std::string body, std::chrono::milliseconds interval) {
    state_->SetReply(path, {.status = 200, .body = std::move(body), .trickle = interval});
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    // Stalled requests are listed too, since Answer records them before it waits.
    const std::lock_guard lock(state_->mutex);
    return state_->requests;
}

}  // namespace test
