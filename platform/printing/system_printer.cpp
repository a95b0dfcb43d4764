/*
 * Sends jobs to one CUPS queue. A QPrinter holds the queue's name, paper and resolution; each job
 * is drawn as a PDF into a temporary file through PdfJobFile, and EndDoc hands that file to the
 * queue by name with SubmitPdfToCups. BeginDoc puts the stored orientation on the QPrinter before
 * the drawing starts, and the forwarding canvas points at the drawing only while a job is open.
 * Settings naming an output file are refused, and a different printer name moves this object to
 * that queue and its default paper. Device values are worked out afresh from the QPrinter's layout
 * and resolution on every query.
 */
#include "platform/printing/system_printer.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QString>
#include <optional>

#include "platform/printing/cups_queue.h"
#include "platform/printing/pdf_job_file.h"
#include "platform/text/win1252.h"

namespace platform {
namespace {

QPageLayout::Orientation ToQt(TPrinterOrientation orientation) {
  return orientation == TPrinterOrientation::poLandscape ? QPageLayout::Landscape
                                                         : QPageLayout::Portrait;
}

}  // namespace

// The job is drawn as a PDF and handed to the queue through the CUPS
// library, whose answer says whether the queue took it: Qt's own CUPS
// printing throws that answer away.
struct SystemPrinter::Job {
  std::optional<PdfJobFile> drawing;
};

SystemPrinter::SystemPrinter(const QPrinterInfo& printer)
    : printer_(std::make_unique<QPrinter>(printer, QPrinter::HighResolution)) {
  printer_->setFullPage(false);
  // A QPrinter made for a printer keeps Qt's own A4 page until told
  // otherwise; the paper is the printer's, with its printable margins.
  const QPageSize paper = printer.defaultPageSize();
  // When the queue reports no valid default paper, the page the QPrinter already has stays in use.
  if (paper.isValid()) printer_->setPageSize(paper);
  PrintSettings settings;
  settings.printerName = printer_->printerName().toStdString();
  // The queue's own name is recorded, so Settings and NextPrinterName name this printer before any
  // ApplySettings call.
  KeepSettings(settings);
}

bool SystemPrinter::ApplySettings(const PrintSettings& settings) {
  // A file target belongs to the PDF backend: returning false leaves the settings untouched, and
  // the caller puts a file printer in place instead.
  if (!settings.outputFile.empty()) return false;
  if (job_) throw EPrinter("Printing in progress");
  PrintSettings kept = settings;
  // An empty name keeps the current queue, with no lookup.
  if (kept.printerName.empty()) kept.printerName = printer_->printerName().toStdString();
  if (kept.printerName != printer_->printerName().toStdString()) {
    const QPrinterInfo other = QPrinterInfo::printerInfo(QString::fromStdString(kept.printerName));
    if (other.isNull()) throw EPrinter("The printer " + kept.printerName + " does not exist.");
    printer_->setPrinterName(other.printerName());
    // Paper changes only when the new queue reports a valid default; otherwise the previous
    // queue's paper carries over.
    if (other.defaultPageSize().isValid()) printer_->setPageSize(other.defaultPageSize());
  }
  KeepSettings(kept);
  return true;
}

std::unique_ptr<SystemPrinter> SystemPrinter::ForQueue(const std::string& queueName, double paperWidthMm,
                                                       double paperLengthMm) {
  const QPrinterInfo named = QPrinterInfo::printerInfo(QString::fromStdString(queueName));
  if (named.isNull()) throw EPrinter("The printer " + queueName + " does not exist.");
  auto printer = std::make_unique<SystemPrinter>(named);
  // The millimetre size is used only when the queue has no valid default and both sizes are
  // positive; FuzzyMatch lets Qt snap a size close to a standard one onto it.
  if (!named.defaultPageSize().isValid() && paperWidthMm > 0 && paperLengthMm > 0) {
    printer->printer_->setPageSize(QPageSize(QSizeF(paperWidthMm, paperLengthMm), QPageSize::Millimeter,
                                             QString(), QPageSize::FuzzyMatch));
  }
  return printer;
}

SystemPrinter::~SystemPrinter() { Abort(); }

void SystemPrinter::SetOrientation(TPrinterOrientation orientation) { orientation_ = orientation; }
TPrinterOrientation SystemPrinter::Orientation() const { return orientation_; }

void SystemPrinter::SetTitle(const std::string& ansiTitle) { title_ = ansiTitle; }

void SystemPrinter::BeginDoc() {
  if (job_) throw EPrinter("Printing in progress");
  // Set before the layout is read, so the drawing gets this orientation and Values reads it from
  // the QPrinter during the job.
  printer_->setPageOrientation(ToQt(orientation_));
  auto job = std::make_unique<Job>();
  job->drawing.emplace(printer_->pageLayout(), printer_->resolution(),
                       PdfJobLook{Settings().grayscale, title_});
  job_ = std::move(job);
  canvas_.SetTarget(&job_->drawing->Canvas());
}

void SystemPrinter::NewPage() {
  if (!job_) throw EPrinter("Printer is not currently printing");
  job_->drawing->NewPage();
}

void SystemPrinter::EndDoc() {
  if (!job_) return;
  canvas_.SetTarget(nullptr);
  // Moved out first, so job_ is empty even when Finish or the submit throws; the drawing and its
  // temporary folder go when this function returns.
  const std::unique_ptr<Job> job = std::move(job_);
  SubmitPdfToCups(printer_->printerName().toStdString(), job->drawing->Finish(),
                  Win1252ToUtf8(title_));
}

void SystemPrinter::Abort() {
  if (!job_) return;
  canvas_.SetTarget(nullptr);
  // The drawing is dropped without a submit, so nothing reaches the queue.
  job_.reset();
}

bool SystemPrinter::Printing() const { return job_ != nullptr; }
TCanvas& SystemPrinter::Canvas() { return canvas_; }

// While a job runs the printer holds the job's orientation; otherwise the
// values are those the next job will have.
DeviceValues SystemPrinter::Values() const {
  QPageLayout layout = printer_->pageLayout();
  // Between jobs a SetOrientation made since the last job shows in the values at once.
  if (!job_) layout.setOrientation(ToQt(orientation_));
  return DeviceValuesOf(layout, printer_->resolution());
}

int32_t SystemPrinter::LogPixelsX() const { return Values().pixelsPerInchX; }
int32_t SystemPrinter::LogPixelsY() const { return Values().pixelsPerInchY; }
int32_t SystemPrinter::PhysicalWidth() const { return Values().physicalWidth; }
int32_t SystemPrinter::PhysicalHeight() const { return Values().physicalHeight; }
int32_t SystemPrinter::PhysicalOffsetX() const { return Values().offsetX; }
int32_t SystemPrinter::PhysicalOffsetY() const { return Values().offsetY; }
int32_t SystemPrinter::PageWidth() const { return Values().pageWidth; }
int32_t SystemPrinter::PageHeight() const { return Values().pageHeight; }

}  // namespace platform
