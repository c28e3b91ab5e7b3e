#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>

namespace labrix::session {

// The jobs of one label session (prints, automatic printing), run one after another in the
// order they came, on a thread of their own: a print asked for by the automation service while
// the designer prints waits its turn instead of running into it, and neither caller's thread
// is taken over by the other's job.
class JobQueue {
public:
    JobQueue();
    ~JobQueue();  // runs the jobs still waiting, then ends the thread
    JobQueue(const JobQueue&) = delete;
    JobQueue& operator=(const JobQueue&) = delete;

    // Queues the job; its result, or what it threw, comes through the future.
    template <class Job>
    std::future<std::invoke_result_t<Job&>> submit(Job job) {
        using Result = std::invoke_result_t<Job&>;
        auto task = std::make_shared<std::packaged_task<Result()>>(std::move(job));
        std::future<Result> result = task->get_future();
        enqueue([task] { (*task)(); });
        return result;
    }

    // Runs work on the calling thread once the jobs queued before it are done, while the job
    // thread waits for it: for work on what the jobs own that has to run where the caller is (a
    // window that asks the user). Its result, or what it threw, comes back.
    template <class Work>
    std::invoke_result_t<Work&> whileHeld(Work work) {
        const Hold hold(*this);
        return work();
    }

    // Whether the calling code runs as one of this queue's jobs.
    bool onJobThread() const { return std::this_thread::get_id() == worker_.get_id(); }
    // Whether work runs held right now: a job queued and waited for meanwhile would never run.
    bool isHeld() const { return holding_; }

private:
    // Keeps the job thread waiting in a job of its own from construction, which returns once
    // the thread got there, to destruction.
    class Hold {
    public:
        explicit Hold(JobQueue& queue);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        JobQueue& queue_;
        std::promise<void> held_;
        std::promise<void> released_;
        std::future<void> done_;
    };

    void enqueue(std::function<void()> job);
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool closing_ = false;
    std::atomic<bool> holding_ = false;
    std::thread worker_;
};

}  // namespace labrix::session
