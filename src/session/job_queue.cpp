/*
 * Runs queued jobs one at a time on a single worker thread, in the order they were queued. The
 * worker only returns once the queue is closing and empty, so the destructor lets waiting jobs
 * finish before it joins.
 */
#include "session/job_queue.h"

#include <stdexcept>
#include <utility>

namespace labrix::session {

// worker_ is declared last, so the mutex, the condition and the queue all exist before the thread
// starts running work.
JobQueue::JobQueue() : worker_([this] { work(); }) {}

JobQueue::~JobQueue() {
    {
        const std::scoped_lock lock(mutex_);
        closing_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

void JobQueue::enqueue(std::function<void()> job) {
    // A job that queued another and waited for it would wait for ever.
    if (onJobThread()) throw std::logic_error("a session job queued a job of its own session");
    {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

JobQueue::Hold::Hold(JobQueue& queue) : queue_(queue) {
    std::future<void> reached = held_.get_future();
    done_ = queue.submit([this, released = released_.get_future()] {
        held_.set_value();
        released.wait();
    });
    reached.wait();
    // Set only once the worker has entered the holding job, so isHeld is never true while earlier
    // jobs are still running.
    queue_.holding_ = true;
}

// Clears the flag, releases the worker, then waits for the holding job to return, so the worker is
// free again when the hold ends.
JobQueue::Hold::~Hold() {
    queue_.holding_ = false;
    released_.set_value();
    done_.wait();
}

void JobQueue::work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return closing_ || !jobs_.empty(); });
            if (jobs_.empty()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();  // a packaged task: what it throws goes to its future
    }
}

}  // namespace labrix::session
