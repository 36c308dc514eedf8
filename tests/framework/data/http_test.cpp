/*
 * Sends requests to a loopback server and checks that success, a missing page and a refused
 * certificate all come back as an HttpResult, not as an exception. The server's own record shows
 * what reached it.
 */
#include <gmock/gmock.h>

#include "framework/data/network/http_utils.h"
#include "platform/tasks/waits.h"
#include "tests/framework/bundled_app.h"
#include "tests/support/loopback_server.h"

namespace KDX {
namespace {

// Leaves the main thread before the request is made. The address is taken by value so that the
// coroutine keeps its own copy while it is suspended.
Task<HttpResult> RequestFromWorker(std::string url) {
    co_await SwitchToWorker();
    co_return co_await HttpUtils::RequestAsync(url);
}

TEST(HttpUtils, GivesEveryOutcomeAsAResult) {
    test::LoopbackServer server;
    server.Serve("/page", "hello");
    test::BundledApp app;

    const HttpResult page = app.Await(RequestFromWorker(server.Url("/page")));
    const HttpResult posted = app.Await(HttpUtils::PostAsync(server.Url("/page"), {{"name", "a&b"}}));
    EXPECT_TRUE(page == true);
    EXPECT_EQ(page.Text(), "hello");
    EXPECT_EQ(page.Error(), ":" + server.Url("/page"));
    EXPECT_EQ(server.Requests().back().fields.at("name"), "a&b");
    EXPECT_EQ(posted.Text(), page.Text());
    // Equal texts do not make two results equal.
    EXPECT_FALSE(posted == page);

    const HttpResult missing = app.Await(HttpUtils::RequestAsync(server.Url("/missing")));
    EXPECT_EQ(missing.Result(), HttpOutcome::ConnectionError);
    // A failure has no text at all, which differs from an empty page.
    EXPECT_EQ(missing.Text(), std::nullopt);
    EXPECT_FALSE(missing.Error().empty());
}

TEST(HttpUtils, RefusesACertificateThatNobodyVouchesFor) {
    test::LoopbackServer server(test::LoopbackServer::Transport::SelfSignedTls);
    server.Serve("/page", "hello");
    test::BundledApp app;

    // The self-signed certificate is refused whatever skipCert says, and the connection ends
    // before a request reaches the server.
    for (const bool skipCert : {false, true}) {
        const HttpResult page = app.Await(HttpUtils::RequestAsync(server.Url("/page"), skipCert));
        EXPECT_FALSE(page.IsSuccess());
        EXPECT_THAT(page.Error(), testing::HasSubstr("certificate"));
    }
    EXPECT_THAT(server.Requests(), testing::IsEmpty());
}

}  // namespace
}  // namespace KDX
