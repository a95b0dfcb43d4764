// The report calls' states (Unloaded, Loaded) across the error flag, and
// their messages.
#include <unistd.h>

#include <filesystem>

#include "engine/page_layout.h"
#include "engine/report_model.h"
#include "engine/template_reader.h"
#include "platform/system/file_paths.h"
#include "tests/report_calls/report_calls_fixture.h"

namespace engine {
namespace {

// The extension check ignores case, so ".QNF" loads the same as ".qnf".
TEST_F(ReportCalls, UpperCaseExtensionIsAccepted) {
  const std::string path = Write("REPORT.QNF", kAmountsTemplate);
  EXPECT_EQ(zBxCreateReport(path.c_str()), 0);
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(ReportLoaded());
  EXPECT_FALSE(ErrorFlag());
  EXPECT_NE(FindTemplateItem(GetTemplateList(), "Amount"), nullptr);
}

TEST_F(ReportCalls, WrongExtensionIsRefusedEvenWhenTheFileExists) {
  // Each file exists, yet each is refused. The quoted extension is lower-cased (".QNF_" becomes
  // ".qnf_") and comes from the last path part only, so "dir.qnf/report" quotes an empty
  // extension. Each message ends in two spaces.
  const std::pair<const char*, const char*> cases[] = {
      {"report", "Tessel: Wrong file extention -- \"\"  "},
      {"report.qnf.bak", "Tessel: Wrong file extention -- \".bak\"  "},
      {"report.QNF_", "Tessel: Wrong file extention -- \".qnf_\"  "},
      {"dir.qnf/report", "Tessel: Wrong file extention -- \"\"  "}};
  for (const auto& [name, message] : cases) {
    const std::string path = Write(name, kAmountsTemplate);
    // Messages are cleared before each case so the comparison sees only that case's message.
    messages_.Clear();
    EXPECT_EQ(zBxCreateReport(path.c_str()), 0);
    EXPECT_EQ(Messages(), Texts{message}) << name;
    EXPECT_FALSE(ReportLoaded());
    EXPECT_TRUE(ErrorFlag());
  }
}

// A null name is read as the empty text and fails the extension check.
TEST_F(ReportCalls, NullFileNameIsTheEmptyText) {
  EXPECT_EQ(zBxCreateReport(nullptr), 0);
  EXPECT_EQ(Messages(), Texts{"Tessel: Wrong file extention -- \"\"  "});
  EXPECT_TRUE(ErrorFlag());
}

// The path in the message is the one passed, not an absolute one.
TEST_F(ReportCalls, MissingFileIsQuotedAsPassed) {
  EXPECT_EQ(zBxCreateReport("nowhere/Missing.QNF"), 0);
  EXPECT_EQ(Messages(), Texts{"Tessel: File not loaded: \"nowhere/Missing.QNF\"  "});
  EXPECT_FALSE(ReportLoaded());
  EXPECT_TRUE(ErrorFlag());
}

// A failed load releases the report that was loaded before it rather than keeping it.
TEST_F(ReportCalls, FailedLoadAfterALoadedReportLeavesNoReport) {
  ASSERT_EQ(zBxCreateReport(WriteAmounts().c_str()), 0);
  ASSERT_TRUE(ReportLoaded());
  zBxCreateReport("missing.qnf");
  EXPECT_FALSE(ReportLoaded());
  EXPECT_TRUE(GetTemplateList().empty());
}

TEST_F(ReportCalls, RelativePathIsTakenFromTheCurrentFolder) {
  Write("sub/amounts.qnf", kAmountsTemplate);
  const std::filesystem::path before = std::filesystem::current_path();
  // The current folder is restored before any check, so a failing expectation does not leave the
  // process in the temporary folder.
  std::filesystem::current_path(folder_.Path());
  zBxCreateReport("sub/amounts.qnf");
  std::filesystem::current_path(before);
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(ReportLoaded());
  // The template folder is stored as the absolute Windows form of the folder that holds the
  // template.
  EXPECT_EQ(TemplateFolder(), platform::AbsoluteWindowsPath((folder_.Path() / "sub").string()));
}

TEST_F(ReportCalls, ErrorFlagFreezesEveryReportCall) {
  const std::string path = WriteAmounts();
  // The ".bak" name fails the extension check and sets the flag. After that, every report call
  // returns 0, posts nothing and leaves the printer log empty. Only the next zBxCreateReport
  // clears the flag.
  zBxCreateReport((path + ".bak").c_str());
  ASSERT_TRUE(ErrorFlag());
  messages_.Clear();
  EXPECT_EQ(zBxBeginRegion("Rows"), 0);
  EXPECT_EQ(zBxSetVariable("Amount", "1"), 0);
  EXPECT_EQ(zBxEndRegion(), 0);
  EXPECT_EQ(zBxSetHighlight("Amount", "1", "equals"), 0);
  EXPECT_EQ(zBxPreviewReport(), 0);
  EXPECT_EQ(zBxPrintWithDialog(), 0);
  EXPECT_EQ(zBxPrintReport(), 0);
  EXPECT_EQ(zBxFreeReport(), 0);
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(printer_.Log.empty());
  EXPECT_TRUE(ErrorFlag());
  // The next load clears it.
  EXPECT_EQ(zBxCreateReport(path.c_str()), 0);
  EXPECT_FALSE(ErrorFlag());
  EXPECT_TRUE(ReportLoaded());
}

// Before any load, these calls are silent no-ops that leave the flag clear.
TEST_F(ReportCalls, CallsBeforeAnyLoad) {
  EXPECT_EQ(zBxPrintReport(), 0);
  EXPECT_EQ(zBxBeginRegion("Rows"), 0);
  EXPECT_EQ(zBxEndRegion(), 0);
  EXPECT_EQ(zBxSetVariable("Amount", "1"), 0);
  EXPECT_EQ(zBxFreeReport(), 0);
  EXPECT_FALSE(ErrorFlag());
  EXPECT_TRUE(printer_.Log.empty());

  // These three set the flag, silently.
  for (int32_t (*call)() :
       {+[] { return zBxPreviewReport(); }, +[] { return zBxPrintWithDialog(); },
        +[] { return zBxSetHighlight("Amount", "1", "equals"); }}) {
    // The flag is cleared before each call, which shows that each of the three calls sets the flag
    // on its own.
    ClearErrorFlag();
    EXPECT_EQ(call(), 0);
    EXPECT_TRUE(ErrorFlag());
  }
  // With the flag now set, the print call still does nothing.
  EXPECT_EQ(zBxPrintReport(), 0);
  EXPECT_TRUE(printer_.Log.empty());
  EXPECT_TRUE(Messages().empty());
}

TEST_F(ReportCalls, UnresolvedStyleLoadsButFreezes) {
  const std::string path =
      Write("nostyle.qnf", "[REPORT]\nRC1=LABEL\n[RC1]\nNAME=Caption\nTEXT=x\n");
  // Without DEFAULTSTYLE the template still loads but sets the flag. Because the flag freezes
  // zBxFreeReport too, the report stays loaded after the free call.
  EXPECT_EQ(zBxCreateReport(path.c_str()), 0);
  EXPECT_EQ(Messages(), Texts{"Tessel: Style \"DEFAULTSTYLE\" not found"});
  EXPECT_TRUE(ReportLoaded());
  EXPECT_TRUE(ErrorFlag());
  zBxFreeReport();
  EXPECT_TRUE(ReportLoaded());
  EXPECT_NE(FindTemplateItem(GetTemplateList(), "Caption"), nullptr);
}

// The message names what is wrong and where: the variable of a bad rule
// value, and the template.
TEST_F(ReportCalls, ConversionErrorWhileReadingEndsInAMessage) {
  // The rule message names the bad value, the HLVALUE key, the variable and the file. at(0) checks
  // only the first message.
  const std::string rule =
      Write("rule.qnf", "[REPORT]\nRC1=VARIABLE\n[RC1]\nNAME=Qty\nVARTYPE=integer\nHLWHEN=equals\nHLVALUE=abc\n");
  zBxCreateReport(rule.c_str());
  EXPECT_EQ(Messages().at(0),
            "Tessel: 'abc' is not a valid integer value in HLVALUE of variable \"Qty\" in \"" + rule + "\".");
  messages_.Clear();
  // "wide" fails to convert. The report still loads with the flag set, and PaperWidth keeps its
  // value of 8.5.
  const std::string path = Write("bad.qnf", "[RSTYLES]\nRR0=REPORTSTYLE\n[RR0]\nPAPERWIDTH=wide\n");
  EXPECT_EQ(zBxCreateReport(path.c_str()), 0);
  EXPECT_EQ(Messages(), Texts{"Tessel: 'wide' is not a valid floating point value in \"" + path + "\"."});
  EXPECT_TRUE(ReportLoaded());
  EXPECT_TRUE(ErrorFlag());
  const rcDefItem* report = FindReportItem(GetTemplateList());
  ASSERT_NE(report, nullptr);
  EXPECT_EQ(report->As<rcReport>().PaperWidth, 8.5);
}

// The height of -11 is shown next to the width of 8.5 in the message. With the flag set, preview
// and print leave the printer log empty.
TEST_F(ReportCalls, UnusablePaperIsRefusedAtLoad) {
  const std::string path =
      Write("paper.qnf", "[RSTYLES]\nRR0=REPORTSTYLE\n[RR0]\nPAPERHEIGHT=-11\n");
  zBxCreateReport(path.c_str());
  EXPECT_EQ(Messages(), Texts{"Tessel: Paper size 8.5 x -11 inches is not usable."});
  EXPECT_TRUE(ErrorFlag());
  EXPECT_EQ(zBxPreviewReport(), 0);
  EXPECT_EQ(zBxPrintReport(), 0);
  EXPECT_TRUE(printer_.Log.empty());
}

// A region that is still open does not stop the free call. It clears the templates and leaves no
// message and no flag.
TEST_F(ReportCalls, FreeReportReleasesEverything) {
  zBxCreateReport(WriteAmounts().c_str());
  zBxBeginRegion("Rows");
  zBxSetVariable("Amount", "5");
  EXPECT_EQ(zBxFreeReport(), 0);
  EXPECT_FALSE(ReportLoaded());
  EXPECT_TRUE(GetTemplateList().empty());
  EXPECT_FALSE(ErrorFlag());
  EXPECT_TRUE(Messages().empty());
}

// After a preview, loading another template drops the earlier templates, the instances and the
// layout.
TEST_F(ReportCalls, LoadingAgainReleasesTheEarlierReport) {
  zBxCreateReport(WriteAmounts().c_str());
  zBxBeginRegion("Rows");
  zBxSetVariable("Amount", "5");
  zBxPreviewReport();
  const std::string other = Write("other.qnf", std::string(tessel_test::kStylesAndReport) +
                                                   "[REPORT]\nRC1=LABEL\n[RC1]\nNAME=Only\n");
  EXPECT_EQ(zBxCreateReport(other.c_str()), 0);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(FindTemplateItem(GetTemplateList(), "Rows"), nullptr);
  EXPECT_NE(FindTemplateItem(GetTemplateList(), "Only"), nullptr);
  EXPECT_TRUE(GetInstanceList().empty());
  EXPECT_FALSE(LaidOut());
}

TEST_F(ReportCalls, DirectPrintingIgnoresTheErrorFlag) {
  // zBxPrintFile returns -1 for a missing file or a null name. It runs whether or not the flag is
  // set, and with the flag set it posts no message and leaves the flag as it was.
  EXPECT_EQ(zBxPrintFile((folder_.Path() / "missing.txt").c_str()), -1);
  EXPECT_EQ(zBxPrintFile(nullptr), -1);
  zBxCreateReport("missing.doc");
  ASSERT_TRUE(ErrorFlag());
  messages_.Clear();
  EXPECT_EQ(zBxPrintFile((folder_.Path() / "missing.txt").c_str()), -1);
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(ErrorFlag());
}

}  // namespace
}  // namespace engine
