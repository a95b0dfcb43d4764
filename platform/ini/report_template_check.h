#pragma once
// What makes a file a report template, for the engine and the designer
// alike: its page, its styles or its objects, that is one of the sections
// [RSTYLES], [RR0], [STYLES] and [REPORT], even an empty one (a report with
// nothing in it yet). An empty file, a picture or a UTF-16 text (whose lines
// begin with a NUL byte) names none.
#include "platform/ini/ini_file.h"

namespace platform {

bool IsReportTemplate(const TIniFile& file);

}  // namespace platform
