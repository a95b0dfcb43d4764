// Open: the chosen template, after Close, read into the empty design.
#include "designer/main_window/form1.h"
#include "designer/main_window/page_layout.h"
#include "designer/objects/regions.h"
#include "designer/template_io/control_tree_io.h"
#include "designer/template_io/design_reset.h"
#include "platform/controls/exceptions.h"
#include "platform/ini/ini_file.h"
#include "platform/ini/report_template_check.h"
#include "platform/system/file_paths.h"
#include "platform/system/message_box.h"

namespace designer {
namespace {

// What an open that stopped leaves: an empty, unnamed design on a page.
void LeaveEmptyDesign(TForm1& form, const TReportStyle& page) {
  form.Program().ReportStyle = page;
  LayOutPage(form);
  EmptyDesign(form);
  form.SetMode(kModeNone);
  form.REPORT->Repaint();
}

}  // namespace

void TForm1::Open1Click(TObject*) {
  if (!OpenDialog2->Execute()) return;
  const std::string chosen = OpenDialog2->FileName;
  if (!platform::SystemFileExists(chosen)) {
    // A name that is gone stops quietly; one the dialog showed that is no file
    // to read (a folder, a pipe, a device, a broken link) is said, and the
    // design on the screen stays.
    if (platform::SystemEntryExists(chosen))
      platform::ShowUnicodeErrorMessage("Cannot open file \"" + platform::NativeOfSystemPath(chosen) + "\"");
    return;
  }
  Close1Click(this);
  if (!FProceed) return;

  const TReportStyle pageBefore = program_.ReportStyle;
  const int stackDepth = Stack1->Count();
  FIniFile = std::make_unique<platform::TIniFile>(platform::SystemPathToRead(chosen));
  std::string refusal;
  if (!platform::IsReportTemplate(*FIniFile)) {
    refusal = "\"" + platform::NativeOfSystemPath(chosen) + "\" is not a report template.";
  } else if (const int objects = CountTemplateObjects(*FIniFile); objects > kMostOpenedObjects) {
    refusal = "\"" + platform::NativeOfSystemPath(chosen) + "\" was not opened: it holds " + std::to_string(objects) +
              " objects, and the designer shows at most " + std::to_string(kMostOpenedObjects) + ".";
  }
  if (!refusal.empty()) {
    FIniFile.reset();
    platform::ShowUnicodeErrorMessage(refusal);
    // Close has emptied the design; the page is a fresh one to work on, and
    // without a name no save can empty the template.
    TReportStyle fresh;
    CentrePlacement(fresh);
    LeaveEmptyDesign(*this, fresh);
    return;
  }
  Stack1->Push(REPORT);
  FFileName = chosen;
  try {
    ReadReportStyle();
    ReadControls("REPORT");
  } catch (const platform::Exception& error) {
    // A half-read design must never be saved over the template: what was
    // read goes, and the design is left empty and unnamed on the page it
    // had before.
    FIniFile.reset();
    while (Stack1->Count() > stackDepth) Stack1->Pop();
    if (error.UnicodeMessage()) platform::ShowUnicodeErrorMessage(error.Message());
    else platform::ShowErrorMessage(error.Message());
    LeaveEmptyDesign(*this, pageBefore);
    return;
  }
  FIniFile.reset();
  SetMode(kModeNone);
  FModified = false;
  SetUnicodeCaption(platform::NativeOfSystemPath(FFileName));
}

}  // namespace designer
