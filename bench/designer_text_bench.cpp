// The designer with one rich-text region naming a text of one run of letters
// without a break, up to the most a text may hold: Open of the template and
// one zoom step, each timed with the repaint it asks for. The region is laid
// out again at every zoom, so both should grow with the text, not faster.
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "bench/designer_window.h"
#include "bench/peak_memory.h"
#include "bench/result_table.h"
#include "bench/scratch_folder.h"
#include "bench/timed_actions.h"
#include "designer/main_window/form1.h"
#include "platform/dialogs/dialog_service.h"
#include "platform/system/file_paths.h"
#include "platform/system/message_box.h"
#include "platform/system/qt_application.h"
#include "platform/text/win1252.h"

namespace {

// Each size is opened three times, giving three Open samples and six zoom samples.
constexpr int kRuns = 3;

// The text file is named by RTFFILE, and FILELOCATION is left empty.
std::string TemplateNaming(const std::string& textFile) {
  return "[RSTYLES]\r\nRR0=REPORTSTYLE\r\n[RR0]\r\nREPORTWIDTH=7.5\r\nREPORTHEIGHT=10\r\nPAPERWIDTH=8.5\r\n"
         "PAPERHEIGHT=11\r\nPLACELEFT=0.5\r\nPLACETOP=0.5\r\n[STYLES]\r\nRS0=LABELSTYLE\r\n[RS0]\r\n"
         "STYLENAME=DEFAULTSTYLE\r\nSTYLE=0\r\nSIZE=10\r\nCOLOR=0\r\nNAME=Arial\r\nALIGNMENT=NONE\r\n"
         "[REPORT]\r\nRC1=FIXEDREGION\r\n[RC1]\r\nNAME=Body\r\nLEFT=0\r\nTOP=0\r\nWIDTH=750\r\nHEIGHT=500\r\n"
         "PARENT=REPORT\r\n[Body]\r\nRC2=RICHTEXTREGION\r\n[RC2]\r\nNAME=Notes\r\nLEFT=10\r\nTOP=10\r\n"
         "WIDTH=600\r\nHEIGHT=400\r\nPARENT=Body\r\nRTFFILE=" + textFile + "\r\nFILELOCATION=\r\n";
}

int Run() {
  bench::ScratchFolder scratch("tessel_designer_text_bench");
  const std::string native = (scratch.Path() / "notes.qnf").string();
  const std::string windowsPath = platform::AbsoluteWindowsPath(platform::Utf8ToWin1252(native));
  platform::ScopedDialogHandler dialogs(bench::OpenDialogChoosing(windowsPath));
  platform::ScopedMessageRecorder errors;
  bench::ShownDesigner shown;
  designer::TForm1& form = shown.Form();

  std::vector<bench::TimedAction> rows;
  // Each size writes both the text and the template again, into the same two files, before its
  // runs.
  for (const int bytes : {100'000, 1'000'000, 3'900'000}) {
    const std::string textNative = (scratch.Path() / "run.txt").string();
    // The temporary stream closes at the end of the statement, so the file is written before Open
    // reads it.
    std::ofstream(textNative, std::ios::binary) << std::string(static_cast<size_t>(bytes), 'x');
    std::ofstream(native, std::ios::binary)
        << TemplateNaming(platform::AbsoluteWindowsPath(platform::Utf8ToWin1252(textNative)));
    // 3,900,000 bytes gives the label "3.9 MB".
    const std::string size = bench::Fixed(bytes / 1e6, 1) + " MB";
    bench::TimedAction open{"Open, run of " + size, {}, 0};
    bench::TimedAction zoom{"one zoom step, run of " + size, {}, 0};
    for (int run = 0; run < kRuns; ++run) {
      open.samples.Add(bench::TimeAction([&] { form.Open1Click(nullptr); }));
      zoom.samples.Add(bench::TimeAction([&] { form.ZoomOut1Click(nullptr); }));
      zoom.samples.Add(bench::TimeAction([&] { form.ZoomIn1Click(nullptr); }));
      // The untimed Close leaves no design open for the next Open.
      form.Close1Click(nullptr);
    }
    rows.push_back(open);
    rows.push_back(zoom);
  }
  // Pointers are taken only after rows is full, so no push_back can move the rows they point to.
  std::vector<const bench::TimedAction*> table;
  for (const bench::TimedAction& row : rows) table.push_back(&row);
  std::cout << "Designer with a rich-text region naming a text without a break\n\n"
            << bench::TimedActionTable(table, 1) << "\npeak memory "
            << bench::Fixed(static_cast<double>(bench::PeakResidentKilobytes()) * 1024 / 1e6, 1)
            << " MB; error messages " << errors.Texts().size() << "\n";
  for (const std::string& text : errors.Texts()) std::cerr << text << "\n";
  // Only recorded messages decide the exit code; no time limits apply here.
  return errors.Texts().empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char**) {
  try {
    if (argc != 1) throw std::invalid_argument("no arguments are taken");
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!platform::EnsureApplication()) throw std::runtime_error("no Qt application");
    return Run();
  } catch (const std::exception& error) {
    std::cerr << "tessel_designer_text_bench: " << error.what() << "\n";
    return 2;
  }
}
