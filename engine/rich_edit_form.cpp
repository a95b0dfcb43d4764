/*
 * Prints a rich-text document through the printer it was built with. LoadFile fills REdit,
 * SetMargins turns inch margins into the device rectangle, and PrintFile formats REdit into that
 * rectangle page after page. PrintFile uses the rectangle SetMargins last set, so SetMargins goes
 * first.
 */
#include "engine/rich_edit_form.h"

#include "engine/class_library_round.h"
#include "platform/printing/printer.h"
#include "platform/richtext/rich_text_render.h"
#include "platform/system/file_paths.h"

namespace engine {
TRichEditForm::TRichEditForm(platform::TPrinter& printer) : printer_(printer) {}

bool TRichEditForm::LoadFile(const std::string& windowsPath) {
  return REdit.LoadFromFile(platform::NativePathToRead(windowsPath));
}

void TRichEditForm::SetMargins(double left, double right, double top, double bottom) {
  const int32_t ppiX = printer_.LogPixelsX();
  const int32_t ppiY = printer_.LogPixelsY();
  // With 600 pixels per inch, a 1-inch left margin starts the rectangle at 600; the right and
  // bottom edges count back from the page size.
  printRect_.Left = Round(left * ppiX);
  printRect_.Top = Round(top * ppiY);
  printRect_.Right = printer_.PageWidth() - Round(right * ppiX);
  printRect_.Bottom = printer_.PageHeight() - Round(bottom * ppiY);
}

bool TRichEditForm::PrintFile() {
  platform::PrintJob job(printer_);
  const int32_t length = REdit.CharacterCount();
  int32_t position = 0;
  bool whole = true;
  for (;;) {
    // Measured before the page is drawn, so a cut line is recorded even on the last page.
    if (platform::FitRichText(REdit, printRect_, printer_.LogPixelsX(), printer_.LogPixelsY(), position).cut) {
      whole = false;
    }
    const int32_t next = printer_.Canvas().FormatRichText(REdit, printRect_, printer_.LogPixelsX(),
                                                         printer_.LogPixelsY(), position);
    // A page that takes no character (margins larger than the page) would
    // repeat for ever; the job ends with what was printed.
    if (next <= position || next >= length) break;
    position = next;
    printer_.NewPage();
  }
  job.End();
  return whole;
}

}  // namespace engine
