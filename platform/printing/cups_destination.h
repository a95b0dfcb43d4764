#pragma once
// Where the next print job goes, found anew for every job, so that a
// scheduler that is back after an outage and a default printer changed while
// the host runs count from the next job on.
//
// The queue is the one the print dialog chose, else the user's default as
// CUPS finds it: LPDEST or PRINTER, the "Default" line of ~/.cups/lpoptions,
// then of the lpoptions file in the CUPS folder (CUPS_SERVERROOT, else
// /etc/cups), then the scheduler's own default. A default the user named
// that the scheduler lacks is a printer error, never another printer.
#include <string>

namespace platform {

struct JobDestination {
  // The queue, or "queue/instance" for an instance of it with options of
  // its own. Empty when this computer has no printing set up at all: no
  // scheduler here and no default printer named, or a scheduler without a
  // single printer. The job is then written as a PDF.
  std::string queueName;
  // The queue's default paper (its media-default) in millimetres; zero when
  // the scheduler names none. Only a queue without a PPD is drawn on it.
  double paperWidthMm = 0;
  double paperLengthMm = 0;
};

// Throws EPrinter with the reason in plain words: the printer does not
// exist, the scheduler cannot be reached or did not answer in time, no
// printer is chosen as the default.
JobDestination FindJobDestination(const std::string& chosenQueue);

}  // namespace platform
