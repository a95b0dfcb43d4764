#include "platform/printing/cups_queue.h"

#include <cups/cups.h>

#include <cstdio>

#include "platform/printing/cups_scheduler.h"
#include "platform/printing/printer.h"

namespace platform {
namespace {

// The options the user saved for the queue or the instance (lpoptions), sent
// with the job as lp sends them: the paper the job was drawn on, two-sided
// printing, a priority. The copies and their order are drawn into the file
// itself, so the queue is asked for one copy in its order.
struct SavedOptions {
  int count = 0;
  cups_option_t* options = nullptr;
  SavedOptions(http_t* http, const std::string& destination) {
    const size_t slash = destination.find('/');
    const std::string instance = slash == std::string::npos ? std::string() : destination.substr(slash + 1);
    cups_dest_t* dest = cupsGetNamedDest(http, destination.substr(0, slash).c_str(),
                                         instance.empty() ? nullptr : instance.c_str());
    for (int i = 0; dest != nullptr && i < dest->num_options; ++i) {
      const std::string name = dest->options[i].name;
      if (name == "copies" || name == "collate" || name == "multiple-document-handling" || name == "outputorder") {
        continue;
      }
      count = cupsAddOption(dest->options[i].name, dest->options[i].value, count, &options);
    }
    cupsFreeDests(dest != nullptr ? 1 : 0, dest);
  }
  ~SavedOptions() { cupsFreeOptions(count, options); }
  SavedOptions(const SavedOptions&) = delete;
  SavedOptions& operator=(const SavedOptions&) = delete;
};

}  // namespace

void FollowCupsServer() { cupsSetServer(nullptr); }

int SubmitPdfToCups(const std::string& destination, const std::string& pdfPath,
                    const std::string& utf8Title) {
  const SchedulerConnection scheduler;
  if (!scheduler.Connected()) throw EPrinter(UnreachableSchedulerReason());
  http_t* http = scheduler.Http();
  const std::string queueName = destination.substr(0, destination.find('/'));
  const std::string refusing = "The printer " + destination + " did not take the job: ";
  const std::string title = utf8Title.empty() ? std::string("zbx_qn") : utf8Title;
  const SavedOptions saved(http, destination);
  const int jobId = cupsCreateJob(http, queueName.c_str(), title.c_str(), saved.count, saved.options);
  if (jobId <= 0) throw EPrinter(scheduler.FailureReason(queueName, refusing));
  const auto failed = [&](const std::string& reason) {
    cupsCancelJob2(http, queueName.c_str(), jobId, 0);
    return EPrinter(reason);
  };
  FILE* file = std::fopen(pdfPath.c_str(), "rb");
  if (file == nullptr) throw failed(refusing + "the job's file could not be read.");
  if (cupsStartDocument(http, queueName.c_str(), jobId, title.c_str(), CUPS_FORMAT_PDF, 1) !=
      HTTP_STATUS_CONTINUE) {
    std::fclose(file);
    throw failed(scheduler.FailureReason(queueName, refusing));
  }
  char buffer[65536];
  bool written = true;
  size_t count = 0;
  while (written && (count = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
    written = cupsWriteRequestData(http, buffer, count) == HTTP_STATUS_CONTINUE;
  }
  const bool readWhole = std::ferror(file) == 0;
  std::fclose(file);
  // Finishing also reads the scheduler's answer to the document, which is
  // where a refusal that came after the job was made shows.
  const ipp_status_t answer = cupsFinishDocument(http, queueName.c_str());
  if (!written || answer > IPP_STATUS_OK_EVENTS_COMPLETE) {
    throw failed(scheduler.FailureReason(queueName, refusing));
  }
  if (!readWhole) throw failed(refusing + "the job's file could not be read.");
  return jobId;
}

}  // namespace platform
