#include "platform/printing/printer.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "platform/printing/default_printer.h"

namespace platform {
namespace {

TPrinter* installedPrinter = nullptr;

// Made once and kept to the end of the process on purpose: destroying it
// after main returns would run Qt code after the application object is gone.
TPrinter* processPrinter = nullptr;

}  // namespace

bool TPrinter::ApplySettings(const PrintSettings& settings) {
  KeepSettings(settings);
  return true;
}

void TPrinter::KeepSettings(const PrintSettings& settings) {
  settings_ = settings;
  settings_.copies = std::clamp(settings.copies, 1, kMaxCopies);
}

TPrinter& Printer() {
  if (installedPrinter != nullptr) return *installedPrinter;
  if (processPrinter == nullptr) processPrinter = new DefaultPrinter();
  return *processPrinter;
}

TPrinter* SetPrinter(TPrinter* printer) {
  TPrinter* before = installedPrinter;
  installedPrinter = printer;
  return before;
}

PrintJob::PrintJob(TPrinter& printer) : printer_(printer), uncaught_(std::uncaught_exceptions()) {
  printer_.BeginDoc();
}

PrintJob::~PrintJob() {
  if (!open_) return;
  try {
    if (std::uncaught_exceptions() > uncaught_) {
      printer_.Abort();
    } else {
      printer_.EndDoc();
    }
  } catch (const std::exception& error) {
    // A destructor cannot pass the failure on; End() does.
    std::fprintf(stderr, "Tessel: %s\n", error.what());
  } catch (...) {
    std::fprintf(stderr, "Tessel: The print job could not be ended.\n");
  }
}

void PrintJob::End() {
  if (!open_) return;
  open_ = false;
  printer_.EndDoc();
}

}  // namespace platform
