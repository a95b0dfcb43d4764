#include "platform/ini/report_template_check.h"

#include <string>

#include "platform/text/ansi_text.h"

namespace platform {

bool IsReportTemplate(const TIniFile& file) {
  // Every section the file names counts, keys or none: SectionExists would
  // pass over an empty [REPORT], and an empty report is still one.
  for (const std::string& name : file.ReadSections())
    for (const char* section : {"RSTYLES", "RR0", "STYLES", "REPORT"})
      if (SameText(name, section)) return true;
  return false;
}

}  // namespace platform
