/*
 * Checks that PerRun keeps one object per type for a run, shared between its threads, and that
 * Restart replaces it. In the first test, promises pass values between two threads and fix the
 * order of their reads. The second follows two objects through their destruction.
 */
#include "platform/host/services.h"

#include <future>
#include <thread>

#include <gtest/gtest.h>

#include "tests/support/test_runtime.h"

namespace platform {
namespace {

class Services : public testing::Test, public test::TestRuntime {};

struct Counter {
    int value = 0;
};

TEST_F(Services, EveryThreadFindsTheRunsOwnObjectAfterARestart) {
    std::promise<int> seenBefore;
    std::promise<int> seenAfter;
    std::promise<void> restarted;
    std::future<int> before = seenBefore.get_future();
    std::future<int> after = seenAfter.get_future();
    PerRun<Counter>().value = 5;
    std::thread other([&, waiting = restarted.get_future()] {
        seenBefore.set_value(PerRun<Counter>().value);
        waiting.wait();
        // A thread that still found the old object after the restart would report 5 here, not 7.
        seenAfter.set_value(PerRun<Counter>().value);
    });
    EXPECT_EQ(before.get(), 5);

    Restart();
    EXPECT_EQ(PerRun<Counter>().value, 0);
    PerRun<Counter>().value = 7;
    restarted.set_value();
    EXPECT_EQ(after.get(), 7);
    other.join();
}

struct Late {
    int value = 1;
};

// Starts at 0, which is neither 1 nor 9, so a destructor that never ran would show.
int lateSeenAtTheEnd = 0;

/// Made before `Late`, so destroyed after it.
struct Early {
    ~Early() { lateSeenAtTheEnd = PerRun<Late>().value; }
};

TEST_F(Services, WhatADestructorAsksForIsMadeAfreshOnceDestroyed) {
    PerRun<Early>();
    PerRun<Late>().value = 9;
    EXPECT_EQ(PerRun<Late>().value, 9);

    Restart();
    EXPECT_EQ(lateSeenAtTheEnd, 1);
    EXPECT_EQ(PerRun<Late>().value, 1);
}

}  // namespace
}  // namespace platform
