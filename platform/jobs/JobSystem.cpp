#include "platform/jobs/JobSystem.h"

#include "platform/jobs/Job.h"
#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

std::mutex queueMutex;
std::condition_variable queueChanged;
std::deque<std::shared_ptr<Job>> queue;
bool stopping = false;
bool inlineMode = false;
std::vector<std::thread> workers;

// Null once the pool is stopping and the queue is empty.
std::shared_ptr<Job> NextJob() {
    std::unique_lock lock(queueMutex);
    queueChanged.wait(lock, [] { return stopping || !queue.empty(); });
    if (queue.empty())
        return nullptr;
    std::shared_ptr<Job> job = std::move(queue.front());
    queue.pop_front();
    return job;
}

void WorkerLoop() {
    while (const std::shared_ptr<Job> job = NextJob())
        job->TryRun(); // false when the main thread already completed it
}

} // namespace

void JobSystem::Start() {
    if (!workers.empty())
        return;
    // Joined before the queue and its lock are destroyed at exit: they were made before
    // this registration. A joinable thread left at exit would end the process.
    [[maybe_unused]] static const int joinAtExit = std::atexit(Shutdown);
    const int count = std::max(1, static_cast<int>(std::thread::hardware_concurrency()) - 1);
    workers.reserve(count);
    for (int i = 0; i < count; ++i)
        workers.emplace_back(WorkerLoop);
}

void JobSystem::Shutdown() {
    {
        const std::lock_guard lock(queueMutex);
        stopping = true;
    }
    queueChanged.notify_all();
    for (std::thread& worker : workers)
        worker.join();
    workers.clear();
    stopping = false;
}

void JobSystem::SetInline(bool value) {
    inlineMode = value;
}

bool JobSystem::IsInline() {
    return inlineMode;
}

int JobSystem::WorkerCount() {
    return static_cast<int>(workers.size());
}

JobHandle JobSystem::Schedule(std::function<void()> work) {
    auto job = std::make_shared<Job>(std::move(work));
    if (inlineMode) {
        job->TryRun();
        return JobHandle(std::move(job));
    }
    Start();
    {
        const std::lock_guard lock(queueMutex);
        queue.push_back(job);
    }
    queueChanged.notify_one();
    return JobHandle(std::move(job));
}
