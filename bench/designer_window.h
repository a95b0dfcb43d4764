#pragma once
// The designer as the designer benchmarks run it: its main window created
// and shown under the offscreen platform, with every file dialog answered by
// one design.
#include <QApplication>

#include <string>

#include "designer/main_window/designer_program.h"
#include "designer/main_window/form1.h"
#include "platform/dialogs/dialog_service.h"

namespace bench {

// A handler that answers OK to every dialog, choosing windowsPath in the
// open dialog.
inline platform::DialogHandler OpenDialogChoosing(const std::string& windowsPath) {
  return [windowsPath](const platform::DialogRequest& request) {
    platform::DialogReply reply;
    reply.result = platform::mrOk;
    if (request.kind == platform::DialogRequest::Kind::OpenFile) reply.value = windowsPath;
    return reply;
  };
}

class ShownDesigner {
 public:
  ShownDesigner() {
    program_.CreateForms(false);
    Form().Show();
    QApplication::processEvents();
  }
  designer::TForm1& Form() { return *program_.Form1; }

 private:
  designer::DesignerProgram program_;
};

}  // namespace bench
