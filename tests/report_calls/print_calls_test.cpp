// Printing with and without the dialog, and printer errors at the boundary.
#include "platform/printing/printer.h"
#include "tests/report_calls/report_calls_fixture.h"

namespace engine {
namespace {

class PrintCalls : public ReportCalls {
 protected:
  // Loads the template written by WriteAmounts and fills the Rows region with one Amount of 12, so
  // each test starts with a report that has data to print. The ASSERTs here end only Load, not the
  // test that calls it.
  void Load() {
    ASSERT_EQ(zBxCreateReport(WriteAmounts().c_str()), 0);
    zBxBeginRegion("Rows");
    zBxSetVariable("Amount", "12");
    zBxEndRegion();
    ASSERT_TRUE(Messages().empty());
  }
};

TEST_F(PrintCalls, PrintReportPrintsOneJob) {
  Load();
  EXPECT_EQ(zBxPrintReport(), 0);
  ASSERT_EQ(printer_.Jobs.size(), 1u);
  EXPECT_TRUE(printer_.Jobs[0].ended);
  EXPECT_FALSE(printer_.Jobs[0].pages.empty());
  EXPECT_TRUE(Messages().empty());
  EXPECT_FALSE(ErrorFlag());
}

TEST_F(PrintCalls, DialogDecidesWhetherToPrint) {
  Load();
  // A callable that takes no settings and returns false acts as a cancelled dialog: no job is
  // recorded, no message is posted and the flag stays clear.
  platform::SetPrintDialogAnswer([] { return false; });
  EXPECT_EQ(zBxPrintWithDialog(), 0);
  EXPECT_TRUE(printer_.Jobs.empty());
  platform::SetPrintDialogAnswer([] { return true; });
  EXPECT_EQ(zBxPrintWithDialog(), 0);
  EXPECT_EQ(printer_.Jobs.size(), 1u);
  EXPECT_TRUE(Messages().empty());
  EXPECT_FALSE(ErrorFlag());
}

TEST_F(PrintCalls, PrinterErrorInTheDialogIsReported) {
  Load();
  // An EPrinter thrown from the dialog becomes one message, the fixed prefix followed by the
  // exception's own text, and the call still returns 0.
  platform::SetPrintDialogAnswer([]() -> bool { throw platform::EPrinter("no printer"); });
  EXPECT_EQ(zBxPrintWithDialog(), 0);
  EXPECT_EQ(Messages(), Texts{"Tessel: Printer error found in ZbxPrintwithDialog.  no printer"});
  EXPECT_TRUE(ErrorFlag());
}

TEST_F(PrintCalls, PrinterErrorWhilePrintingWithTheDialogIsReported) {
  // failBeginDoc makes this printer refuse to start a job. It is installed before Load and
  // printer_ is put back at the end, because the other tests expect printer_.
  platform::RecordingPrinter failing(platform::RecordingPrinterSetup{.failBeginDoc = true});
  platform::SetPrinter(&failing);
  Load();
  EXPECT_EQ(zBxPrintWithDialog(), 0);
  EXPECT_EQ(Messages(),
            Texts{"Tessel: Printer error found in ZbxPrintwithDialog.  The printer cannot start a job."});
  EXPECT_TRUE(ErrorFlag());
  platform::SetPrinter(&printer_);
}

TEST_F(PrintCalls, PrinterErrorInPrintReportStopsAtTheBoundary) {
  platform::RecordingPrinter failing(platform::RecordingPrinterSetup{.failBeginDoc = true});
  platform::SetPrinter(&failing);
  Load();
  EXPECT_EQ(zBxPrintReport(), 0);
  ASSERT_EQ(Messages().size(), 1u);
  // rfind with position 0 checks that the message starts with "Tessel: ". The size check below
  // then requires some text after those 8 characters.
  EXPECT_EQ(Messages()[0].rfind("Tessel: ", 0), 0u) << Messages()[0];
  EXPECT_GT(Messages()[0].size(), 8u);
  EXPECT_TRUE(ErrorFlag());
  platform::SetPrinter(&printer_);
}

TEST_F(PrintCalls, ErrorFlagAfterAPrinterErrorFreezesPrinting) {
  Load();
  platform::SetPrintDialogAnswer([]() -> bool { throw platform::EPrinter("no printer"); });
  zBxPrintWithDialog();
  // Messages are cleared so the checks below see only what the later calls produce. The flag stays
  // set, so both print calls return 0 with no job and no message.
  messages_.Clear();
  platform::SetPrintDialogAnswer([] { return true; });
  EXPECT_EQ(zBxPrintWithDialog(), 0);
  EXPECT_EQ(zBxPrintReport(), 0);
  EXPECT_TRUE(printer_.Jobs.empty());
  EXPECT_TRUE(Messages().empty());
}

}  // namespace
}  // namespace engine
