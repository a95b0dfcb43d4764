#include "designer/placement/object_names.h"

#include "designer/objects/regions.h"
#include "designer/template_io/section_names.h"
#include "designer/template_io/stored_value_limit.h"

namespace designer {
namespace {

std::string NumberingStem(const std::string& base) {
  return IsTemplateSectionName(base + "1") ? base + "_" : base;
}

// The stem gives way to the number where both would be longer than a
// template reads back: a copy of an object with the longest name keeps a
// name that opens again.
std::string Numbered(const std::string& stem, int number) {
  const std::string digits = std::to_string(number);
  return stem.substr(0, kLongestStoredValue - digits.size()) + digits;
}

}  // namespace

std::string FreeNumberedName(const TReportRegion& report, const std::string& base) {
  if (report.NameAvailable(base)) return base;
  const std::string stem = NumberingStem(base);
  for (int n = 1;; ++n) {
    std::string candidate = Numbered(stem, n);
    if (report.NameAvailable(candidate)) return candidate;
  }
}

std::string NextCountedName(const TReportRegion& report, const std::string& prefix, int& counter,
                            const platform::TComponent* object) {
  const std::string stem = NumberingStem(prefix);
  for (;;) {
    std::string candidate = Numbered(stem, ++counter);
    if (report.NameAvailable(candidate, object)) return candidate;
  }
}

}  // namespace designer
