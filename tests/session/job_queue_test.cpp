/*
 * Checks JobQueue, which runs submitted callables on a thread of its own, one at a time, and
 * returns their results or exceptions through futures. The tests cover submission order, exclusion
 * between jobs sent from one or several threads, and refusal of a submit made from inside a job.
 * They also cover whileHeld, which runs a callable on the caller's thread once earlier jobs are
 * done and keeps later jobs waiting until it returns.
 */
#include "session/job_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace labrix::session {
namespace {

TEST(JobQueue, RunsJobsOneAtATimeInTheOrderTheyCameOffTheCallersThread) {
    JobQueue queue;
    std::atomic<int> running = 0;
    std::atomic<bool> overlapped = false;
    std::vector<int> order;
    std::vector<std::future<void>> done;
    for (int job = 0; job < 20; ++job) {
        // fetch_add returns nonzero only if another job is still running, and the yield widens the
        // window in which an overlap would show.
        done.push_back(queue.submit([&, job] {
            if (running.fetch_add(1) != 0) overlapped = true;
            std::this_thread::yield();
            order.push_back(job);
            EXPECT_TRUE(queue.onJobThread());
            running.fetch_sub(1);
        }));
    }
    // Every future is waited on before order and overlapped are read.
    for (std::future<void>& job : done) job.get();
    EXPECT_FALSE(overlapped);
    ASSERT_EQ(order.size(), 20u);
    for (int job = 0; job < 20; ++job) EXPECT_EQ(order[job], job);
    EXPECT_FALSE(queue.onJobThread());
}

TEST(JobQueue, CallersOnSeveralThreadsWaitTheirTurn) {
    JobQueue queue;
    std::atomic<int> running = 0;
    std::atomic<bool> overlapped = false;
    std::vector<std::thread> callers;
    // Each caller waits for its own job before submitting the next, while the four callers contend
    // with one another.
    for (int caller = 0; caller < 4; ++caller) {
        callers.emplace_back([&] {
            for (int job = 0; job < 10; ++job) {
                queue
                    .submit([&] {
                        if (running.fetch_add(1) != 0) overlapped = true;
                        std::this_thread::yield();
                        running.fetch_sub(1);
                    })
                    .get();
            }
        });
    }
    for (std::thread& caller : callers) caller.join();
    EXPECT_FALSE(overlapped);
}

TEST(JobQueue, ResultsAndFailuresReachTheCaller) {
    JobQueue queue;
    EXPECT_EQ(queue.submit([] { return 42; }).get(), 42);
    // The exception thrown inside the job is rethrown by get() on the caller's thread.
    std::future<int> failed = queue.submit([]() -> int { throw std::runtime_error("kaputt"); });
    EXPECT_THROW(failed.get(), std::runtime_error);
    // A job that waited for a job of its own queue would never end: it is refused.
    std::future<void> nested = queue.submit([&] { queue.submit([] {}); });
    // The inner submit throws logic_error, which leaves the outer job and reaches its future.
    EXPECT_THROW(nested.get(), std::logic_error);
    EXPECT_EQ(queue.submit([] { return 7; }).get(), 7);  // the queue still works
}

// Held work runs where its caller is, after the jobs before it, and no job runs meanwhile.
TEST(JobQueue, HeldWorkRunsOnTheCallersThreadWhileTheJobsWait) {
    JobQueue queue;
    std::atomic<bool> earlier = false;
    std::atomic<bool> later = false;
    // This job sleeps 20 ms, so whileHeld has to wait for it: earlier must already be true inside.
    queue.submit([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        earlier = true;
    });
    std::thread other;
    const int result = queue.whileHeld([&] {
        EXPECT_TRUE(earlier);
        EXPECT_FALSE(queue.onJobThread());
        EXPECT_TRUE(queue.isHeld());
        // A job submitted from another thread during the hold must not run, and later is still
        // false after 50 ms. It runs only after whileHeld returns, which the join then proves.
        other = std::thread([&] { queue.submit([&] { later = true; }).get(); });
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_FALSE(later);
        return 5;
    });
    EXPECT_EQ(result, 5);
    EXPECT_FALSE(queue.isHeld());
    other.join();
    EXPECT_TRUE(later);

    // An exception from the held callable passes out of whileHeld, and the queue is released
    // anyway.
    EXPECT_THROW(queue.whileHeld([]() -> int { throw std::runtime_error("kaputt"); }),
                 std::runtime_error);
    EXPECT_EQ(queue.submit([] { return 7; }).get(), 7);  // released after the failure too
}

}  // namespace
}  // namespace labrix::session
