#pragma once
// The process's printer. Where a job goes is found anew for every job, so
// that a scheduler back after an outage, a default printer changed while the
// host runs and each queue's own paper count from the next job on:
// - ZBX_PRINT_TO set, or a file chosen in the print dialog: a PDF file;
// - otherwise the printer chosen in the dialog or the user's default printer
//   through CUPS, drawn on that printer's default paper;
// - where this computer has no printing set up at all, a PDF (zbx_qn-N.pdf
//   in the current folder), and a message names it;
// - anything else that keeps a job from a printer (a default printer that
//   does not exist, a scheduler that cannot be reached or does not answer)
//   is a printer error when the job starts.
// Between jobs the device values are those of the printer the next job
// goes to.
#include <memory>
#include <string>

#include "platform/printing/pdf_printer.h"
#include "platform/printing/printer.h"

namespace platform {

class SystemPrinter;

class DefaultPrinter : public TPrinter {
 public:
  DefaultPrinter();
  ~DefaultPrinter() override;
  DefaultPrinter(const DefaultPrinter&) = delete;
  DefaultPrinter& operator=(const DefaultPrinter&) = delete;

  void SetOrientation(TPrinterOrientation orientation) override;
  TPrinterOrientation Orientation() const override;
  void SetTitle(const std::string& ansiTitle) override;
  void BeginDoc() override;
  void NewPage() override;
  void EndDoc() override;
  void Abort() override;
  bool Printing() const override;
  TCanvas& Canvas() override;
  int32_t LogPixelsX() const override;
  int32_t LogPixelsY() const override;
  int32_t PhysicalWidth() const override;
  int32_t PhysicalHeight() const override;
  int32_t PhysicalOffsetX() const override;
  int32_t PhysicalOffsetY() const override;
  int32_t PageWidth() const override;
  int32_t PageHeight() const override;
  // Any printer or file; an empty printer name is the default printer.
  bool ApplySettings(const PrintSettings& settings) override;
  // These find where the next job goes, and throw EPrinter when it can
  // reach no printer.
  std::string NextOutputFile() const override;
  std::string NextPrinterName() const override;

 private:
  enum class Route { Queue, File, NoPrinting };
  // Where the next job goes, or why it can go nowhere, found once for it and
  // forgotten when it ends or fails to start.
  void Find() const;
  // Find, and the failure thrown and forgotten: the next call looks again.
  void FindOrThrow() const;
  TPrinter& Next() const;
  void Forget();

  TPrinterOrientation orientation_ = TPrinterOrientation::poPortrait;
  std::string title_;
  // Kept for the whole process: it numbers the files of its jobs.
  mutable PdfPrinter files_;
  mutable std::unique_ptr<SystemPrinter> queue_;
  mutable bool found_ = false;
  mutable Route route_ = Route::File;
  mutable std::string failure_;
};

}  // namespace platform
