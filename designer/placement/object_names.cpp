#include "designer/placement/object_names.h"

#include "designer/objects/regions.h"
#include "designer/template_io/section_names.h"
#include "designer/template_io/stored_value_limit.h"

namespace designer {
namespace {

// The base gives way to the number where both would be longer than a
// template reads back, so that a copy of an object with the longest name
// keeps a name that opens again. A stem that is a section name's head (RS,
// or RC and digits, also as left by that cut) is numbered after an
// underscore, which no section name holds.
std::string Numbered(const std::string& base, long long number) {
  const std::string digits = std::to_string(number);
  const std::size_t room = kLongestStoredValue - digits.size();
  std::string stem = base.substr(0, room);
  if (IsTemplateSectionName(stem + digits)) stem = stem.substr(0, room - 1) + "_";
  return stem + digits;
}

}  // namespace

std::string FreeNumberedName(const TReportRegion& report, const std::string& base) {
  if (report.NameAvailable(base)) return base;
  // The numbers of one width make names that differ from each other (the
  // cut depends on the width alone) and are no section names: among the
  // first width with more numbers than REPORT holds objects, one is free.
  long long widthCount = 9;
  long long last = 9;
  while (widthCount <= report.ComponentCount()) {
    widthCount *= 10;
    last = last * 10 + 9;
  }
  for (long long n = 1; n < last; ++n) {
    std::string candidate = Numbered(base, n);
    if (report.NameAvailable(candidate)) return candidate;
  }
  return Numbered(base, last);
}

std::string NextCountedName(const TReportRegion& report, const std::string& prefix, int& counter,
                            const platform::TComponent* object) {
  for (;;) {
    std::string candidate = Numbered(prefix, ++counter);
    if (report.NameAvailable(candidate, object)) return candidate;
  }
}

}  // namespace designer
