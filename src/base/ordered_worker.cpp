/*
 * A producer hands tasks through a bounded queue, guarded by one mutex, to a single worker thread,
 * and one condition variable wakes both sides on every change. The worker runs each task outside
 * the lock. It records an exception as failure_, which makes submit refuse tasks until takeFailure
 * or submit hands it back.
 */
#include "base/ordered_worker.h"

#include <utility>

namespace labrix::base {

OrderedWorker::OrderedWorker(std::size_t capacity)
    : capacity_(capacity), thread_([this] { work(); }) {}

OrderedWorker::~OrderedWorker() {
    std::deque<std::unique_ptr<Task>> dropped;
    {
        const std::scoped_lock lock(mutex_);
        closing_ = true;
        // The waiting tasks are swapped out under the lock and destroyed after it is released. The
        // running task still ends, because work checks closing_ only after it.
        dropped.swap(waiting_);
    }
    changed_.notify_all();
    dropped.clear();
    thread_.join();
}

std::optional<OrderedWorker::Failure> OrderedWorker::submit(std::unique_ptr<Task> task) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return failure_ || waiting_.size() < capacity_; });
    if (failure_) {
        std::optional<Failure> failure = std::exchange(failure_, std::nullopt);
        lock.unlock();
        task.reset();  // outside the lock: a task may take its time to go
        return failure;
    }
    waiting_.push_back(std::move(task));
    lock.unlock();
    changed_.notify_all();
    return std::nullopt;
}

void OrderedWorker::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return waiting_.empty() && !running_; });
}

std::optional<OrderedWorker::Failure> OrderedWorker::takeFailure() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(failure_, std::nullopt);
}

void OrderedWorker::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return closing_ || !waiting_.empty(); });
        if (closing_) return;
        std::unique_ptr<Task> task = std::move(waiting_.front());
        waiting_.pop_front();
        running_ = true;
        lock.unlock();
        changed_.notify_all();  // room for one more

        std::exception_ptr error;
        try {
            task->run();
        } catch (...) {
            error = std::current_exception();
        }
        task.reset();

        std::deque<std::unique_ptr<Task>> dropped;
        lock.lock();
        running_ = false;
        if (error) {
            // The task that threw counts itself: with three tasks waiting, tasksLost is 4.
            failure_ = Failure{error, 1 + waiting_.size()};
            dropped.swap(waiting_);
        }
        lock.unlock();
        changed_.notify_all();
        // Dropped tasks are destroyed outside the lock, like the task that ran.
        dropped.clear();
        lock.lock();
    }
}

}  // namespace labrix::base
