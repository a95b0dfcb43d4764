/*
 * DefaultPrinter hands each job to one of two printers, chosen lazily by Find: a SystemPrinter for
 * the queue that FindJobDestination returns, or files_ otherwise. The choice stays cached in
 * found_ and route_ until Forget clears it. EndDoc, Abort, ApplySettings and a failed BeginDoc all
 * call Forget, so each job looks again. A lookup failure is stored in failure_ rather than thrown,
 * and FindOrThrow rethrows it. The orientation is kept here and pushed to whichever printer is
 * chosen.
 */
#include "platform/printing/default_printer.h"

#include <cstdlib>

#include "platform/printing/cups_destination.h"
#include "platform/printing/system_printer.h"
#include "platform/system/message_box.h"
#include "platform/system/qt_application.h"

namespace platform {
namespace {

bool PrintToSet() {
  const char* value = std::getenv("ZBX_PRINT_TO");
  return value != nullptr && *value != '\0';
}

}  // namespace

DefaultPrinter::DefaultPrinter() = default;

DefaultPrinter::~DefaultPrinter() { Abort(); }

void DefaultPrinter::Find() const {
  if (found_) return;
  failure_.clear();
  queue_.reset();
  // Starts from files, so a failed lookup still leaves Next a usable printer.
  route_ = Route::File;
  // A printer chosen in the dialog goes before ZBX_PRINT_TO; a file chosen
  // there before both.
  if (!Settings().outputFile.empty() || (PrintToSet() && Settings().printerName.empty())) {
    found_ = true;
    files_.SetOrientation(orientation_);
    return;
  }
  try {
    EnsureApplication();
    const JobDestination destination = FindJobDestination(Settings().printerName);
    if (destination.queueName.empty()) {
      route_ = Route::NoPrinting;
    } else {
      queue_ = SystemPrinter::ForQueue(destination.queueName, destination.paperWidthMm, destination.paperLengthMm);
      route_ = Route::Queue;
    }
  } catch (const EPrinter& error) {
    // The failure is kept, not thrown, because Find also runs behind the const size getters.
    // found_ is still set, so the lookup is not repeated until FindOrThrow or Forget clears it.
    failure_ = error.what();
  }
  found_ = true;
  Next().SetOrientation(orientation_);
}

void DefaultPrinter::FindOrThrow() const {
  Find();
  if (failure_.empty()) return;
  const EPrinter failure(failure_);
  // Clearing found_ makes the next call look the destination up again instead of rethrowing the
  // same stored failure.
  found_ = false;
  failure_.clear();
  throw failure;
}

TPrinter& DefaultPrinter::Next() const {
  Find();
  // Every route but a queue with its printer goes to files_, including NoPrinting and a failed
  // lookup.
  if (route_ == Route::Queue && queue_) return *queue_;
  return files_;
}

void DefaultPrinter::Forget() {
  found_ = false;
  failure_.clear();
  queue_.reset();
}

void DefaultPrinter::SetOrientation(TPrinterOrientation orientation) {
  orientation_ = orientation;
  // While a job runs, the orientation is only stored; it reaches the printer at the next BeginDoc.
  // Before Find has run, Find applies it.
  if (found_ && !Printing()) Next().SetOrientation(orientation);
}

TPrinterOrientation DefaultPrinter::Orientation() const { return orientation_; }
void DefaultPrinter::SetTitle(const std::string& ansiTitle) { title_ = ansiTitle; }

void DefaultPrinter::BeginDoc() {
  if (Printing()) throw EPrinter("Printing in progress");
  FindOrThrow();
  TPrinter& next = Next();
  PrintSettings settings = Settings();
  if (&next == &files_) settings.printerName.clear();
  next.ApplySettings(settings);
  next.SetOrientation(orientation_);
  next.SetTitle(title_);
  try {
    next.BeginDoc();
  } catch (...) {
    // A failed start forgets the destination, so the next BeginDoc looks it up again.
    Forget();
    throw;
  }
}

void DefaultPrinter::NewPage() {
  if (!Printing()) throw EPrinter("Printer is not currently printing");
  Next().NewPage();
}

void DefaultPrinter::EndDoc() {
  if (!Printing()) return;
  TPrinter& next = Next();
  const bool noPrinting = route_ == Route::NoPrinting;
  // The file name is taken before the job ends, for the message below.
  const std::string file = files_.JobFile();
  // The next job looks again, whatever becomes of this one.
  struct ForgetAfter {
    DefaultPrinter& printer;
    ~ForgetAfter() { printer.Forget(); }
  } forget{*this};
  next.EndDoc();
  // The message appears only after EndDoc returns. If EndDoc throws, the guard still forgets the
  // destination but no message is shown.
  if (noPrinting) {
    ShowUnicodeErrorMessage("Tessel: No printer is set up on this computer; the print was written to " +
                            file + ".");
  }
}

void DefaultPrinter::Abort() {
  if (!Printing()) return;
  Next().Abort();
  Forget();
}

bool DefaultPrinter::Printing() const {
  // Either printer may be mid-job. queue_ is empty on the file route, so it is tested before use.
  return (queue_ && queue_->Printing()) || files_.Printing();
}

TCanvas& DefaultPrinter::Canvas() { return Next().Canvas(); }

int32_t DefaultPrinter::LogPixelsX() const { return Next().LogPixelsX(); }
int32_t DefaultPrinter::LogPixelsY() const { return Next().LogPixelsY(); }
int32_t DefaultPrinter::PhysicalWidth() const { return Next().PhysicalWidth(); }
int32_t DefaultPrinter::PhysicalHeight() const { return Next().PhysicalHeight(); }
int32_t DefaultPrinter::PhysicalOffsetX() const { return Next().PhysicalOffsetX(); }
int32_t DefaultPrinter::PhysicalOffsetY() const { return Next().PhysicalOffsetY(); }
int32_t DefaultPrinter::PageWidth() const { return Next().PageWidth(); }
int32_t DefaultPrinter::PageHeight() const { return Next().PageHeight(); }

bool DefaultPrinter::ApplySettings(const PrintSettings& settings) {
  if (Printing()) throw EPrinter("Printing in progress");
  KeepSettings(settings);
  Forget();
  return true;
}

std::string DefaultPrinter::NextOutputFile() const {
  FindOrThrow();
  // A queue job has no output file, so the result is empty.
  if (route_ == Route::Queue) return {};
  PrintSettings settings = Settings();
  settings.printerName.clear();
  // files_ gets the current settings first, so the name it reports follows the last ApplySettings.
  files_.ApplySettings(settings);
  return files_.NextOutputFile();
}

std::string DefaultPrinter::NextPrinterName() const {
  FindOrThrow();
  // On the queue route the name comes from the queue's own settings. Otherwise it is the name kept
  // here, which may be empty.
  return route_ == Route::Queue ? queue_->Settings().printerName : Settings().printerName;
}

}  // namespace platform
