#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace labrix::base {

// Runs tasks on a thread of its own, one after another in the order they were handed over,
// while the caller goes on with the next. At most `capacity` tasks wait besides the one that
// runs; handing over another waits for room. A task that throws drops the tasks waiting behind
// it, and the worker refuses new ones until the caller has taken the failure back.
class OrderedWorker {
public:
    // A task belongs to the worker once handed over; it is run, or dropped, and destroyed there.
    class Task {
    public:
        virtual ~Task() = default;
        virtual void run() = 0;
    };
    // What a task threw, and how many tasks handed over did not run to their end because of
    // it: the task itself and those dropped behind it.
    struct Failure {
        std::exception_ptr error;
        std::size_t tasksLost = 0;
    };

    explicit OrderedWorker(std::size_t capacity);
    // Drops the waiting tasks and lets the running one end.
    ~OrderedWorker();
    OrderedWorker(const OrderedWorker&) = delete;
    OrderedWorker& operator=(const OrderedWorker&) = delete;

    // Queues task, waiting while the queue is full. When a failure waits to be taken back, task
    // is destroyed instead and the failure taken back and returned.
    [[nodiscard]] std::optional<Failure> submit(std::unique_ptr<Task> task);
    // Waits until no task waits or runs.
    void waitUntilIdle();
    // The failure not yet taken back, if any; the worker takes tasks again afterwards.
    [[nodiscard]] std::optional<Failure> takeFailure();

private:
    void work();

    const std::size_t capacity_;
    std::mutex mutex_;
    std::condition_variable changed_;  // a task was queued, started or ended, or closing began
    std::deque<std::unique_ptr<Task>> waiting_;
    bool running_ = false;
    bool closing_ = false;
    std::optional<Failure> failure_;
    std::thread thread_;  // last: starts once the rest is ready
};

}  // namespace labrix::base
