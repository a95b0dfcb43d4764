/*
 * Engine entry points that print a text file, an image file, the whole screen or one window
 * directly. Each checks its input, reports a failure through ShowMessage and returns without
 * printing. Only a picture that loaded or a capture that succeeded sets the printer's orientation
 * before PrintBitmapScaled prints it. PrintFile alone returns a code: -1 when the file is absent,
 * 0 otherwise, even after a reported failure.
 */
#include "engine/direct_print.h"

#include <string>
#include <variant>

#include "engine/engine_state.h"
#include "engine/grab_screen_form.h"
#include "engine/item_files.h"
#include "engine/print_bitmap_scaled.h"
#include "engine/rich_edit_form.h"
#include "platform/drawing/picture.h"
#include "platform/printing/printer.h"
#include "platform/system/file_paths.h"
#include "platform/system/qt_application.h"

namespace engine {
namespace {

void SetOrientation(int32_t orientation) {
  // Any orientation other than 0 means landscape.
  platform::Printer().SetOrientation(orientation == 0 ? platform::TPrinterOrientation::poPortrait
                                                      : platform::TPrinterOrientation::poLandscape);
}

void ShowCaptureFailure(const std::string& reason) {
  ShowMessage("Tessel: Capture failed: " + reason + "  ");
}

}  // namespace

int32_t PrintFile(const std::string& fileName) {
  // A missing file is the only case returned as -1, and it gets no message.
  if (!platform::FileExists(fileName)) return -1;
  TRichEditForm form(platform::Printer());
  if (!form.LoadFile(fileName)) {
    // Tells a file refused for its size apart from one that could not be read, so that the message
    // says which.
    if (form.REdit.TooLarge()) {
      ShowMessage("Tessel: File: \"" + fileName + "\" is too large to print: it holds " +
                  platform::kTooLargeText + ". ");
    } else {
      ShowMessage("Tessel: File: \"" + fileName + "\" could not be read. ");
    }
    return 0;
  }
  form.SetMargins(0.5, 0.5, 1.0, 1.0);
  // Told once the job has ended: a message box in the middle of it would hold
  // the job open.
  if (!form.PrintFile()) {
    ShowMessage("Tessel: File: \"" + fileName +
                "\" has a line taller than the page, which was printed cut to the page. ");
  }
  return 0;
}

void PrintGraphicFile(const std::string& fileName, int32_t orientation, int32_t printScale,
                      int32_t position) {
  if (!platform::FileExists(fileName)) {
    ShowMessage("Tessel: File: \"" + fileName + "\" does not exist. ");
    return;
  }
  // Containment, not equality: "BMP" in capitals passes, "JPEG" does not.
  const std::string extension = LowerExtension(fileName);
  platform::PictureResult loaded;
  // Checked in this order: an extension containing both "jpg" and "bmp" is loaded as JPEG.
  if (extension.find("jpg") != std::string::npos) {
    loaded = platform::LoadJpegFile(platform::NativePathToRead(fileName));
  } else if (extension.find("bmp") != std::string::npos ||
             extension.find("dib") != std::string::npos) {
    loaded = platform::LoadBitmapFile(platform::NativePathToRead(fileName));
  } else {
    ShowMessage("Tessel: File: \"" + fileName + "\" is not a supported image file ");
    return;
  }
  // The PictureError carries the loader's reason; the printer settings are left untouched.
  if (auto* failed = std::get_if<platform::PictureError>(&loaded)) {
    ShowMessage("Tessel: File: \"" + fileName + "\" could not be read: " + failed->reason + "  ");
    return;
  }
  // Only a file that passed its checks changes the printer for later jobs.
  SetOrientation(orientation);
  PrintBitmapScaled(std::get<platform::Picture>(loaded), printScale, position);
}

void PrintScreenCapture(int32_t orientation, int32_t printScale, int32_t position) {
  // Without an application object there is no screen to grab, so the capture stops before any form
  // is made.
  if (!platform::EnsureApplication()) {
    ShowCaptureFailure("no application object for the screen");
    return;
  }
  TGrabScreenForm form;
  // An empty string means the grab succeeded; any other text is the reason that is shown.
  const std::string failure = form.GrabScreen();
  if (!failure.empty()) {
    ShowCaptureFailure(failure);
    return;
  }
  SetOrientation(orientation);
  PrintBitmapScaled(form.Capture1->Picture(), printScale, position);
}

void PrintWindowCapture(int32_t windowHandle, int32_t orientation, int32_t printScale,
                        int32_t position) {
  if (!platform::EnsureApplication()) {
    ShowCaptureFailure("no application object for the screen");
    return;
  }
  TGrabScreenForm form;
  // The handle is passed on as its unsigned bit pattern, so a negative value reaches GrabWindow as
  // a large one.
  const std::string failure = form.GrabWindow(static_cast<uint32_t>(windowHandle));
  if (!failure.empty()) {
    ShowCaptureFailure(failure);
    return;
  }
  SetOrientation(orientation);
  PrintBitmapScaled(form.Capture1->Picture(), printScale, position);
}

}  // namespace engine
