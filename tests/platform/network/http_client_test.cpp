/*
 * Checks HttpClient::Send against a server on the same machine: redirects, progress, forms, kinds
 * of failure, cancelling and access to local files. A test first tells the server how to answer a
 * path, then sends a request and looks at the response or at the requests that the server has
 * noted. Send returns the finished response, so no runtime is needed to drive it.
 */
#include "platform/network/http_client.h"

#include <gmock/gmock.h>

#include "platform/resources/files.h"
#include "tests/support/folders.h"
#include "tests/support/loopback_server.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::Pair;

class HttpClientTest : public testing::Test {
protected:
    // The fixture is built anew for each test, so Requests().at(0) is the first request of that
    // test.
    test::LoopbackServer server_;
};

TEST_F(HttpClientTest, FollowsARedirectAndReportsProgress) {
    const std::string body(300'000, '\0');
    server_.Redirect("/old", "/new");
    server_.Serve("/new", body);

    // Overwritten by each report, so what is compared is the last one: the whole body of the
    // redirect's target, received and in total.
    std::pair<std::uint64_t, std::uint64_t> progress;
    const HttpResponse response = HttpClient::Send(
        {.url = server_.Url("/old"), .onProgress = [&](auto received, auto total) { progress = {received, total}; }});
    EXPECT_TRUE(response.IsSuccess()) << response.error;
    EXPECT_TRUE(response.body == body);
    EXPECT_THAT(progress, Pair(body.size(), body.size()));
}

TEST_F(HttpClientTest, PostsAForm) {
    server_.Serve("/form", "thanks");
    // The names and values hold the characters that separate or escape form fields (space, &, =, +
    // and %), an empty value and a letter outside ASCII. They must come out at the server
    // unchanged and in order.
    const FormFields form{{"a b", "1&c=2"}, {"empty", ""}, {"name", "é+%"}};
    EXPECT_EQ(HttpClient::Send({.url = server_.Url("/form"), .form = form}).body, "thanks");
    EXPECT_EQ(server_.Requests().at(0).method, "POST");
    EXPECT_THAT(server_.Requests().at(0).fields,
                ElementsAre(Pair("a b", "1&c=2"), Pair("empty", ""), Pair("name", "é+%")));
}

TEST_F(HttpClientTest, TellsFailuresApart) {
    server_.Serve("/large", "12345");
    server_.Stall("/stall");
    server_.Redirect("/loop", "/loop");
    server_.Trickle("/trickle", std::string(10'000, 'x'), std::chrono::milliseconds(10));
    // A body of 5 bytes against a limit of 4 is a DataError, and a path that the server does not
    // know a ProtocolError. Running out of time, going round in redirects, finding no connection
    // and having no address are all a ConnectionError.
    const std::vector<std::pair<HttpRequest, HttpOutcome>> cases = {
        {{.url = server_.Url("/absent")}, HttpOutcome::ProtocolError},
        {{.url = server_.Url("/large"), .largestBody = 4}, HttpOutcome::DataError},
        {{.url = server_.Url("/stall"), .timeout = std::chrono::milliseconds(50)}, HttpOutcome::ConnectionError},
        {{.url = server_.Url("/trickle"), .transferLimit = std::chrono::milliseconds(100)},
         HttpOutcome::ConnectionError},
        {{.url = server_.Url("/loop")}, HttpOutcome::ConnectionError},
        {{.url = "http://127.0.0.1:1/"}, HttpOutcome::ConnectionError},
        {{.url = ""}, HttpOutcome::ConnectionError},
    };
    for (const auto& [request, outcome] : cases) {
        const HttpResponse response = HttpClient::Send(request);
        EXPECT_EQ(response.outcome, outcome) << request.url;
        EXPECT_NE(response.error, "") << request.url;
        // A failed request hands over no part of a body, not even what had arrived before a limit
        // was reached.
        EXPECT_EQ(response.body, "") << request.url;
    }
}

TEST_F(HttpClientTest, CanBeCancelledWhileItWaits) {
    server_.Stall("/stall");
    // Send asks this while it waits and gives up once it returns true. It does so only after the
    // server has the request, so the cancelling falls into the wait for an answer.
    const auto hasArrived = [this] { return !server_.Requests().empty(); };
    EXPECT_EQ(HttpClient::Send({.url = server_.Url("/stall")}, hasArrived).error, "Request aborted");
}

TEST_F(HttpClientTest, ReadsLocalFilesOnlyWhenAskedOutright) {
    const test::TempFolder folder;
    ASSERT_TRUE(WriteFileAtomically(folder.Path() / "secret", "secret"));
    const std::string url = "file://" + (folder.Path() / "secret").string();
    // A redirect must not lead to a local file, even when the request itself allows files.
    server_.Redirect("/trap", url);

    EXPECT_EQ(HttpClient::Send({.url = url, .allowFile = true}).body, "secret");
    EXPECT_FALSE(HttpClient::Send({.url = url}).IsSuccess());
    EXPECT_FALSE(HttpClient::Send({.url = server_.Url("/trap"), .allowFile = true}).IsSuccess());

    std::filesystem::create_symlink(folder.Path() / "secret", folder.Path() / "link");
    const std::string link = "file://" + (folder.Path() / "link").string();
    EXPECT_EQ(HttpClient::Send({.url = link, .allowFile = true}).body, "secret");
    // Links are followed unless allowLink is false, which refuses the link but not the plain file
    // below.
    EXPECT_FALSE(HttpClient::Send({.url = link, .allowFile = true, .allowLink = false}).IsSuccess());
    EXPECT_EQ(HttpClient::Send({.url = url, .allowFile = true, .allowLink = false}).body, "secret");
}

}  // namespace
}  // namespace platform
