/*
 * Complete tries to claim the job through TryRun and waits only when that fails.
 */
#include "platform/jobs/JobHandle.h"

#include "platform/jobs/Job.h"

bool JobHandle::IsCompleted() const {
    return !_job || _job->IsDone();
}

void JobHandle::Complete() const {
    if (_job && !_job->TryRun())
        _job->WaitDone();
}
