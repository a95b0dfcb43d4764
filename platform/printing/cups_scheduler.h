#pragma once
// One conversation with the CUPS scheduler for one print job, every wait in
// it bounded: a scheduler that has stopped answering (frozen, not gone)
// would otherwise hold the host's thread without end. Failures are told in
// plain words rather than as libcups's errno text, which reads like a
// missing file.
#include <cups/cups.h>

#include <string>

namespace platform {

// How long any answer of the scheduler is waited for, in seconds: the whole
// number in ZBX_CUPS_WAIT when it holds one above 0 (tests shorten it),
// else 30.
int SchedulerWaitSeconds();

class SchedulerConnection {
 public:
  // Follows CUPS_SERVER as it is now. Connected() tells whether the
  // scheduler answered the call.
  SchedulerConnection();
  ~SchedulerConnection();
  SchedulerConnection(const SchedulerConnection&) = delete;
  SchedulerConnection& operator=(const SchedulerConnection&) = delete;

  bool Connected() const { return http_ != nullptr; }
  http_t* Http() const { return http_; }

  // The answer to a request about the queue (or about the scheduler when
  // the name is empty); nullptr after a failure, whose reason is then in
  // FailureReason.
  ipp_t* Ask(ipp_op_t operation, const std::string& queueName, const char* attribute) const;
  // Why the last request failed, in plain words; queueName names the
  // printer the request was about, refusing is what the queue did.
  std::string FailureReason(const std::string& queueName, const std::string& refusing) const;

 private:
  http_t* http_ = nullptr;
};

// The printer error for a scheduler that did not answer the call at all.
std::string UnreachableSchedulerReason();

}  // namespace platform
