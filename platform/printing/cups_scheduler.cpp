/*
 * Opens one bounded connection to the scheduler that CUPS_SERVER names now. Single-attribute IPP
 * requests go over it, and their failures become plain sentences. The constructor sets both the
 * connect wait and the read wait from SchedulerWaitSeconds. Ask turns an IPP error status into
 * nullptr, which leaves cupsLastError and the connection's error for FailureReason. FailureReason
 * must therefore be called right after the request that failed.
 */
#include "platform/printing/cups_scheduler.h"

#include <cerrno>
#include <cstdlib>
#include <string>

namespace platform {
namespace {

constexpr int kDefaultWaitSeconds = 30;

}  // namespace

int SchedulerWaitSeconds() {
  const char* value = std::getenv("ZBX_CUPS_WAIT");
  if (value == nullptr) return kDefaultWaitSeconds;
  char* end = nullptr;
  const long seconds = std::strtol(value, &end, 10);
  // Anything but a whole number from 1 to 3600 falls back to 30: "abc", "10s", "0" and "4000" all
  // give 30, while "12" gives 12.
  if (end == value || *end != '\0' || seconds <= 0 || seconds > 3600) return kDefaultWaitSeconds;
  return static_cast<int>(seconds);
}

std::string UnreachableSchedulerReason() { return "The print scheduler cannot be reached."; }

SchedulerConnection::SchedulerConnection() {
  // libcups keeps the server it settled on first; the one CUPS_SERVER names
  // now is the one this job goes to.
  cupsSetServer(nullptr);
  const int waitSeconds = SchedulerWaitSeconds();
  // The same wait bounds the connect, in milliseconds: 30 seconds is 30000.
  http_ = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                       waitSeconds * 1000, nullptr);
  // Without a timeout a blocking connection reads without end.
  if (http_ != nullptr) httpSetTimeout(http_, waitSeconds, nullptr, nullptr);
}

SchedulerConnection::~SchedulerConnection() {
  if (http_ != nullptr) httpClose(http_);
}

ipp_t* SchedulerConnection::Ask(ipp_op_t operation, const std::string& queueName,
                                const char* attribute) const {
  ipp_t* request = ippNewRequest(operation);
  if (!queueName.empty()) {
    char uri[HTTP_MAX_URI];
    // The queue name is percent-encoded into the path, so a name with unusual characters still
    // forms one URI.
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0,
                     "/printers/%s", queueName.c_str());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  }
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
               attribute);
  if (operation == IPP_OP_CUPS_GET_PRINTERS) {
    // One printer is enough to tell whether any exists.
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "limit", 1);
  }
  ipp_t* answer = cupsDoRequest(http_, request, "/");
  // Statuses above IPP_STATUS_OK_EVENTS_COMPLETE are errors. cupsLastError keeps the status after
  // the answer is freed.
  if (answer != nullptr && ippGetStatusCode(answer) > IPP_STATUS_OK_EVENTS_COMPLETE) {
    ippDelete(answer);
    return nullptr;
  }
  return answer;
}

std::string SchedulerConnection::FailureReason(const std::string& queueName,
                                               const std::string& refusing) const {
  const int error = httpError(http_);
  // A timed-out read is checked first, so a stalled scheduler is reported as a wait rather than as
  // whatever IPP status libcups set.
  if (error == ETIMEDOUT || error == EAGAIN || error == EWOULDBLOCK) {
    return "The print scheduler did not answer within " + std::to_string(SchedulerWaitSeconds()) +
           " seconds.";
  }
  const ipp_status_t status = cupsLastError();
  // Not-found names a printer only when the request was about one; a scheduler-wide not-found
  // falls through.
  if (status == IPP_STATUS_ERROR_NOT_FOUND && !queueName.empty()) {
    return "The printer " + queueName + " does not exist.";
  }
  // libcups gives a broken connection as errno's text ("No such file or
  // directory" for a socket that is gone).
  if (status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE || error != 0) return UnreachableSchedulerReason();
  return refusing + cupsLastErrorString();
}

}  // namespace platform
