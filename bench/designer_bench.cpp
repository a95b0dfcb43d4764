// The designer with a design of 2,000 objects (regions holding text labels
// and variables) under the offscreen platform: Open, Save and Close of its
// template, one zoom step, and one text label placed at zoom level -1, each
// timed with the repaint it asks for.
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

#include "bench/designer_window.h"
#include "bench/peak_memory.h"
#include "bench/result_table.h"
#include "bench/timed_actions.h"
#include "bench/scratch_folder.h"
#include "bench/stopwatch.h"
#include "bench/timing_samples.h"
#include "designer/main_window/form1.h"
#include "designer/objects/regions.h"
#include "designer/template_io/control_tree_io.h"
#include "platform/dialogs/dialog_service.h"
#include "platform/system/file_paths.h"
#include "platform/system/message_box.h"
#include "platform/system/qt_application.h"
#include "platform/text/win1252.h"

namespace {

// 40 regions on the report, 4 regions in each, and 9 labels and variables
// in each of the 200 regions: 2,000 objects.
constexpr int kTopRegions = 40;
// With 40 top regions of 4 inner regions each, there are 40 + 160 = 200 regions, each holding 5
// labels and 4 variables: 200 + 200 × 9 = 2,000 objects.
constexpr int kInnerRegions = 4;
constexpr int kLabelsPerRegion = 5;
constexpr int kVariablesPerRegion = 4;
// Each of the five runs adds one Open, Save and Close sample, four zoom samples and four placement
// samples.
constexpr int kRuns = 5;
// Limits in milliseconds, given as the third field of the TimedAction rows; Close gets 0, and zoom
// and placement share kStepLimitMs.
constexpr double kOpenLimitMs = 1000;
constexpr double kSaveLimitMs = 300;
constexpr double kStepLimitMs = 100;

// The template of the design; the readers do not mind that the container
// sections stand at the end.
class TemplateText {
 public:
  // Resetting lists_, counter_ and objects_ lets Build be called again for each run and for the
  // size line and give the same text; keys follow creation order: Band1 is RC1, its labels
  // RC2–RC6, its variables RC7–RC10, and Band1Cell1 RC11.
  std::string Build() {
    lists_.clear();
    counter_ = 0;
    objects_ = 0;
    // The single label style DEFAULTSTYLE is the one every label and variable names.
    text_ =
        "[RSTYLES]\r\nRR0=REPORTSTYLE\r\n[RR0]\r\nREPORTWIDTH=8\r\nREPORTHEIGHT=10\r\nPAPERWIDTH=8.5\r\n"
        "PAPERHEIGHT=11\r\nPLACELEFT=0.25\r\nPLACETOP=0.5\r\n[STYLES]\r\nRS0=LABELSTYLE\r\n[RS0]\r\n"
        "STYLENAME=DEFAULTSTYLE\r\nSTYLE=0\r\nSIZE=8\r\nCOLOR=0\r\nNAME=Arial\r\nALIGNMENT=NONE\r\n";
    for (int top = 1; top <= kTopRegions; ++top) {
      const std::string name = "Band" + std::to_string(top);
      // Band n stands at TOP (n-1)×25, so Band40 is at 975; its four cells stand at LEFT 0, 200,
      // 400 and 600, filling the 800 width.
      Region("REPORT", name, 0, (top - 1) * 25, 800, 25);
      Objects(name);
      for (int inner = 1; inner <= kInnerRegions; ++inner) {
        const std::string innerName = name + "Cell" + std::to_string(inner);
        Region(name, innerName, (inner - 1) * 200, 0, 200, 25);
        Objects(innerName);
      }
    }
    // Each container's keys stand in one section of their own.
    std::string out = text_;
    // The container sections follow every object section; REPORT comes first because Band1 made
    // the first entry.
    for (const auto& [section, keys] : lists_) out += "[" + section + "]\r\n" + keys;
    return out;
  }
  // Filled only by Build: 2,000 after it, and compared with the count the designer reads back.
  int Objects() const { return objects_; }

 private:
  // Numbers the next key and appends "key=word" to its container's list, starting a list on the
  // container's first entry; the caller then writes the key's own section.
  std::string Entry(const std::string& container, const std::string& word) {
    const std::string key = "RC" + std::to_string(++counter_);
    for (auto& list : lists_) {
      if (list.first != container) continue;
      list.second += key + "=" + word + "\r\n";
      return key;
    }
    lists_.emplace_back(container, key + "=" + word + "\r\n");
    return key;
  }
  void Region(const std::string& container, const std::string& name, int left, int top, int width, int height) {
    const std::string key = Entry(container, "FIXEDREGION");
    text_ += "[" + key + "]\r\nNAME=" + name + "\r\nLEFT=" + std::to_string(left) + "\r\nTOP=" + std::to_string(top) +
             "\r\nWIDTH=" + std::to_string(width) + "\r\nHEIGHT=" + std::to_string(height) + "\r\nPARENT=" + container +
             "\r\nBORDERSTYLE=15\r\nBORDERTHICKNESS=1\r\nBORDERCOLOR=0\r\nBORDERLINESTYLE=0\r\nABSOLUTE=0\r\n";
    ++objects_;
  }
  // Labels are all named TEXT and stand at LEFT 2, 32, 62, 92 and 122; variables are named after
  // the region and stand at LEFT 2, 42, 82 and 122, one row lower at TOP 14.
  void Objects(const std::string& region) {
    for (int i = 0; i < kLabelsPerRegion; ++i) {
      const std::string key = Entry(region, "LABEL");
      text_ += "[" + key + "]\r\nNAME=TEXT\r\nLEFT=" + std::to_string(2 + i * 30) + "\r\nTOP=2\r\nWIDTH=28\r\n"
               "HEIGHT=12\r\nPARENT=" + region + "\r\nTEXT=Label " + std::to_string(i) + "\r\nSTYLE=DEFAULTSTYLE\r\n";
      ++objects_;
    }
    for (int i = 0; i < kVariablesPerRegion; ++i) {
      const std::string key = Entry(region, "VARIABLE");
      text_ += "[" + key + "]\r\nNAME=" + region + "Value" + std::to_string(i) + "\r\nLEFT=" + std::to_string(2 + i * 40) +
               "\r\nTOP=14\r\nWIDTH=38\r\nHEIGHT=12\r\nPARENT=" + region + "\r\nVARTYPE=string\r\nHLWHEN=none\r\n"
               "HLVALUE=\r\nMASTERVARIABLE=0\r\nSTYLE=DEFAULTSTYLE\r\nHLSTYLE=DEFAULTSTYLE\r\n";
      ++objects_;
    }
  }

  std::string text_;
  // Container section to its keys, in the order the containers came.
  std::vector<std::pair<std::string, std::string>> lists_;
  int counter_ = 0;
  int objects_ = 0;
};

int Run() {
  bench::ScratchFolder scratch("tessel_designer_bench");
  const std::string native = (scratch.Path() / "design.qnf").string();
  // The Windows form of the path is what the dialog handler hands back to Open.
  const std::string windowsPath = platform::AbsoluteWindowsPath(platform::Utf8ToWin1252(native));
  TemplateText design;
  {
    // The inner scope closes the stream, so the file is complete before the first Open reads it.
    std::ofstream out(native, std::ios::binary);
    out << design.Build();
  }
  // Every file dialog chooses the design; nothing else is asked.
  platform::ScopedDialogHandler dialogs(bench::OpenDialogChoosing(windowsPath));
  // Every recorded message is printed, and any one of them makes the exit code 1.
  platform::ScopedMessageRecorder errors;

  bench::ShownDesigner shown;
  designer::TForm1& form = shown.Form();

  bench::TimedAction open{"Open (Close of the last design included)", {}, kOpenLimitMs};
  bench::TimedAction save{"Save", {}, kSaveLimitMs};
  bench::TimedAction close{"Close", {}, 0};
  bench::TimedAction zoom{"one zoom step", {}, kStepLimitMs};
  bench::TimedAction place{"a text label placed at zoom level -1", {}, kStepLimitMs};
  int objects = 0;
  for (int run = 0; run < kRuns; ++run) {
    open.samples.Add(bench::TimeAction([&] { form.Open1Click(nullptr); }));
    // Counted after each Open, so the last run's count decides the exit code.
    objects = designer::CountDesignObjects(form, form.REPORT);
    save.samples.Add(bench::TimeAction([&] { form.Save1Click(nullptr); }));
    for (int step = 0; step < 2; ++step) {
      zoom.samples.Add(bench::TimeAction([&] { form.ZoomOut1Click(nullptr); }));
      zoom.samples.Add(bench::TimeAction([&] { form.ZoomIn1Click(nullptr); }));
    }
    // Placement is timed at zoom level -1; zoom 0 is set again before the save, so the design is
    // saved at its normal scale.
    form.SetZoom(-1);
    // Band7Cell2 is the second cell of the seventh band; a design without it throws, and main
    // returns 2.
    auto* target = dynamic_cast<platform::TControl*>(form.REPORT->FindComponent("Band7Cell2"));
    if (!target) throw std::runtime_error("the design was not read whole");
    for (int label = 0; label < 4; ++label) {
      // The text tool is chosen again before each label, and the grab fields are set to x 20, 30,
      // 40 and 50 with y 5 before the timed PlaceObject.
      form.Text1Click(nullptr);
      form.FRegionGrabX = 20 + label * 10;
      form.FRegionGrabY = 5;
      place.samples.Add(bench::TimeAction([&] { form.PlaceObject(target); }));
    }
    form.SetZoom(0);
    // The placed labels are saved with the design before it goes.
    form.Save1Click(nullptr);
    // Close is timed only after an untimed save of the placed labels.
    close.samples.Add(bench::TimeAction([&] { form.Close1Click(nullptr); }));
    // Back to the design as written, for the next run.
    std::ofstream out(native, std::ios::binary);
    out << design.Build();
  }

  // Build runs once more only for its size, given in KB with no decimals.
  std::cout << "Designer with a design of " << objects << " objects (template "
            << bench::Fixed(static_cast<double>(design.Build().size()) / 1024, 0) << " KB)\n\n";
  std::cout << bench::TimedActionTable({&open, &save, &close, &zoom, &place}, 1) << "\npeak memory "
            << bench::Fixed(static_cast<double>(bench::PeakResidentKilobytes()) * 1024 / 1e6, 1)
            << " MB; error messages " << errors.Texts().size() << "\n";
  for (const std::string& text : errors.Texts()) std::cerr << text << "\n";
  return errors.Texts().empty() && objects == design.Objects() ? 0 : 1;
}

}  // namespace

// Any argument is refused, and QT_QPA_PLATFORM is set to offscreen only when it is unset; any
// exception, Run's included, ends with exit code 2.
int main(int argc, char**) {
  try {
    if (argc != 1) throw std::invalid_argument("no arguments are taken");
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!platform::EnsureApplication()) throw std::runtime_error("no Qt application");
    return Run();
  } catch (const std::exception& error) {
    std::cerr << "tessel_designer_bench: " << error.what() << "\n";
    return 2;
  }
}
