// Printing through a real CUPS scheduler, the test's own: what the queue
// receives, a queue that refuses jobs, a paused queue, and the real print
// dialog with a CUPS printer in it.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <chrono>
#include <tuple>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/printing/cups_queue.h"
#include "platform/printing/pdf_printer.h"
#include "platform/printing/printer.h"
#include "platform/printing/system_printer.h"
#include "platform/system/qt_application.h"
#include "tests/printing/private_scheduler.h"
#include "engine/left_out_content.h"
#include "tests/report_calls/report_calls_fixture.h"

namespace engine {
namespace {

using tessel_test::CommandOutput;
using tessel_test::PdfInfo;

constexpr const char* kQueue = "tessel";

// One scheduler for all the tests of a process.
class CupsPrinting : public ReportCalls {
 protected:
  static void SetUpTestSuite() {
    if (tessel_test::PrivateScheduler::Installed()) scheduler_ = new tessel_test::PrivateScheduler(kQueue);
  }
  static void TearDownTestSuite() {
    delete scheduler_;
    scheduler_ = nullptr;
  }

  void SetUp() override {
    ReportCalls::SetUp();
    if (scheduler_ == nullptr) {
      GTEST_SKIP() << "cupsd is not installed (scripts/install-deps.sh test installs it)";
    }
    ASSERT_TRUE(scheduler_->Running()) << scheduler_->Why();
    ForgetPrinted();
    platform::EnsureApplication();
    platform::FollowCupsServer();
    systemPrinter_.emplace(QPrinterInfo::defaultPrinter());
    platform::SetPrinter(&*systemPrinter_);
  }
  void TearDown() override {
    platform::SetPrintDialogDriver(nullptr);
    ReportCalls::TearDown();
    if (scheduler_ != nullptr) {
      scheduler_->Admin(std::string("cupsaccept ") + kQueue);
      scheduler_->Admin(std::string("cupsenable ") + kQueue);
      scheduler_->Admin(std::string("cancel -a ") + kQueue);
    }
  }

  // The pages inside a thick red report frame, small enough for Letter and
  // A4 paper alike: the queue's paper is the machine's default.
  void Load() {
    std::string framed(kPagesTemplate);
    framed.replace(framed.find("[RR0]\n"), 6,
                   "[RR0]\nBORDERCOLOR=255\nBORDERTHICKNESS=120\nPLACELEFT=0.25\nREPORTWIDTH=7.8\n");
    LoadPages(framed);
  }

  // The first amount on each page of a printed file.
  static std::vector<std::string> FirstAmounts(const std::string& path) {
    std::vector<std::string> firsts;
    const int pages = std::stoi(PdfInfo(path)["Pages"]);
    for (int page = 1; page <= pages; ++page) {
      std::istringstream words(PdfPageText(path, page));
      std::string word;
      while (words >> word && word == "Amounts") {
      }
      firsts.push_back(word);
    }
    return firsts;
  }

  // Pixels of the file's first page whose red, green and blue differ.
  static int ColouredPixels(const std::string& path) {
    const std::string image = CommandOutput("pdftoppm -r 20 -f 1 -l 1 '" + path + "' 2>/dev/null");
    std::istringstream header(image);
    std::string magic;
    int width = 0, height = 0, depth = 0;
    header >> magic >> width >> height >> depth;
    const size_t bytes = static_cast<size_t>(width) * height * 3;
    if (magic != "P6" || image.size() < bytes) return -1;
    const std::string pixels = image.substr(image.size() - bytes);
    int coloured = 0;
    for (size_t i = 0; i < bytes; i += 3) {
      if (pixels[i] != pixels[i + 1] || pixels[i + 1] != pixels[i + 2]) ++coloured;
    }
    return coloured;
  }

  std::string Printed() {
    const std::string path = scheduler_->WaitForPrintedFile();
    EXPECT_FALSE(path.empty()) << "nothing printed: " << scheduler_->Admin("lpstat -o") << scheduler_->Log();
    return path;
  }
  static void ForgetPrinted() { std::filesystem::remove(scheduler_->PrintedFile()); }

  static tessel_test::PrivateScheduler* scheduler_;
  std::optional<platform::SystemPrinter> systemPrinter_;
};

tessel_test::PrivateScheduler* CupsPrinting::scheduler_ = nullptr;

// Fault mended: a queue that refused every job was reported as success by
// every print call; nothing printed, no message, later calls went on.
TEST_F(CupsPrinting, AQueueThatRefusesJobsIsAPrinterErrorAndAPausedOneHoldsTheJob) {
  Load();
  EXPECT_EQ(zBxPrintReport(), 0);
  EXPECT_TRUE(Messages().empty());
  const std::string printed = Printed();
  ASSERT_FALSE(printed.empty());
  EXPECT_EQ(FirstAmounts(printed), (std::vector<std::string>{"1", "11", "21"}));
  EXPECT_GT(ColouredPixels(printed), 0);
  ForgetPrinted();

  scheduler_->Admin(std::string("cupsreject ") + kQueue);
  const std::string refused = "Tessel: The printer tessel did not take the job: Destination \"tessel\" "
                              "is not accepting jobs.";
  EXPECT_EQ(zBxPrintReport(), 0);
  EXPECT_EQ(Messages(), Texts{refused});
  EXPECT_TRUE(ErrorFlag());
  zBxPrintReport();  // stopped by the error flag
  EXPECT_EQ(Messages().size(), 1u);
  messages_.Clear();

  Load();
  EXPECT_EQ(zBxPrintWithDialog(), 0);
  EXPECT_EQ(Messages(), Texts{"Tessel: Printer error found in ZbxPrintwithDialog.  " + refused.substr(8)});
  EXPECT_TRUE(ErrorFlag());
  messages_.Clear();

  // The direct prints say so too, and leave the flag alone.
  ClearErrorFlag();
  const std::string text = Write("note.txt", "A note to print\r\n");
  EXPECT_EQ(zBxPrintFile(text.c_str()), 0);
  EXPECT_EQ(Messages(), Texts{refused});
  EXPECT_FALSE(ErrorFlag());
  EXPECT_FALSE(std::filesystem::exists(scheduler_->PrintedFile()));
  messages_.Clear();

  // A paused queue takes the job and holds it: no error.
  scheduler_->Admin(std::string("cupsaccept ") + kQueue);
  scheduler_->Admin(std::string("cupsdisable ") + kQueue);
  Load();
  EXPECT_EQ(zBxPrintReport(), 0);
  EXPECT_TRUE(Messages().empty());
  EXPECT_FALSE(ErrorFlag());
  EXPECT_NE(scheduler_->Admin(std::string("lpstat -o ") + kQueue).find("tessel-"), std::string::npos);
  scheduler_->Admin(std::string("cupsenable ") + kQueue);
  EXPECT_FALSE(Printed().empty());
}

// A Legal report whose last line, 12.9 inches down the paper, fits on
// Legal paper alone.
constexpr std::string_view kLegalTemplate =
    "[RSTYLES]\nRR0=REPORTSTYLE\n[RR0]\nREPORTWIDTH=7.5\nREPORTHEIGHT=13.0\nPAPERWIDTH=8.5\n"
    "PAPERHEIGHT=14.0\nPLACELEFT=0.5\nPLACETOP=0.5\n"
    "[STYLES]\nRS0=LABELSTYLE\n[RS0]\nSTYLENAME=DEFAULTSTYLE\n[REPORT]\nRC1=FIXEDREGION\n"
    "[RC1]\nNAME=Body\nLEFT=0\nTOP=0\nWIDTH=700\nHEIGHT=1280\nPARENT=REPORT\n[Body]\nRC2=VARIABLE\n"
    "[RC2]\nNAME=Note\nLEFT=0\nTOP=1240\nWIDTH=300\nHEIGHT=20\nPARENT=Body\nVARTYPE=string\n";

class CupsJobs : public CupsPrinting {
 protected:
  void SetUp() override {
    CupsPrinting::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The process's own printer, as a host has it.
    platform::SetPrinter(nullptr);
    std::filesystem::create_directories(folder_.Path() / "cwd");
    current_.emplace((folder_.Path() / "cwd").string());
  }
  void TearDown() override {
    current_.reset();
    if (scheduler_ == nullptr) return CupsPrinting::TearDown();
    scheduler_->Thaw();
    if (!scheduler_->Running()) scheduler_->Start();
    scheduler_->Admin(std::string("lpadmin -d ") + kQueue);
    CupsPrinting::TearDown();
  }
  void LoadLegal() {
    ASSERT_EQ(zBxCreateReport(Write("legal.qnf", kLegalTemplate).c_str()), 0);
    zBxBeginRegion("Body");
    zBxSetVariable("Note", "Foot");
    zBxEndRegion();
  }
  // No job that reached no printer left a file in the current folder.
  bool NoFileHere() const { return std::filesystem::is_empty(folder_.Path() / "cwd"); }
  std::optional<tessel_test::ScopedCurrentFolder> current_;
};

// Faults mended: every job was drawn on A4 whatever the queue's paper, so a
// Letter queue shrank each report and a Legal queue lost what lay below
// A4; the printer was found once per process, so a default changed while
// the host ran was never followed; the options saved for a queue or an
// instance of it (lpoptions) never went with the job, a default instance
// was drawn on its queue's paper, and a queue without a PPD on A4.
TEST_F(CupsJobs, EveryJobGoesToThePrinterFoundForItOnThatPrintersPaper) {
  ASSERT_TRUE(scheduler_->AddQueue("legal", "Legal"));
  scheduler_->Admin("lpadmin -p raw -E -m raw -o media-default=na_legal_8.5x14in -v file://" +
                    scheduler_->PrintedFile("raw"));
  const std::filesystem::path lpoptions = std::filesystem::path(std::getenv("CUPS_SERVERROOT")) / "lpoptions";
  // The default, the queue chosen in the dialog (none: no dialog), the
  // options saved for all users, and the queue and paper the job prints on.
  const std::string legal = "612 x 1008 pts", letter = "612 x 792 pts";
  for (const auto& [defaultQueue, dialogQueue, saved, queue, paper] :
       {std::tuple{"legal", "", "", "legal", legal}, {kQueue, "", "", kQueue, letter},
        {kQueue, "legal", "", "legal", legal}, {"legal", kQueue, "", kQueue, letter},
        {kQueue, "", "Dest tessel PageSize=Legal\n", kQueue, legal},
        {kQueue, "", "Dest tessel/big PageSize=Legal\nDefault tessel/big\n", kQueue, legal},
        {"raw", "", "", "raw", legal}}) {
    SCOPED_TRACE(std::string(defaultQueue) + " " + dialogQueue + " " + saved);
    scheduler_->Admin(std::string("lpadmin -d ") + defaultQueue);
    std::ofstream(lpoptions) << saved;
    LoadLegal();
    platform::SetPrintDialogAnswer([&](platform::PrintSettings& chosen) {
      EXPECT_EQ(chosen.printerName, defaultQueue);
      chosen.printerName = dialogQueue;
      return true;
    });
    *dialogQueue != '\0' ? zBxPrintWithDialog() : zBxPrintReport();
    EXPECT_EQ(PdfInfo(scheduler_->LastHandedDocument())["Page size"].substr(0, paper.size()), paper);
    const bool fits = paper == legal;
    const std::string lostFoot =
        "Tessel: Some of the report's data did not fit on its pages and was left out, beginning in region \"Body\" "
        "at \"Foot\".";
    EXPECT_EQ(Messages(), fits ? Texts{} : Texts{lostFoot});
    EXPECT_FALSE(ErrorFlag());
    messages_.Clear();
    // A queue without a PPD runs no filter, and so writes no file.
    if (std::string_view(queue) == "raw") continue;
    const std::string printed = scheduler_->WaitForPrintedFile(30, queue);
    ASSERT_FALSE(printed.empty()) << scheduler_->Log();
    EXPECT_EQ(PdfInfo(printed)["Page size"].substr(0, paper.size()), paper);
    EXPECT_EQ(PdfPageText(printed, 1).find("Foot") != std::string::npos, fits);
    std::filesystem::remove(printed);
  }
  std::filesystem::remove(lpoptions);
  EXPECT_TRUE(NoFileHere());
}

// Faults mended: a scheduler that could not be reached at a process's first
// print sent every later print of it to a PDF without a word; a default
// naming a queue the scheduler lacks gave a silent PDF too; a frozen
// scheduler held the print call for ever; the dialog never said why.
// Without any printing set up, the PDF written was never named; with a
// scheduler named in CUPS_SERVER that was down, a PDF was written too.
TEST_F(CupsJobs, AJobThatReachesNoPrinterSaysWhyAndTheNextJobLooksAgain) {
  const auto printsOnQueue = [this] {
    Load();
    zBxPrintReport();
    EXPECT_TRUE(Messages().empty()) << Messages()[0];
    EXPECT_FALSE(Printed().empty());
    ForgetPrinted();
  };
  scheduler_->Stop();
  Load();
  zBxPrintReport();
  EXPECT_EQ(Messages(), Texts{"Tessel: The print scheduler cannot be reached."});
  messages_.Clear();
  ASSERT_TRUE(scheduler_->Start());
  printsOnQueue();

  const tessel_test::ScopedEnvironment wait("ZBX_CUPS_WAIT", "2");
  scheduler_->Freeze();
  Load();
  const auto start = std::chrono::steady_clock::now();
  zBxPrintReport();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  EXPECT_EQ(Messages(), Texts{"Tessel: The print scheduler did not answer within 2 seconds."});
  messages_.Clear();
  scheduler_->Thaw();
  printsOnQueue();

  const std::string home = (folder_.Path() / "home").string();
  Write("home/.cups/lpoptions", "Default ghost\n");
  const std::string ghost = "The printer ghost does not exist.";
  for (const auto& [variable, value] : {std::pair{"PRINTER", "ghost"}, std::pair{"HOME", home.c_str()}}) {
    SCOPED_TRACE(variable);
    const tessel_test::ScopedEnvironment named(variable, value);
    Load();
    zBxPrintReport();
    EXPECT_EQ(Messages(), Texts{"Tessel: " + ghost});
    messages_.Clear();
    Load();
    zBxPrintWithDialog();
    EXPECT_EQ(Messages(), Texts{"Tessel: Printer error found in ZbxPrintwithDialog.  " + ghost});
    messages_.Clear();
  }
  printsOnQueue();

  ASSERT_TRUE(scheduler_->AddQueue("spare", "Letter"));
  scheduler_->Admin(std::string("lpadmin -x ") + kQueue);
  Load();
  zBxPrintReport();
  EXPECT_EQ(Messages(), Texts{"Tessel: No printer is chosen as the default printer."});
  EXPECT_TRUE(NoFileHere());
  messages_.Clear();
  ASSERT_TRUE(scheduler_->AddQueue(kQueue, "Letter"));
  scheduler_->Admin(std::string("lpadmin -d ") + kQueue);

  // A scheduler named for the user, as in CUPS_SERVER, is printing set up.
  const tessel_test::ScopedEnvironment root("CUPS_SERVERROOT", (folder_.Path() / "cwd").c_str());
  const tessel_test::ScopedEnvironment noHome("HOME", (folder_.Path() / "cwd").c_str());
  {
    const tessel_test::ScopedEnvironment down("CUPS_SERVER", "127.0.0.1:1");
    Load();
    zBxPrintReport();
    EXPECT_EQ(Messages(), Texts{"Tessel: The print scheduler cannot be reached."});
    EXPECT_TRUE(NoFileHere());
    messages_.Clear();
  }

  // Where the computer has no printing set up at all, the job is a PDF in
  // the current folder, and the user is told where. The machine's own
  // scheduler is never asked.
  if (std::filesystem::exists("/run/cups/cups.sock")) return;
  const tessel_test::ScopedEnvironment server("CUPS_SERVER", nullptr);
  const tessel_test::ScopedEnvironment port("IPP_PORT", "1");
  Load();
  zBxPrintReport();
  const std::string file = (folder_.Path() / "cwd" / "zbx_qn-1.pdf").string();
  EXPECT_EQ(Messages(),
            Texts{"Tessel: No printer is set up on this computer; the print was written to " + file + "."});
  EXPECT_EQ(FirstAmounts(file), (std::vector<std::string>{"1", "11", "21"}));
}

// The choices the dialog lets a person make, as they stand: shown (on
// whichever tab) and enabled.
std::vector<std::string> Offered(QPrintDialog& dialog) {
  auto* tabs = dialog.findChild<QTabWidget*>(QStringLiteral("tabs"));
  for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
    if (button->text().contains(QStringLiteral("Options")) && !tabs->isVisibleTo(&dialog)) button->click();
  }
  std::vector<std::string> offered;
  for (const char* name : {"printers", "filename", "copies", "collate", "reverse", "grayscale", "printAll",
                           "printRange", "pagesRadioButton", "printCurrentPage", "printSelection",
                           "pageSetCombo", "duplexLong", "duplexShort", "properties"}) {
    auto* widget = dialog.findChild<QWidget*>(QString::fromLatin1(name));
    if (widget == nullptr) continue;
    for (int tab = 0; tabs != nullptr && tab < tabs->count(); ++tab) {
      if (tabs->widget(tab)->isAncestorOf(widget)) tabs->setCurrentIndex(tab);
    }
    if (widget->isVisibleTo(&dialog) && widget->isEnabled()) offered.push_back(name);
  }
  return offered;
}

QComboBox& Printers(QPrintDialog& dialog) {
  return *dialog.findChild<QComboBox*>(QStringLiteral("printers"));
}

// Faults mended: the dialog offered page ranges, odd or even pages, reverse
// order and grey that never reached the job; and with ZBX_PRINT_TO set it
// opened on the CUPS printer, so Print pressed unchanged sent the job there
// and wrote no file.
TEST_F(CupsPrinting, TheDialogOffersOnlyWhatReachesTheJobAndStartsAtThePrintToFile) {
  const std::string printTo = (folder_.Path() / "print-to.pdf").string();
  const tessel_test::ScopedEnvironment target("ZBX_PRINT_TO", printTo.c_str());
  platform::SetPrintDialogAnswer(nullptr);
  // The printer a process makes when ZBX_PRINT_TO is set.
  platform::PdfPrinter pdf;
  platform::SetPrinter(&pdf);
  Load();
  const std::string completedBefore = scheduler_->Admin("lpstat -W completed -o");

  std::vector<std::string> toFile, toQueue;
  platform::SetPrintDialogDriver([&](QPrintDialog& dialog) {
    EXPECT_EQ(Printers(dialog).currentIndex(), Printers(dialog).count() - 1);
    EXPECT_EQ(Printers(dialog).currentText().toStdString(), "Print to File (PDF)");
    EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("filename"))->text().toStdString(), printTo);
    toFile = Offered(dialog);
    Printers(dialog).setCurrentIndex(Printers(dialog).findText(QString::fromLatin1(kQueue)));
    toQueue = Offered(dialog);
    Printers(dialog).setCurrentIndex(Printers(dialog).count() - 1);
    dialog.accept();
  });
  EXPECT_EQ(zBxPrintWithDialog(), 0);
  EXPECT_EQ(toFile, (std::vector<std::string>{"printers", "filename", "copies", "collate", "reverse",
                                               "grayscale"}));
  EXPECT_EQ(toQueue, (std::vector<std::string>{"printers", "copies", "collate", "reverse", "grayscale"}));
  EXPECT_EQ(PdfInfo(printTo)["Pages"], "3");
  EXPECT_EQ(scheduler_->Admin("lpstat -W completed -o"), completedBefore);

  // Reverse and Grayscale ticked for the CUPS printer, then for a file.
  platform::SetPrintDialogDriver([](QPrintDialog& dialog) {
    Printers(dialog).setCurrentIndex(Printers(dialog).findText(QString::fromLatin1(kQueue)));
    dialog.findChild<QCheckBox*>(QStringLiteral("reverse"))->setChecked(true);
    dialog.findChild<QRadioButton*>(QStringLiteral("grayscale"))->setChecked(true);
    dialog.accept();
  });
  EXPECT_EQ(zBxPrintWithDialog(), 0);
  const std::string printed = Printed();
  ASSERT_FALSE(printed.empty());
  EXPECT_EQ(FirstAmounts(printed), (std::vector<std::string>{"21", "11", "1"}));
  EXPECT_EQ(ColouredPixels(printed), 0);

  const std::string grey = (folder_.Path() / "grey.pdf").string();
  platform::SetPrintDialogDriver([&grey](QPrintDialog& dialog) {
    dialog.findChild<QLineEdit*>(QStringLiteral("filename"))->setText(QString::fromStdString(grey));
    dialog.findChild<QCheckBox*>(QStringLiteral("reverse"))->setChecked(true);
    dialog.findChild<QRadioButton*>(QStringLiteral("grayscale"))->setChecked(true);
    dialog.accept();
  });
  EXPECT_EQ(zBxPrintWithDialog(), 0);
  EXPECT_EQ(FirstAmounts(grey), (std::vector<std::string>{"21", "11", "1"}));
  EXPECT_EQ(ColouredPixels(grey), 0);
  EXPECT_GT(ColouredPixels(printTo), 0);
  EXPECT_TRUE(Messages().empty());
}

}  // namespace
}  // namespace engine
