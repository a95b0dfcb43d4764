/*
 * Tests PrintJob, a scope guard around one job, against RecordingPrinter, which logs each call it
 * receives in Log and each job's state in Jobs. Constructing the guard calls BeginDoc. Leaving the
 * scope normally calls EndDoc, leaving it through an exception calls Abort, and End() finishes the
 * job early so the destructor adds no call. The remaining tests check that SetPrinter swaps the
 * process printer and returns the previous one, and that ZBX_PRINT_TO decides where the process
 * printer writes.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "pdf_tools.h"
#include "platform/printing/pdf_printer.h"
#include "platform/printing/recording_printer.h"

namespace platform {
namespace {

using Log = std::vector<std::string>;

TEST(PrintJob, EndsTheJobWhenItGoesOutOfScope) {
  RecordingPrinter printer;
  { PrintJob job(printer); }
  EXPECT_EQ(printer.Log, (Log{"BeginDoc", "EndDoc"}));
  EXPECT_TRUE(printer.Jobs[0].ended);
}

TEST(PrintJob, AbortsWhenAnExceptionLeavesItsScope) {
  RecordingPrinter printer;
  EXPECT_THROW(
      {
        PrintJob job(printer);
        throw std::runtime_error("drawing failed");
      },
      std::runtime_error);
  EXPECT_EQ(printer.Log, (Log{"BeginDoc", "Abort"}));
  EXPECT_TRUE(printer.Jobs[0].aborted);
}

TEST(PrintJob, EndNowEndsOnce) {
  RecordingPrinter printer;
  {
    PrintJob job(printer);
    job.End();
    EXPECT_FALSE(printer.Printing());
  }
  EXPECT_EQ(printer.Log, (Log{"BeginDoc", "EndDoc"}));
}

TEST(PrintJob, AJobThatCannotStartNeedsNoEnding) {
  RecordingPrinter printer(RecordingPrinterSetup{.failBeginDoc = true});
  // BeginDoc throws inside the constructor, so the guard never exists, no destructor runs, and the
  // log holds BeginDoc alone.
  EXPECT_THROW(PrintJob job(printer), EPrinter);
  EXPECT_EQ(printer.Log, (Log{"BeginDoc"}));
}

// A job run entirely inside a destructor that runs during unwinding is not
// itself being unwound, and ends normally.
struct JobInCleanup {
  RecordingPrinter& printer;
  ~JobInCleanup() { PrintJob job(printer); }
};

TEST(PrintJob, OnlyItsOwnUnwindingAborts) {
  RecordingPrinter printer;
  try {
    JobInCleanup cleanup{printer};
    throw 1;
  } catch (int) {
  }
  EXPECT_EQ(printer.Log, (Log{"BeginDoc", "EndDoc"}));
}

TEST(ProcessPrinter, TestsInstallTheirOwnAndPutTheRealOneBack) {
  RecordingPrinter first, second;
  EXPECT_EQ(SetPrinter(&first), nullptr);
  EXPECT_EQ(&Printer(), &first);
  EXPECT_EQ(SetPrinter(&second), &first);
  EXPECT_EQ(&Printer(), &second);
  EXPECT_EQ(SetPrinter(nullptr), &second);
  // Passing nullptr puts back the process's own printer, which is neither of the test printers.
  EXPECT_NE(&Printer(), &second);
}

TEST(ProcessPrinter, ANamedTargetMeansThePdfBackendForEveryJob) {
  SetPrinter(nullptr);
  for (const char* target : {"/tmp/unused.pdf", "/tmp/other.pdf"}) {
    tessel_test::ScopedEnvironment printTo("ZBX_PRINT_TO", target);
    // Printer() is asked again on each pass and follows the current value of ZBX_PRINT_TO, with no
    // printer name set.
    EXPECT_EQ(Printer().NextOutputFile(), target);
    EXPECT_EQ(Printer().NextPrinterName(), "");
  }
}

}  // namespace
}  // namespace platform
