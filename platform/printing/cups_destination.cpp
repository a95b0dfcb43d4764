#include "platform/printing/cups_destination.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <strings.h>

#include "platform/printing/cups_scheduler.h"
#include "platform/printing/printer.h"

namespace platform {
namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string(value) : std::string();
}

std::filesystem::path CupsFolder() {
  const std::string root = Environment("CUPS_SERVERROOT");
  return root.empty() ? std::filesystem::path("/etc/cups") : std::filesystem::path(root);
}

std::filesystem::path UserCupsFolder() {
  const std::string home = Environment("HOME");
  return home.empty() ? std::filesystem::path() : std::filesystem::path(home) / ".cups";
}

// A queue name without its "/instance".
std::string QueueOf(const std::string& destination) {
  return destination.substr(0, destination.find('/'));
}

// The name on the first "Default" line of an lpoptions file; empty when
// there is none.
std::string DefaultLineOf(const std::filesystem::path& lpoptions) {
  std::ifstream file(lpoptions);
  std::string line;
  while (std::getline(file, line)) {
    std::istringstream words(line);
    std::string keyword, name;
    if (words >> keyword >> name && strcasecmp(keyword.c_str(), "default") == 0) {
      return name;
    }
  }
  return {};
}

// The default the user named, in the order CUPS reads it, with its
// "/instance" if any; empty when the scheduler's default applies. PRINTER=lp
// is the old System V default, which CUPS passes over too.
std::string UserDefault() {
  const std::string lpdest = Environment("LPDEST");
  if (!lpdest.empty()) return lpdest;
  const std::string printer = Environment("PRINTER");
  if (!printer.empty() && printer != "lp") return printer;
  if (!UserCupsFolder().empty()) {
    const std::string named = DefaultLineOf(UserCupsFolder() / "lpoptions");
    if (!named.empty()) return named;
  }
  return DefaultLineOf(CupsFolder() / "lpoptions");
}

// A scheduler that cannot be reached is an outage only where printing was
// set up: a scheduler installed here, one named for this user (in
// CUPS_SERVER or a client.conf), or a default printer named. A fresh machine
// without any of them prints to files.
bool PrintingSetUp() {
  if (!Environment("CUPS_SERVER").empty()) return true;
  std::error_code ignored;
  if (std::filesystem::exists(CupsFolder() / "cupsd.conf", ignored) ||
      std::filesystem::exists(CupsFolder() / "client.conf", ignored)) {
    return true;
  }
  if (!UserCupsFolder().empty() && std::filesystem::exists(UserCupsFolder() / "client.conf", ignored)) {
    return true;
  }
  return !UserDefault().empty();
}

std::string NameIn(ipp_t* answer) {
  ipp_attribute_t* name = ippFindAttribute(answer, "printer-name", IPP_TAG_NAME);
  return name != nullptr && ippGetString(name, 0, nullptr) != nullptr ? ippGetString(name, 0, nullptr)
                                                                       : std::string();
}

// The destination, once the scheduler knows its queue; throws when it does
// not.
std::string ExistingQueue(const SchedulerConnection& scheduler, const std::string& destination) {
  const std::string queue = QueueOf(destination);
  ipp_t* answer = scheduler.Ask(IPP_OP_GET_PRINTER_ATTRIBUTES, queue, "printer-name");
  if (answer == nullptr) {
    throw EPrinter(scheduler.FailureReason(queue, "The printer " + queue + " cannot be used: "));
  }
  ippDelete(answer);
  return destination;
}

// The scheduler's own default; empty when it has none.
std::string SchedulerDefault(const SchedulerConnection& scheduler) {
  ipp_t* answer = scheduler.Ask(IPP_OP_CUPS_GET_DEFAULT, {}, "printer-name");
  if (answer == nullptr) {
    if (cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND) return {};
    throw EPrinter(scheduler.FailureReason({}, "The default printer cannot be found: "));
  }
  const std::string name = NameIn(answer);
  ippDelete(answer);
  return name;
}

bool HasAnyQueue(const SchedulerConnection& scheduler) {
  ipp_t* answer = scheduler.Ask(IPP_OP_CUPS_GET_PRINTERS, {}, "printer-name");
  if (answer == nullptr) {
    if (cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND) return false;
    throw EPrinter(scheduler.FailureReason({}, "The printers cannot be listed: "));
  }
  const bool any = !NameIn(answer).empty();
  ippDelete(answer);
  return any;
}

// The destination with its queue's default paper, where the scheduler
// names one it knows the size of.
JobDestination WithPaper(const SchedulerConnection& scheduler, const std::string& destination) {
  JobDestination found{destination};
  ipp_t* answer = scheduler.Ask(IPP_OP_GET_PRINTER_ATTRIBUTES, QueueOf(destination), "media-default");
  ipp_attribute_t* media = ippFindAttribute(answer, "media-default", IPP_TAG_ZERO);
  const char* name = media != nullptr ? ippGetString(media, 0, nullptr) : nullptr;
  const pwg_media_t* size = name != nullptr ? pwgMediaForPWG(name) : nullptr;
  if (size != nullptr && size->width > 0 && size->length > 0) {
    found.paperWidthMm = size->width / 100.0;
    found.paperLengthMm = size->length / 100.0;
  }
  ippDelete(answer);
  return found;
}

}  // namespace

JobDestination FindJobDestination(const std::string& chosenQueue) {
  const SchedulerConnection scheduler;
  if (!scheduler.Connected()) {
    if (chosenQueue.empty() && !PrintingSetUp()) return {};
    throw EPrinter(UnreachableSchedulerReason());
  }
  if (!chosenQueue.empty()) return WithPaper(scheduler, ExistingQueue(scheduler, chosenQueue));
  const std::string named = UserDefault();
  if (!named.empty()) return WithPaper(scheduler, ExistingQueue(scheduler, named));
  const std::string schedulers = SchedulerDefault(scheduler);
  if (!schedulers.empty()) return WithPaper(scheduler, schedulers);
  if (!HasAnyQueue(scheduler)) return {};
  throw EPrinter("No printer is chosen as the default printer.");
}

}  // namespace platform
