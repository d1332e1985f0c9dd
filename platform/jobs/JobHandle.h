#pragma once
#include <memory>

class Job;

// The scheduler's receipt for a job. Read a job's results only after IsCompleted() has
// turned true or Complete() has returned. An empty handle reads as completed.
class JobHandle {
public:
    JobHandle() = default;
    explicit JobHandle(std::shared_ptr<Job> job) : _job(std::move(job)) {}

    // Never blocks.
    bool IsCompleted() const;
    // Returns once the job has run; a job no worker has started yet runs here instead.
    void Complete() const;

private:
    std::shared_ptr<Job> _job;
};
