/*
 * Checks that web requests awaited as tasks end on the main thread, that downloads replace a file
 * only on success, and that a pending request does not hold up a restart.
 */
#include "platform/network/web_request.h"

#include <gmock/gmock.h>

#include "platform/resources/files.h"
#include "platform/tasks/waits.h"
#include "tests/support/loopback_server.h"
#include "tests/support/test_runtime.h"

namespace platform {
namespace {

class WebRequestTest : public testing::Test {
protected:
    template <class T>
    T Await(const Task<T>& task) {
        // The task must not be done before the runtime has run; WaitUntil then drives it to its
        // end.
        EXPECT_FALSE(task.IsDone());
        EXPECT_TRUE(runtime_.WaitUntil([&] { return task.IsDone(); }));
        return task.Result();
    }

    // Declared before the runtime and so destroyed after it: the server is still there while the
    // runtime shuts down.
    test::LoopbackServer server_;
    test::TestRuntime runtime_;
};

// The address is taken by value, so the coroutine keeps its own copy while suspended. The thread
// is asked for after co_await, which tells where the coroutine resumed.
Task<bool> EndsOnMainThread(std::string url) {
    const HttpResponse response = co_await SendWebRequest({.url = url});
    co_return response.IsSuccess() && IsMainThread();
}

TEST_F(WebRequestTest, EndsOnTheMainThread) {
    server_.Serve("/", "hello");
    EXPECT_TRUE(Await(EndsOnMainThread(server_.Url("/"))));
}

TEST_F(WebRequestTest, OnlyASuccessfulDownloadReplacesTheFile) {
    const std::filesystem::path file = Device().dataFolder / "cache/picture";
    server_.Serve("/good", "picture");
    server_.Serve("/bad", "sorry", 500);
    EXPECT_TRUE(Await(DownloadFile({.url = server_.Url("/good")}, file)).IsSuccess());
    // The error's body, "sorry", must not reach the file, which still holds "picture" afterwards.
    EXPECT_EQ(Await(DownloadFile({.url = server_.Url("/bad")}, file)).status, 500);
    EXPECT_EQ(ReadFile(file), "picture");
    // The download itself succeeds, but a plain file cannot be the folder of another, so the
    // writing fails.
    EXPECT_EQ(Await(DownloadFile({.url = server_.Url("/good")}, file / "below")).outcome, HttpOutcome::DataError);
}

TEST_F(WebRequestTest, AStalledRequestDoesNotHoldUpTheEndOfTheRun) {
    server_.Stall("/");
    const auto request = SendWebRequest({.url = server_.Url("/"), .timeout = std::chrono::hours(1)});
    // Restarting before the request has arrived would not show what happens to one under way.
    ASSERT_TRUE(runtime_.WaitUntil([&] { return !server_.Requests().empty(); }));
    runtime_.Restart();
    EXPECT_FALSE(request.IsDone());
}

}  // namespace
}  // namespace platform
