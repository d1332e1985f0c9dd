/*
 * Checks the job system with real threads: results, waiting, inline mode, shutdown and failing
 * jobs. Timing is controlled by a Gate that holds jobs on their workers, and BlockAllWorkers uses
 * it to keep later jobs in the queue. Tests then poll IsCompleted, which does not wait, or call
 * Complete, which may run a queued job on the calling thread. The pool is shared static state, so
 * the fixture stops it and resets inline mode after each test.
 */
#include "platform/jobs/JobSystem.h"

#include "platform/core/Console.h"
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

class JobSystemTest : public testing::Test {
protected:
    // The workers stop before the sink is cleared, so no job is still running that could log while
    // it changes.
    void TearDown() override {
        JobSystem::SetInline(false);
        JobSystem::Shutdown();
        Console::SetSink({});
    }
};

// Holds a job on its worker until released, so that later jobs stay queued.
class Gate {
public:
    // The inner wait sleeps only while the value is still false, so an Open that lands between the
    // load and the wait is not missed.
    void Wait() const {
        while (!_open.load())
            _open.wait(false);
    }
    // The value is stored before the notification, so a woken thread finds the gate open. It stays
    // open, and later waits return at once.
    void Open() {
        _open.store(true);
        _open.notify_all();
    }

private:
    std::atomic<bool> _open{false};
};

// Occupies every worker with a job that waits on the gate.
std::vector<JobHandle> BlockAllWorkers(const std::shared_ptr<Gate>& gate, std::atomic<int>& started) {
    // The pool is started first because the loop below takes its length from WorkerCount, which is
    // 0 while the pool is stopped. The jobs share ownership of the gate but refer to the caller's
    // counter, which must outlive them.
    JobSystem::Start();
    std::vector<JobHandle> blockers;
    for (int i = 0; i < JobSystem::WorkerCount(); ++i)
        blockers.push_back(JobSystem::Schedule([gate, &started] {
            ++started;
            gate->Wait();
        }));
    // A scheduled blocker may not have been picked up yet. Returning earlier could leave a worker
    // free to take a job the caller expects to stay queued.
    while (started.load() < JobSystem::WorkerCount())
        std::this_thread::yield();
    return blockers;
}

TEST_F(JobSystemTest, ManyJobsCompleteWithTheirOwnResults) {
    constexpr int jobCount = 200;
    std::vector<std::shared_ptr<std::vector<long>>> results;
    std::vector<JobHandle> handles;
    for (int j = 0; j < jobCount; ++j) {
        // The job and the results list share this one-element vector, so the value written on a
        // worker is still there after the job has gone.
        auto result = std::make_shared<std::vector<long>>(1);
        std::vector<long> input(1000);
        std::iota(input.begin(), input.end(), j);
        handles.push_back(JobSystem::Schedule([input = std::move(input), result] {
            (*result)[0] = std::accumulate(input.begin(), input.end(), 0L);
        }));
        results.push_back(result);
    }
    for (int j = 0; j < jobCount; ++j) {
        handles[j].Complete();
        EXPECT_TRUE(handles[j].IsCompleted());
        // The input is j to j + 999, so the sum is 1000 * j + 499500. For j = 2 that is 501500,
        // and a result mixed up between jobs would differ.
        EXPECT_EQ((*results[j])[0], 1000L * j + 999L * 1000 / 2);
    }
}

TEST_F(JobSystemTest, JobsRunOnWorkerThreads) {
    std::thread::id ranOn;
    JobHandle handle = JobSystem::Schedule([&ranOn] { ranOn = std::this_thread::get_id(); });
    // Polling is used instead of Complete, which could run the job on this thread and defeat the
    // comparison below.
    while (!handle.IsCompleted())
        std::this_thread::yield();
    EXPECT_NE(ranOn, std::this_thread::get_id());
}

TEST_F(JobSystemTest, IsCompletedDoesNotWaitAndTurnsTrue) {
    auto gate = std::make_shared<Gate>();
    // The gate is captured by value, so the job keeps it alive for as long as it waits on it.
    JobHandle handle = JobSystem::Schedule([gate] { gate->Wait(); });
    // The job cannot finish before the gate opens, so these polls return without it.
    EXPECT_FALSE(handle.IsCompleted());
    EXPECT_FALSE(handle.IsCompleted());
    gate->Open();
    while (!handle.IsCompleted())
        std::this_thread::yield();
    SUCCEED();
}

TEST_F(JobSystemTest, CompleteRunsAJobNoWorkerHasStarted) {
    auto gate = std::make_shared<Gate>();
    std::atomic<int> started = 0;
    const std::vector<JobHandle> blockers = BlockAllWorkers(gate, started);

    std::thread::id ranOn;
    JobHandle queued = JobSystem::Schedule([&ranOn] { ranOn = std::this_thread::get_id(); });
    EXPECT_FALSE(queued.IsCompleted());
    // With the workers blocked, nobody else can run this job, so Complete has to run it here.
    // Waiting for a worker instead would hang, as the gate opens only afterwards.
    queued.Complete();
    EXPECT_TRUE(queued.IsCompleted());
    EXPECT_EQ(ranOn, std::this_thread::get_id());

    // The gate must open before the blockers are completed, because they are already running and
    // end only once it does.
    gate->Open();
    for (const JobHandle& blocker : blockers)
        blocker.Complete();
}

TEST_F(JobSystemTest, CompleteWaitsForARunningJob) {
    auto gate = std::make_shared<Gate>();
    std::atomic<bool> started = false;
    std::atomic<bool> finished = false;
    JobHandle handle = JobSystem::Schedule([gate, &started, &finished] {
        started = true;
        gate->Wait();
        finished = true;
    });
    while (!started.load())
        std::this_thread::yield();
    // Complete blocks this thread, so another one has to open the gate. Whichever comes first, the
    // job must have finished when Complete returns.
    std::jthread opener([gate] { gate->Open(); });
    handle.Complete();
    EXPECT_TRUE(finished.load());
}

TEST_F(JobSystemTest, InlineModeRunsTheJobWhenScheduled) {
    // Nothing waits between Schedule and the checks below, so the plain variables are written and
    // read on one thread.
    JobSystem::SetInline(true);
    std::thread::id ranOn;
    int value = 0;
    JobHandle handle = JobSystem::Schedule([&] {
        ranOn = std::this_thread::get_id();
        value = 42;
    });
    EXPECT_EQ(value, 42);
    EXPECT_TRUE(handle.IsCompleted());
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(JobSystemTest, ShutdownFinishesQueuedJobsAndStopsTheWorkers) {
    auto gate = std::make_shared<Gate>();
    std::atomic<int> started = 0;
    // The blockers stay in the same list as the queued jobs, so the final check covers both
    // running and waiting work.
    std::vector<JobHandle> handles = BlockAllWorkers(gate, started);
    std::atomic<int> ran = 0;
    for (int i = 0; i < 50; ++i)
        handles.push_back(JobSystem::Schedule([&ran] { ++ran; }));

    // Late enough that the shutdown starts with the jobs still queued.
    std::jthread opener([gate] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        gate->Open();
    });
    // Shutdown waits for the blocked workers, which is why the gate is opened from another thread.
    // The 50 jobs behind them must run too and not be dropped.
    JobSystem::Shutdown();
    EXPECT_EQ(JobSystem::WorkerCount(), 0);
    EXPECT_EQ(ran.load(), 50);
    for (const JobHandle& handle : handles)
        EXPECT_TRUE(handle.IsCompleted());

    // The pool starts again on the next job.
    JobSystem::Schedule([] {}).Complete();
    EXPECT_GT(JobSystem::WorkerCount(), 0);
}

TEST_F(JobSystemTest, AThrowingJobIsReportedAndCompletes) {
    // The job may run on a worker or on this thread, so the list is read only after Complete has
    // returned.
    std::vector<std::string> errors;
    Console::SetSink([&errors](Console::Level level, std::string_view line) {
        if (level == Console::Level::Error)
            errors.emplace_back(line);
    });
    JobHandle failing = JobSystem::Schedule([] { throw std::runtime_error("no path"); });
    failing.Complete();
    EXPECT_TRUE(failing.IsCompleted());
    ASSERT_EQ(errors.size(), 1u);
    // Only the exception's message is looked for, which leaves the wording around it free to
    // change.
    EXPECT_NE(errors[0].find("no path"), std::string::npos);

    // The pool goes on working.
    int value = 0;
    JobSystem::Schedule([&value] { value = 1; }).Complete();
    EXPECT_EQ(value, 1);
}

TEST_F(JobSystemTest, AnEmptyHandleReadsAsCompleted) {
    // A default-constructed handle refers to no job, so Complete must return at once instead of
    // waiting for one.
    const JobHandle none;
    EXPECT_TRUE(none.IsCompleted());
    none.Complete();
}

} // namespace
