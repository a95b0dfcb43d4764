#include "platform/printing/pdf_job_file.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QString>
#include <QTemporaryDir>
#include <optional>

#include "platform/drawing/qpainter_canvas.h"
#include "platform/printing/printer.h"
#include "platform/text/win1252.h"

namespace platform {
namespace {

// Qt's PDF writer drops the writes that fail (a full disk, a file size
// limit) without a word, so the file is checked for the trailer it writes
// last and for its cross-reference table where that trailer says it is.
bool WrittenWhole(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.size() < 32) return false;
  file.seek(file.size() - 32);
  const QByteArray tail = file.read(32);
  const qsizetype start = tail.lastIndexOf("startxref\n");
  if (!tail.endsWith("%%EOF\n") || start < 0) return false;
  bool number = false;
  const qint64 table = tail.mid(start + 10, tail.size() - start - 10 - 6).trimmed().toLongLong(&number);
  return number && file.seek(table) && file.read(4) == "xref";
}

// The system's reason for the writes that failed: writing on where they
// stopped fails again, now with it. Empty when writing works.
std::string WriteFailure(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::Append)) return file.errorString().toStdString();
  const QByteArray more(64 * 1024, ' ');
  if (file.write(more) == more.size() && file.flush()) return {};
  return file.errorString().toStdString();
}

EPrinter Unwritten(const QTemporaryDir& folder, const std::string& reason) {
  return EPrinter("Cannot write the print job's temporary file in " + QFileInfo(folder.path()).path().toStdString() +
                  ": " + reason);
}

}  // namespace

// Members in the order they must come up; they go down in reverse.
struct PdfJobFile::Parts {
  QTemporaryDir folder;
  QString path;
  QPrinter printer{QPrinter::HighResolution};
  QPainter painter;
  std::optional<QPainterCanvas> canvas;
  ~Parts() {
    canvas.reset();
    if (painter.isActive()) painter.end();
  }
};

PdfJobFile::PdfJobFile(const QPageLayout& layout, int32_t pixelsPerInch, const PdfJobLook& look)
    : parts_(std::make_unique<Parts>()) {
  if (!parts_->folder.isValid()) {
    throw EPrinter("Cannot make a temporary folder for the print job: " +
                   parts_->folder.errorString().toStdString());
  }
  parts_->path = parts_->folder.filePath(QStringLiteral("job.pdf"));
  QPrinter& printer = parts_->printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(parts_->path);
  printer.setResolution(pixelsPerInch);
  printer.setFullPage(false);
  printer.setPageLayout(layout);
  // Qt's PDF engine greys every colour and picture it writes.
  printer.setColorMode(look.grayscale ? QPrinter::GrayScale : QPrinter::Color);
  printer.setDocName(QString::fromStdString(Win1252ToUtf8(look.ansiTitle)));
  printer.setCreator(QStringLiteral("zbx_qn"));
  if (!parts_->painter.begin(&printer)) {
    throw EPrinter("Cannot start the print job's PDF file " + parts_->path.toStdString() + ".");
  }
  parts_->canvas.emplace(parts_->painter, pixelsPerInch);
}

PdfJobFile::~PdfJobFile() = default;

TCanvas& PdfJobFile::Canvas() { return *parts_->canvas; }

void PdfJobFile::NewPage() {
  if (parts_->printer.newPage()) return;
  const std::string reason = WriteFailure(parts_->path);
  throw reason.empty() ? EPrinter("The print job cannot start a new page.") : Unwritten(parts_->folder, reason);
}

std::string PdfJobFile::Finish() {
  parts_->canvas.reset();
  if (parts_->painter.isActive() && !parts_->painter.end()) {
    throw EPrinter("Cannot complete the print job's PDF file " + parts_->path.toStdString() + ".");
  }
  if (!WrittenWhole(parts_->path)) {
    const std::string reason = WriteFailure(parts_->path);
    throw Unwritten(parts_->folder, reason.empty() ? "the file is incomplete" : reason);
  }
  return parts_->path.toStdString();
}

}  // namespace platform
