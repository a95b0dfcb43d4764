#pragma once
// Handing a finished job to a CUPS queue. The scheduler's answer is the
// truth about the job: a queue that refuses jobs, has gone, or a scheduler
// that cannot be reached or does not answer in time is a printer error with
// the reason in plain words. A queue that is paused takes the job and holds
// it; that is no error.
#include <string>

namespace platform {

// The printer lookups and jobs that follow go to the scheduler CUPS_SERVER
// names now (or the system's when it is unset), not to the one the CUPS
// library first settled on in this process.
void FollowCupsServer();

// The job id the scheduler gave. The destination is a queue or
// "queue/instance"; the options saved for it go with the job. Throws
// EPrinter when it took no job.
int SubmitPdfToCups(const std::string& destination, const std::string& pdfPath,
                    const std::string& utf8Title);

}  // namespace platform
