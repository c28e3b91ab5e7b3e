/*
 * Checks OrderedWorker: tasks run one at a time in submit order on a thread of the worker's own,
 * and submit blocks while the queue is full. A task that throws drops those behind it, and that
 * failure is handed back once, through the next submit or takeFailure. Destroying the worker drops
 * the waiting tasks and waits for the running one. Step lets a test see when a task is destroyed,
 * and a shared_future gate holds the running task until the test opens it.
 */
#include "base/ordered_worker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace labrix::base {
namespace {

using namespace std::chrono_literals;

// Runs work; tells when it is destroyed, whether it ran or not.
class Step final : public OrderedWorker::Task {
public:
    // destroyed may be null. When it is set, its promise is fulfilled from the destructor, so the
    // test learns the moment the worker discards the task, whether or not it ran.
    explicit Step(std::function<void()> work, std::promise<void>* destroyed = nullptr)
        : work_(std::move(work)), destroyed_(destroyed) {}
    ~Step() override {
        if (destroyed_ != nullptr) destroyed_->set_value();
    }
    void run() override { work_(); }

private:
    std::function<void()> work_;
    std::promise<void>* destroyed_;
};

std::unique_ptr<OrderedWorker::Task> step(std::function<void()> work,
                                          std::promise<void>* destroyed = nullptr) {
    return std::make_unique<Step>(std::move(work), destroyed);
}

TEST(OrderedWorker, RunsTasksInTheirOrderOnItsThreadAndHoldsBackAFullQueue) {
    OrderedWorker worker(2);
    std::promise<void> gate;
    std::shared_future<void> open = gate.get_future().share();
    std::mutex guard;
    std::vector<int> ran;
    std::vector<std::thread::id> threads;
    // Each recorded task waits at the gate, then appends its number and thread id under the lock,
    // because the test thread reads both vectors afterwards.
    const auto record = [&](int number) {
        return step([&, number] {
            open.wait();
            const std::scoped_lock lock(guard);
            ran.push_back(number);
            threads.push_back(std::this_thread::get_id());
        });
    };
    // submit returns an empty optional when it accepts a task. Task 1 is taken up at once, so
    // tasks 2 and 3 fill the two places of OrderedWorker(2).
    ASSERT_FALSE(worker.submit(record(1)));  // runs, and waits at the gate
    ASSERT_FALSE(worker.submit(record(2)));
    ASSERT_FALSE(worker.submit(record(3)));
    std::future<bool> fourth =
        std::async(std::launch::async, [&] { return worker.submit(record(4)).has_value(); });
    EXPECT_EQ(fourth.wait_for(100ms), std::future_status::timeout) << "two wait already";

    // Opening the gate lets task 1 finish and free a place, so the blocked fourth submit returns
    // and is accepted.
    gate.set_value();
    EXPECT_FALSE(fourth.get());
    ASSERT_FALSE(worker.submit(record(5)));
    worker.waitUntilIdle();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4, 5}));
    // Every task ran on a thread other than the test's.
    for (const std::thread::id thread : threads) EXPECT_NE(thread, std::this_thread::get_id());
    EXPECT_FALSE(worker.takeFailure());
}

TEST(OrderedWorker, AFailureDropsTheTasksBehindItAndIsHandedBackOnce) {
    // With three places, all three submits return at once, before the first task throws.
    OrderedWorker worker(3);
    std::promise<void> gate;
    std::shared_future<void> open = gate.get_future().share();
    bool laterRan = false;
    ASSERT_FALSE(worker.submit(step([&] {
        open.wait();
        throw std::runtime_error("disk full");
    })));
    ASSERT_FALSE(worker.submit(step([&] { laterRan = true; })));
    ASSERT_FALSE(worker.submit(step([&] { laterRan = true; })));
    gate.set_value();
    worker.waitUntilIdle();

    // Handed over before the failure was taken back: refused, and destroyed unrun.
    std::promise<void> refusedGone;
    const std::optional<OrderedWorker::Failure> failure =
        worker.submit(step([&] { laterRan = true; }, &refusedGone));
    // The failure is reported by the next submit, and the task passed to that submit is destroyed
    // without running.
    ASSERT_TRUE(failure);
    EXPECT_EQ(refusedGone.get_future().wait_for(0s), std::future_status::ready);
    // In this sequence the count comes to 3.
    EXPECT_EQ(failure->tasksLost, 3u);
    try {
        // Rethrowing shows that the original exception object is kept. Were it not a
        // runtime_error, it would escape the catch and fail the test.
        std::rethrow_exception(failure->error);
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "disk full");
    }
    EXPECT_FALSE(laterRan);
    // The failure was already handed back by submit, so takeFailure finds nothing.
    EXPECT_FALSE(worker.takeFailure());

    bool ranAfter = false;
    // Once its failure is taken, the worker accepts and runs tasks again.
    ASSERT_FALSE(worker.submit(step([&] { ranAfter = true; })));
    worker.waitUntilIdle();
    EXPECT_TRUE(ranAfter);
}

TEST(OrderedWorker, GoingAwayDropsTheWaitingTasksAndLetsTheRunningOneEnd) {
    std::promise<void> gate;
    std::shared_future<void> open = gate.get_future().share();
    std::promise<void> started;
    std::promise<void> waitingGone;
    bool runningEnded = false;
    bool waitingRan = false;
    // The worker lives in a unique_ptr so another thread can destroy it while the test still
    // controls the gate.
    auto worker = std::make_unique<OrderedWorker>(2);
    ASSERT_FALSE(worker->submit(step([&] {
        started.set_value();
        open.wait();
        runningEnded = true;
    })));
    ASSERT_FALSE(worker->submit(step([&] { waitingRan = true; }, &waitingGone)));
    // Waiting here makes sure the first task is running, not waiting, when destruction starts.
    started.get_future().wait();

    // reset blocks in the destructor until the running task ends, so it must run on a thread of
    // its own.
    std::thread ending([&] { worker.reset(); });
    // If the destructor waited for the running task before dropping the waiting one, this wait
    // would never end, because the gate is still closed.
    waitingGone.get_future().wait();  // dropped before the running task could end
    gate.set_value();
    ending.join();
    EXPECT_TRUE(runningEnded);
    EXPECT_FALSE(waitingRan);
}

}  // namespace
}  // namespace labrix::base
