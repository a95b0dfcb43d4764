/*
 * Checks the PDF printer from the outside: its page metrics, where each job's file goes and what
 * it is called, what it writes to stderr, and what the PDFs contain when read back by pdfinfo,
 * pdftotext and pdfimages. Most tests use the PdfPrinting fixture, which starts the Qt application
 * and gives each test an empty temporary folder. Each test points ZBX_PRINT_TO into that folder
 * with ScopedEnvironment. A job is BeginDoc, drawing on Canvas() with NewPage between pages, then
 * EndDoc or Abort. The tests check that EndDoc writes the file and reports its path, and that a
 * failed or aborted job leaves no file behind.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sys/mount.h>
#include <random>
#include <set>
#include <tuple>
#include <sstream>

#include "pdf_tools.h"
#include "platform/drawing/picture_impl.h"
#include "platform/printing/pdf_printer.h"
#include "platform/system/qt_application.h"

namespace platform {
namespace {

using tessel_test::CommandOutput;
using tessel_test::PdfInfo;
using tessel_test::ScopedEnvironment;

// Holds the eight metrics so that a whole printer state compares in one EXPECT_EQ; the defaulted
// == compares the fields in declaration order.
struct Values {
  int32_t ppiX, ppiY, width, height, offsetX, offsetY, pageWidth, pageHeight;
  friend bool operator==(const Values&, const Values&) = default;
};

// The brace list must follow the order of the fields in Values, since aggregate initialisation
// assigns by position.
Values ValuesOf(const TPrinter& printer) {
  return {printer.LogPixelsX(),     printer.LogPixelsY(),      printer.PhysicalWidth(),
          printer.PhysicalHeight(), printer.PhysicalOffsetX(), printer.PhysicalOffsetY(),
          printer.PageWidth(),      printer.PageHeight()};
}

TEST(PdfPrinterValues, LetterAt600PixelsPerInchWithQuarterInchMargins) {
  PdfPrinter printer;
  // Letter is 8.5 x 11 inches, which is 5100 x 6600 pixels at 600 ppi. A quarter-inch margin is
  // 150 pixels, so the page is 5100 - 2 * 150 = 4800 wide and 6600 - 2 * 150 = 6300 high.
  EXPECT_EQ(ValuesOf(printer), (Values{600, 600, 5100, 6600, 150, 150, 4800, 6300}));
  printer.SetOrientation(TPrinterOrientation::poLandscape);
  EXPECT_EQ(printer.Orientation(), TPrinterOrientation::poLandscape);
  // Landscape swaps the sheet's and the page's width and height; the offsets stay at 150.
  EXPECT_EQ(ValuesOf(printer), (Values{600, 600, 6600, 5100, 150, 150, 6300, 4800}));
}

class PdfPrinting : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    ASSERT_TRUE(folder_.isValid());
  }
  // Gives the absolute path of a name in the test's folder, the same form as the path in the
  // printer's stderr message.
  std::string Path(const std::string& name) const { return folder_.path().toStdString() + "/" + name; }
  // Hidden files are included, so a leftover temporary file would show up in the comparisons. QDir
  // sorts by name, which is why "out-2.pdf" comes before "out.pdf".
  QStringList Files() const { return QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden); }

  // One job of the given pages, each with a line of text; returns stderr.
  std::string PrintJob(PdfPrinter& printer, int pages) {
    // Stderr is captured before BeginDoc, so the caller gets exactly the line that EndDoc reports.
    testing::internal::CaptureStderr();
    printer.BeginDoc();
    for (int page = 1; page <= pages; ++page) {
      // The first page comes with BeginDoc, so NewPage is called only between pages.
      if (page > 1) printer.NewPage();
      printer.Canvas().TextOut(0, 0, "Page " + std::to_string(page));
    }
    printer.EndDoc();
    return testing::internal::GetCapturedStderr();
  }

  // QTemporaryDir deletes the folder and its contents when the fixture is destroyed.
  QTemporaryDir folder_;
};

TEST_F(PdfPrinting, JobsGoToTheNamedFileThenNumberedAndTellTheirPath) {
  // The first job takes the named file. Later jobs put -2, -3 before the extension instead of
  // overwriting it.
  ScopedEnvironment target("ZBX_PRINT_TO", Path("out.pdf").c_str());
  PdfPrinter printer;
  EXPECT_EQ(PrintJob(printer, 1), "zbx_qn: printed to " + Path("out.pdf") + "\n");
  EXPECT_EQ(PrintJob(printer, 1), "zbx_qn: printed to " + Path("out-2.pdf") + "\n");
  EXPECT_EQ(PrintJob(printer, 1), "zbx_qn: printed to " + Path("out-3.pdf") + "\n");
  // There are exactly three files, so no job replaced out.pdf.
  EXPECT_EQ(Files(), (QStringList{"out-2.pdf", "out-3.pdf", "out.pdf"}));
}

TEST_F(PdfPrinting, AChosenFileIsWrittenAsNamedAndTakesNoNumber) {
  ScopedEnvironment target("ZBX_PRINT_TO", Path("out.pdf").c_str());
  PdfPrinter printer;
  // The PDF printer rejects settings that name a printer, and its settings stay at their defaults.
  EXPECT_FALSE(printer.ApplySettings(PrintSettings{"Office", 1, false, {}}));
  EXPECT_EQ(printer.Settings(), PrintSettings{});
  EXPECT_EQ(printer.NextOutputFile(), Path("out.pdf"));

  // An output file in the settings takes the place of the ZBX_PRINT_TO target, for NextOutputFile
  // and for the next job.
  ASSERT_TRUE(printer.ApplySettings(PrintSettings{{}, 2, true, Path("chosen.pdf")}));
  EXPECT_EQ(printer.NextOutputFile(), Path("chosen.pdf"));
  EXPECT_EQ(PrintJob(printer, 1), "zbx_qn: printed to " + Path("chosen.pdf") + "\n");
  // With default settings again the job goes to out.pdf, unnumbered: chosen.pdf used no number
  // from the sequence, so out.pdf is still free.
  ASSERT_TRUE(printer.ApplySettings(PrintSettings{}));
  EXPECT_EQ(PrintJob(printer, 1), "zbx_qn: printed to " + Path("out.pdf") + "\n");
  EXPECT_EQ(Files(), (QStringList{"chosen.pdf", "out.pdf"}));
}

TEST_F(PdfPrinting, WithoutTheVariableJobsAreNumberedInTheCurrentFolder) {
  // A nullptr value unsets the variable for the scope, so file names come from the zbx_qn-N.pdf
  // sequence in the current folder.
  ScopedEnvironment target("ZBX_PRINT_TO", nullptr);
  tessel_test::ScopedCurrentFolder current(folder_.path().toStdString());
  PdfPrinter printer;
  EXPECT_EQ(PrintJob(printer, 1), "zbx_qn: printed to " + Path("zbx_qn-1.pdf") + "\n");
  EXPECT_EQ(PrintJob(printer, 1), "zbx_qn: printed to " + Path("zbx_qn-2.pdf") + "\n");

  // Fault mended: a second run numbered from 1 again and replaced the first
  // run's files. It takes the free numbers, past anything another program
  // left there, and never goes back below its own last one.
  QFile other(QString::fromStdString(Path("zbx_qn-4.pdf")));
  ASSERT_TRUE(other.open(QIODevice::WriteOnly));
  other.write("another program's file");
  other.close();
  // A new printer in the same folder stands for a second run of the program.
  PdfPrinter secondRun;
  // Files 1 and 2 already exist and 4 is taken, so the lowest free number above the existing files
  // is 3.
  EXPECT_EQ(PrintJob(secondRun, 1), "zbx_qn: printed to " + Path("zbx_qn-3.pdf") + "\n");
  ASSERT_TRUE(QFile::remove(QString::fromStdString(Path("zbx_qn-1.pdf"))));
  // Number 1 is now free, but it lies below this printer's last number, 3. Number 4 is taken, so
  // the job is written to 5.
  EXPECT_EQ(PrintJob(secondRun, 1), "zbx_qn: printed to " + Path("zbx_qn-5.pdf") + "\n");
  // The first run's file still holds its page, and the other program's file keeps its bytes.
  EXPECT_EQ(PdfInfo(Path("zbx_qn-2.pdf"))["Pages"], "1");
  ASSERT_TRUE(other.open(QIODevice::ReadOnly));
  EXPECT_EQ(other.readAll(), "another program's file");
}

// Fault mended: a job chose its number when it began and wrote the file
// only when it ended, so jobs of two processes in one folder at once took
// the same number and the last to end replaced the other. Each printer here
// is another process's, its jobs starting and ending in a random order
// among the others'.
TEST_F(PdfPrinting, JobsOfProcessesPrintingAtOnceNeverShareAFile) {
  ScopedEnvironment target("ZBX_PRINT_TO", nullptr);
  tessel_test::ScopedCurrentFolder current(folder_.path().toStdString());
  // The fixed seed makes the interleaving the same on every run, so a failure can be reproduced.
  std::mt19937 random(29);
  for (int round = 0; round < 6; ++round) {
    for (const QString& name : Files()) QFile::remove(folder_.filePath(name));
    // Successive rounds use 2, 3 and 4 printers in turn.
    const int processes = 2 + round % 3;
    std::vector<std::unique_ptr<PdfPrinter>> printers;
    std::vector<int> jobsLeft(processes, 3);
    for (int process = 0; process < processes; ++process) printers.push_back(std::make_unique<PdfPrinter>());
    std::set<std::string> texts;
    testing::internal::CaptureStderr();
    // When a printer is picked while printing, it ends its job; when it is picked idle with jobs
    // left, it begins one. The begins and ends of different printers therefore interleave, and not
    // every job need end within the steps.
    for (int steps = 0; steps < 6 * processes; ++steps) {
      const int process = static_cast<int>(random() % processes);
      PdfPrinter& printer = *printers[process];
      if (printer.Printing()) {
        // Process and job number make the text unique, so each file can be traced back to the job
        // that made it.
        const std::string text = "Process" + std::to_string(process) + "Job" + std::to_string(jobsLeft[process]);
        printer.Canvas().TextOut(0, 0, text);
        printer.EndDoc();
        texts.insert(text);
        --jobsLeft[process];
      } else if (jobsLeft[process] > 0) {
        printer.BeginDoc();
      }
    }
    // Jobs still open when the steps run out are aborted, so only jobs that ended should have
    // files.
    for (int process = 0; process < processes; ++process) printers[process]->Abort();
    testing::internal::GetCapturedStderr();
    std::set<std::string> printed;
    for (const QString& name : Files()) {
      // The first word that pdftotext reads in each file is the text of the job that wrote it.
      std::istringstream words(CommandOutput("pdftotext '" + Path(name.toStdString()) + "' -"));
      std::string word;
      words >> word;
      printed.insert(word);
    }
    // Equal sets plus equal counts mean each ended job is in exactly one file and there are no
    // extra files.
    EXPECT_EQ(printed, texts) << "round " << round;
    EXPECT_EQ(static_cast<size_t>(Files().size()), texts.size()) << "round " << round;
  }
}

// Faults mended: a disk that filled up during the job was told as "Unknown
// error"; a full temporary folder gave a broken PDF that counted as printed.
TEST_F(PdfPrinting, AFullDiskIsToldInTheSystemsWords) {
  const std::string small = Path("small");
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(small)));
  // Mounting needs privilege; where it is refused, the test is skipped and the system's reason is
  // given.
  if (::mount("tmpfs", small.c_str(), "tmpfs", 0, "size=64k") != 0) {
    GTEST_SKIP() << "no file system can be mounted here (" << std::strerror(errno) << ")";
  }
  // Its destructor detaches the 64k tmpfs even if an assertion returns early, so the mount does
  // not outlive the test.
  struct Unmount {
    std::string path;
    ~Unmount() { ::umount2(path.c_str(), MNT_DETACH); }
  } unmount{small};
  // One block left: the job starts writing, and runs out part of the way.
  std::ofstream(small + "/filler") << std::string(60 * 1024, 'x');
  // The first case puts the PDF on the small file system and temporaries in the test folder. The
  // second puts the PDF in the test folder and TMPDIR on the small one. The expected message names
  // whichever file runs out of space.
  for (const auto& [out, temporary, written] :
       {std::tuple{small + "/out.pdf", Path(""), "the PDF file " + small + "/out.pdf"},
        {Path("out.pdf"), small, "the print job's temporary file in " + small}}) {
    ScopedEnvironment target("ZBX_PRINT_TO", out.c_str());
    ScopedEnvironment temporaryFolder("TMPDIR", temporary.c_str());
    PdfPrinter printer;
    printer.BeginDoc();
    for (int line = 0; line < 60; ++line) printer.Canvas().TextOut(0, line * 100, "Line " + std::to_string(line));
    try {
      printer.EndDoc();
      ADD_FAILURE() << "the job was written";
    } catch (const EPrinter& error) {
      // The message ends with the system's text for ENOSPC, not a generic one.
      EXPECT_EQ(std::string(error.what()), "Cannot write " + written + ": No space left on device");
    }
    // The failed job leaves no partial PDF at the target and no temporary on the small file
    // system; only the filler remains.
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(out)));
    EXPECT_EQ(QDir(QString::fromStdString(small)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"filler"});
  }
}

TEST_F(PdfPrinting, PagesAndPaperAsPdfinfoReadsThem) {
  ScopedEnvironment target("ZBX_PRINT_TO", Path("r.pdf").c_str());
  PdfPrinter printer;
  PrintJob(printer, 3);
  // An orientation set between jobs applies to the next job, which goes to r-2.pdf.
  printer.SetOrientation(TPrinterOrientation::poLandscape);
  PrintJob(printer, 1);

  auto portrait = PdfInfo(Path("r.pdf"));
  EXPECT_EQ(portrait["Pages"], "3");
  // pdfinfo gives sizes in points, 72 per inch: 8.5 x 11 inches is 612 x 792, and landscape swaps
  // the two.
  EXPECT_EQ(portrait["Page size"], "612 x 792 pts (letter)");
  auto landscape = PdfInfo(Path("r-2.pdf"));
  EXPECT_EQ(landscape["Pages"], "1");
  EXPECT_EQ(landscape["Page size"], "792 x 612 pts (letter)");
}

TEST_F(PdfPrinting, DrawingStartsAtTheCornerOfThePrintableArea) {
  ScopedEnvironment target("ZBX_PRINT_TO", Path("corner.pdf").c_str());
  PdfPrinter printer;
  printer.BeginDoc();
  printer.Canvas().Brush.Style = TBrushStyle::bsClear;
  printer.Canvas().TextOut(0, 0, "Corner");
  // At 600 ppi, 600 and 1200 pixels are one and two inches into the printable area.
  printer.Canvas().TextOut(600, 1200, "Inch");
  printer.EndDoc();
  // Device pixel (x, y) is (150 + x, 150 + y) on the sheet: 18 + x * 0.12 pt.
  const std::string words = CommandOutput("pdftotext -bbox '" + Path("corner.pdf") + "' - 2>/dev/null");
  double xMin = 0, yMin = 0;
  // The first "<word" element in pdftotext's -bbox output gives the top-left corner of "Corner";
  // both numbers must parse.
  ASSERT_EQ(std::sscanf(words.substr(words.find("<word xMin=")).c_str(),
                        "<word xMin=\"%lf\" yMin=\"%lf\"", &xMin, &yMin), 2) << words;
  EXPECT_NEAR(xMin, 18.0, 1.0);
  EXPECT_NEAR(yMin, 18.0, 1.0);
  const std::string second = words.substr(words.rfind("<word xMin="));
  ASSERT_EQ(std::sscanf(second.c_str(), "<word xMin=\"%lf\" yMin=\"%lf\"", &xMin, &yMin), 2);
  // Traced: 18 + 600 * 0.12 = 90 and 18 + 1200 * 0.12 = 162 points, each within one point.
  EXPECT_NEAR(xMin, 90.0, 1.0);
  EXPECT_NEAR(yMin, 162.0, 1.0);
  EXPECT_NE(words.find(">Corner<"), std::string::npos);
}

TEST_F(PdfPrinting, ATextPageStaysSmallAndPicturesKeepTheirOwnSize) {
  ScopedEnvironment target("ZBX_PRINT_TO", Path("text.pdf").c_str());
  PdfPrinter printer;
  printer.BeginDoc();
  for (int line = 0; line < 60; ++line) {
    printer.Canvas().TextOut(0, line * 100, "Line " + std::to_string(line) + " of a report page, 0123456789");
  }
  QImage chart(40, 30, QImage::Format_RGB32);
  chart.fill(Qt::blue);
  // A 40 x 30 image is stretched over 4000 x 3000 device pixels.
  printer.Canvas().StretchDIBits(100, 100, 4000, 3000, PictureFromImage(chart));
  printer.EndDoc();
  // A size under 20 KiB shows that the text lines stay text and the picture is not stored at its
  // drawn size.
  EXPECT_LT(QFileInfo(QString::fromStdString(Path("text.pdf"))).size(), 20 * 1024);
  const std::string images = CommandOutput("pdfimages -list '" + Path("text.pdf") + "' 2>/dev/null");
  // pdfimages -list shows the embedded image with 40 x 30 pixels, its own size.
  EXPECT_NE(images.find("   40    30 "), std::string::npos) << images;
}

TEST_F(PdfPrinting, AnAbortedJobLeavesNothingBehind) {
  ScopedEnvironment target("ZBX_PRINT_TO", Path("a.pdf").c_str());
  PdfPrinter printer;
  testing::internal::CaptureStderr();
  printer.BeginDoc();
  printer.Canvas().TextOut(0, 0, "half");
  printer.NewPage();
  // Aborting after NewPage, in the middle of a job, must write nothing to stderr and leave no file
  // of any kind.
  printer.Abort();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_FALSE(printer.Printing());
  EXPECT_TRUE(Files().isEmpty()) << Files().join(",").toStdString();
  // The aborted job used no number.
  EXPECT_EQ(PrintJob(printer, 1), "zbx_qn: printed to " + Path("a.pdf") + "\n");
}

// The target's folder does not exist, so the job fails at BeginDoc instead of at EndDoc.
TEST_F(PdfPrinting, AJobThatCannotStartRaisesEPrinter) {
  PdfPrinter printer;
  const std::string unwritable = Path("no-such-folder/x.pdf");
  {
    ScopedEnvironment target("ZBX_PRINT_TO", unwritable.c_str());
    try {
      printer.BeginDoc();
      FAIL() << "BeginDoc succeeded";
    } catch (const EPrinter& error) {
      // rfind with position 0 tests only the prefix; the system's wording after the colon is left
      // open.
      EXPECT_EQ(std::string(error.what()).rfind("Cannot write the PDF file " + unwritable + ": ", 0), 0u)
          << error.what();
    }
    // The failed BeginDoc leaves the printer idle, so the same printer can print the next job.
    EXPECT_FALSE(printer.Printing());
  }
  ScopedEnvironment target("ZBX_PRINT_TO", Path("ok.pdf").c_str());
  EXPECT_EQ(PrintJob(printer, 1), "zbx_qn: printed to " + Path("ok.pdf") + "\n");
}

// Fault mended: root replaced a read-only PDF file that a print job was
// sent to; the job is refused as a read-only template is.
TEST_F(PdfPrinting, AReadOnlyTargetIsKeptAndTheJobRefused) {
  const std::string kept = Path("kept.pdf");
  {
    QFile file(QString::fromStdString(kept));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not yet printed");
  }
  // The file gets read permission only, for owner, group and others.
  ASSERT_TRUE(QFile::setPermissions(QString::fromStdString(kept),
                                    QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
  ScopedEnvironment target("ZBX_PRINT_TO", kept.c_str());
  PdfPrinter printer;
  try {
    printer.BeginDoc();
    FAIL() << "BeginDoc succeeded";
  } catch (const EPrinter& error) {
    // The refusal comes from BeginDoc, before anything is drawn.
    EXPECT_EQ(std::string(error.what()).rfind("Cannot write the PDF file " + kept + ": ", 0), 0u) << error.what();
  }
  EXPECT_FALSE(printer.Printing());
  QFile file(QString::fromStdString(kept));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll().toStdString(), "not yet printed");
  // The file is unchanged, and no numbered or temporary file appeared beside it.
  EXPECT_EQ(Files(), QStringList{"kept.pdf"});
}

TEST_F(PdfPrinting, OneJobAtATimeAndOrientationChangesWaitForTheNextJob) {
  ScopedEnvironment target("ZBX_PRINT_TO", Path("j.pdf").c_str());
  PdfPrinter printer;
  // NewPage outside a job throws; EndDoc and Abort outside a job are allowed and do nothing.
  EXPECT_THROW(printer.NewPage(), EPrinter);
  printer.EndDoc();  // nothing to end: no effect
  printer.Abort();

  printer.BeginDoc();
  EXPECT_THROW(printer.BeginDoc(), EPrinter);
  printer.SetOrientation(TPrinterOrientation::poLandscape);
  // An orientation change during a job leaves the metrics at portrait: the page width stays 4800.
  EXPECT_EQ(printer.PageWidth(), 4800);
  testing::internal::CaptureStderr();
  printer.EndDoc();
  testing::internal::GetCapturedStderr();
  // After EndDoc the pending landscape takes effect, giving 6300, but the job already written is
  // portrait.
  EXPECT_EQ(printer.PageWidth(), 6300);
  EXPECT_EQ(PdfInfo(Path("j.pdf"))["Page size"], "612 x 792 pts (letter)");
}

TEST_F(PdfPrinting, TheCanvasIsOneObjectWhoseStateOutlivesJobs) {
  ScopedEnvironment target("ZBX_PRINT_TO", Path("c.pdf").c_str());
  PdfPrinter printer;
  // The pointer is kept to show that Canvas() returns the same object before, during and after a
  // job.
  TCanvas* canvas = &printer.Canvas();
  canvas->Font.Size = 20;
  canvas->Rectangle(0, 0, 10, 10);  // outside a job: draws nothing
  printer.BeginDoc();
  EXPECT_EQ(&printer.Canvas(), canvas);
  // A font size set before the job carries into it.
  EXPECT_EQ(printer.Canvas().Font.Size, 20);
  testing::internal::CaptureStderr();
  printer.EndDoc();
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(&printer.Canvas(), canvas);
}

}  // namespace
}  // namespace platform
