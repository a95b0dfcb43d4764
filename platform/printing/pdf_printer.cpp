#include "platform/printing/pdf_printer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "platform/ini/file_replacement.h"
#include "platform/printing/pdf_job_file.h"
#include "platform/system/qt_application.h"

namespace platform {
namespace {

constexpr int32_t kPixelsPerInch = 600;
constexpr double kMarginInches = 0.25;

QPageLayout LetterLayout(TPrinterOrientation orientation) {
  return QPageLayout(QPageSize(QPageSize::Letter),
                     orientation == TPrinterOrientation::poLandscape ? QPageLayout::Landscape
                                                                     : QPageLayout::Portrait,
                     QMarginsF(kMarginInches, kMarginInches, kMarginInches, kMarginInches),
                     QPageLayout::Inch);
}

std::string PrintTarget() {
  const char* value = std::getenv("ZBX_PRINT_TO");
  return value != nullptr ? std::string(value) : std::string();
}

// The drawn job into the file that takes the target's name on commit.
bool CopyFile(const std::string& fromPath, QSaveFile& to) {
  QFile from(QString::fromStdString(fromPath));
  if (!from.open(QIODevice::ReadOnly)) return false;
  while (!from.atEnd()) {
    const QByteArray chunk = from.read(1 << 20);
    if (chunk.isEmpty()) return false;
    // A short write carries no reason; the write of the rest fails with it
    // ("No space left on device").
    for (qint64 done = 0; done < chunk.size();) {
      const qint64 wrote = to.write(chunk.constData() + done, chunk.size() - done);
      if (wrote <= 0) return false;
      done += wrote;
    }
  }
  // Flushed here, while the reason of a failed write (a full disk) is still
  // the device's to tell: the commit closes first, and a closed device says
  // only "Unknown error". A short flush has no reason either; flushing the
  // rest fails with it.
  return to.flush() || to.flush();
}

bool HasGuiApplication() {
  return EnsureApplication() ||
         qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

}  // namespace

struct PdfPrinter::Job {
  std::string printTo;
  std::string path;
  bool numbered = true;
  bool claimed = false;
  TPrinterOrientation orientation = TPrinterOrientation::poPortrait;
  QSaveFile file;
  std::optional<PdfJobFile> drawing;

  explicit Job(const std::string& filePath) : path(filePath), file(QString::fromStdString(filePath)) {}
  void Unclaim() const {
    if (claimed) QFile::remove(QString::fromStdString(path));
  }
};

// Gives a claimed name back unless the job kept it.
class PdfPrinter::JobGuard {
 public:
  explicit JobGuard(const Job& job) : job_(&job) {}
  ~JobGuard() {
    if (job_ != nullptr) job_->Unclaim();
  }
  JobGuard(const JobGuard&) = delete;
  JobGuard& operator=(const JobGuard&) = delete;
  void Keep() { job_ = nullptr; }

 private:
  const Job* job_;
};

PdfPrinter::PdfPrinter()
    : portrait_(DeviceValuesOf(LetterLayout(TPrinterOrientation::poPortrait), kPixelsPerInch)),
      landscape_(DeviceValuesOf(LetterLayout(TPrinterOrientation::poLandscape), kPixelsPerInch)) {}

PdfPrinter::~PdfPrinter() { Abort(); }

void PdfPrinter::SetOrientation(TPrinterOrientation orientation) { orientation_ = orientation; }
TPrinterOrientation PdfPrinter::Orientation() const { return orientation_; }
void PdfPrinter::SetTitle(const std::string& ansiTitle) { title_ = ansiTitle; }

void PdfPrinter::BeginDoc() {
  if (job_) throw EPrinter("Printing in progress");
  if (!HasGuiApplication()) throw EPrinter("Printing needs a Qt GUI application object.");

  const std::string printTo = PrintTarget();
  const bool numbered = Settings().outputFile.empty();
  auto job = std::make_unique<Job>(numbered ? names_.ClaimNextPath(printTo) : NextOutputFile());
  job->printTo = printTo;
  job->numbered = numbered;
  job->claimed = numbered && printTo.empty();
  // The claimed name goes again with a job that fails before it is written.
  JobGuard unclaim(*job);
  job->orientation = orientation_;
  // QSaveFile asks only whether this user may write the file, which root
  // always may: a read-only PDF would be replaced.
  if (!MayReplaceFile(job->path)) {
    throw EPrinter("Cannot write the PDF file " + job->path + ": it is read-only or no file.");
  }
  if (!job->file.open(QIODevice::WriteOnly)) {
    throw EPrinter("Cannot write the PDF file " + job->path + ": " +
                   job->file.errorString().toStdString());
  }
  job->drawing.emplace(LetterLayout(orientation_), kPixelsPerInch,
                       PdfJobLook{Settings().grayscale, title_});
  unclaim.Keep();
  job_ = std::move(job);
  canvas_.SetTarget(&job_->drawing->Canvas());
}

void PdfPrinter::NewPage() {
  if (!job_) throw EPrinter("Printer is not currently printing");
  job_->drawing->NewPage();
}

void PdfPrinter::EndDoc() {
  if (!job_) return;
  canvas_.SetTarget(nullptr);
  const std::unique_ptr<Job> job = std::move(job_);
  JobGuard unclaim(*job);
  if (!CopyFile(job->drawing->Finish(), job->file) || !job->file.commit()) {
    throw EPrinter("Cannot write the PDF file " + job->path + ": " +
                   job->file.errorString().toStdString());
  }
  unclaim.Keep();
  if (job->numbered) names_.CountJob(job->printTo, job->path);
  std::fprintf(stderr, "zbx_qn: printed to %s\n", job->path.c_str());
  std::fflush(stderr);
}

void PdfPrinter::Abort() {
  if (!job_) return;
  canvas_.SetTarget(nullptr);
  const std::unique_ptr<Job> job = std::move(job_);
  job->drawing.reset();
  // Without a commit the temporary file is removed and nothing appears.
  job->file.cancelWriting();
  job->Unclaim();
}

std::string PdfPrinter::JobFile() const { return job_ ? job_->path : std::string(); }

bool PdfPrinter::ApplySettings(const PrintSettings& settings) {
  if (!settings.printerName.empty()) return false;
  KeepSettings(settings);
  return true;
}

// A file the print dialog chose is written as it is named, past any
// ZBX_PRINT_TO.
std::string PdfPrinter::NextOutputFile() const {
  const std::string& chosenFile = Settings().outputFile;
  if (chosenFile.empty()) return names_.NextPath(PrintTarget());
  return QFileInfo(QString::fromStdString(chosenFile)).absoluteFilePath().toStdString();
}

bool PdfPrinter::Printing() const { return job_ != nullptr; }
TCanvas& PdfPrinter::Canvas() { return canvas_; }

const DeviceValues& PdfPrinter::Values() const {
  const TPrinterOrientation orientation = job_ ? job_->orientation : orientation_;
  return orientation == TPrinterOrientation::poLandscape ? landscape_ : portrait_;
}

int32_t PdfPrinter::LogPixelsX() const { return Values().pixelsPerInchX; }
int32_t PdfPrinter::LogPixelsY() const { return Values().pixelsPerInchY; }
int32_t PdfPrinter::PhysicalWidth() const { return Values().physicalWidth; }
int32_t PdfPrinter::PhysicalHeight() const { return Values().physicalHeight; }
int32_t PdfPrinter::PhysicalOffsetX() const { return Values().offsetX; }
int32_t PdfPrinter::PhysicalOffsetY() const { return Values().offsetY; }
int32_t PdfPrinter::PageWidth() const { return Values().pageWidth; }
int32_t PdfPrinter::PageHeight() const { return Values().pageHeight; }

}  // namespace platform
