#include "platform/ini/report_template_check.h"

namespace platform {

bool IsReportTemplate(const TIniFile& file) {
  for (const char* section : {"RSTYLES", "RR0", "STYLES", "REPORT"})
    if (file.SectionExists(section)) return true;
  return false;
}

}  // namespace platform
