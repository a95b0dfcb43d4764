// Random reports through the exports, printed on a recording printer: nested
// fixed, shape, title and repeat regions, MULTIPAGE on and off, ABSOLUTE
// bands, footers, totals, labels, pictures, rich text and shapes below the
// records of every level, a second repeat region below the first in a
// container or a record (as a hand-written template may have), records in a
// title with a label below them, pictures and rich text with no file, record
// counts from none to many. Whatever the layout, each value the host set is
// drawn once, after the records above it in its container; no two items'
// drawn cells share a spot; nothing is drawn beyond the sheet; and a message
// comes exactly when something was left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <QColor>
#include <QImage>

#include "engine/engine_state.h"
#include "engine/page_drawing.h"
#include "engine/page_layout.h"
#include "engine/zbx_qn.h"
#include "platform/drawing/drawn_text_size.h"
#include "platform/printing/recording_printer.h"
#include "platform/system/message_box.h"
#include "tests/pagination/printed_data.h"
#include "tests/template_reading/template_folder.h"

namespace {

using printed_data::Control;
using printed_data::Styles;

// The recording printer's Letter sheet in device pixels, measured from the
// printable area.
constexpr platform::TRect kSheet{-100, -120, 5000, 6480};

constexpr int kDecorFill = 0x00FF00;  // the fill that tells a decor shape from a container

// Every value of the first span (of the values in the order the host set
// them) must be drawn above, or on an earlier page than, every value of the
// second.
using Span = std::pair<size_t, size_t>;
using OrderCheck = std::pair<Span, Span>;

// One generated report: its template text and the host's calls, played back.
class RandomReport {
 public:
  explicit RandomReport(uint32_t seed) : rng_(seed) {}

  std::string Template() {
    std::string reportKeys;
    if (Chance(0.25)) {
      // A band over the body's first record positions on every page.
      const std::string band = Key("FIXEDREGION", reportKeys);
      sections_ += Control(band, "Band", "REPORT", 0, Pick(5, 60), 800, 30, "ABSOLUTE=TRUE\n");
      std::string bandKeys;
      AddLabel("Band", 300, 5, bandKeys);
      sections_ += "[Band]\n" + bandKeys;
    }
    body_ = Container("Body", "REPORT", Chance(0.5) ? "FIXEDREGION" : "SHAPEREGION", 0,
                      Pick(0, 30), 800, Pick(850, 1000), 0, reportKeys);
    if (Chance(0.3)) {
      // A footer and the page number, on A4 or Legal paper perhaps below
      // the printer's Letter sheet.
      const int top = Pick(950, 1250);
      AddLabel("REPORT", 10, top, reportKeys);
      sections_ += Control(Key("VARIABLE", reportKeys), "PageNo", "REPORT", 600, top, 100, 20,
                           "VARTYPE=Page #\n");
    }
    const int paper = Pick(0, 5);
    return Styles(Chance(0.5) ? "10.0" : "10.5", paper == 4 ? "8.27" : "8.5",
                  paper == 4 ? "11.69" : paper == 5 ? "14" : "11.0") +
           "[REPORT]\n" + reportKeys + sections_;
  }

  // Enters everything through the exports.
  void Fill() { FillContainer(body_); }

  const std::set<std::string>& Values() const { return values_; }
  const std::vector<OrderCheck>& OrderChecks() const { return orderChecks_; }
  const std::vector<std::string>& InOrderSet() const { return setSoFar_; }

 private:
  struct Region {
    std::string name;
    std::string variable;  // empty when it holds no value of its own
    int varWidth = 150, varHeight = 20;
    bool repeat = false;
    int depth = 0;
    int height = 0;
    int varLeft = 10;
    std::vector<Region> inner;  // the repeat regions or container it holds, top down
    std::string total;          // a value below them
    std::string dynamicImage;   // a picture the host leaves empty
  };

  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

  std::string Key(const std::string& type, std::string& keys) {
    const std::string key = "RC" + std::to_string(++keyCount_);
    keys += key + "=" + type + "\n";
    return key;
  }
  void AddLabel(const std::string& parent, int left, int top, std::string& keys) {
    sections_ += Control(Key("LABEL", keys), "L" + std::to_string(keyCount_), parent, left, top,
                         150, 20, "TEXT=label" + std::to_string(keyCount_) + "\n");
  }
  // A row beside a total: a label, a picture, rich text and a shape.
  void AddBelowItems(const std::string& parent, int top, std::string& keys) {
    if (Chance(0.5)) AddLabel(parent, 200, top, keys);
    if (Chance(0.5)) {
      sections_ += Control(Key("IMAGEREGION", keys), "P" + std::to_string(keyCount_), parent, 380,
                           top, 40, 20, "IMAGEFILE=pic.bmp\n");
    }
    if (Chance(0.5)) {
      sections_ += Control(Key("RICHTEXTREGION", keys), "X" + std::to_string(keyCount_), parent,
                           430, top, 60, 20, "RTFFILE=\n");
    }
    if (Chance(0.5)) {
      sections_ += Control(Key("SHAPEREGION", keys), "D" + std::to_string(keyCount_), parent, 500,
                           top, 40, 20, "FILLCOLOR=" + std::to_string(kDecorFill) + "\n");
    }
  }
  std::string AddVariable(const std::string& parent, int left, int top, std::string& keys) {
    const std::string name = "V" + std::to_string(keyCount_ + 1);
    sections_ += Control(Key("VARIABLE", keys), name, parent, left, top, 150, 20,
                         "VARTYPE=string\n");
    return name;
  }

  // A fixed or shape region: an optional title, its own value, then a repeat
  // region or a further container, and an optional footer.
  Region Container(const std::string& name, const std::string& parent, const std::string& type,
                   int left, int top, int width, int height, int depth,
                   std::string& parentKeys, bool pageWise = false) {
    const std::string more = type == "FIXEDREGION" && Chance(0.3) ? "ABSOLUTE=TRUE\n" : "";
    sections_ += Control(Key(type, parentKeys), name, parent, left, top, width, height, more);
    Region region{name, {}, 150, 20, false, depth, height, 10, {}, {}, {}};
    std::string keys;
    int y = 0;
    // Outside records, a title keeps a region's content page by page: its
    // labels above the records stay where the design puts them on every
    // page, and its footer follows the records. A container inside it keeps
    // its labels on every page, and records run over a footer there (no
    // footer then).
    const bool titled = depth > 0 && Chance(0.35);
    pageWise = pageWise || titled;
    if (titled) {
      // Now and then records in the title, and a label below them.
      const bool records = height >= 160 && Chance(0.4);
      const int titleHeight = records ? Pick(70, 80) : Pick(20, 50);
      const std::string title = name + "T";
      sections_ += Control(Key("TITLEREGION", keys), title, name, 0, 0, width, titleHeight);
      std::string titleKeys;
      AddLabel(title, 10, 0, titleKeys);
      if (records) {
        Region titleRegion{title, {}, 150, 20, false, depth, titleHeight, 10, {}, {}, {}};
        titleRegion.inner.push_back(
            Repeat(title + "R", title, 20, width, 20, depth + 1, titleKeys));
        AddLabel(title, 10, 40 + Pick(0, 10), titleKeys);
        region.inner.push_back(titleRegion);
      }
      sections_ += "[" + title + "]\n" + titleKeys;
      y = titleHeight;
    }
    if (Chance(0.6)) {
      // Now and then near the paper's right edge, where a short text still
      // shows whole and a long one does not.
      region.varLeft = Chance(0.2) ? Pick(600, 720) : 10;
      region.variable = AddVariable(name, region.varLeft, y, keys);
      if (Chance(0.3)) AddLabel(name, 420, y, keys);
      y += 20 + Pick(0, 10);
    }
    const bool footer = (titled || !pageWise) && Chance(0.3);
    const bool totals = Chance(0.5);
    const int room = height - y - (footer ? 30 : 0) - (totals ? 30 : 0);
    if (depth < 3 && room >= 80) {
      if (Chance(0.75)) {
        const bool second = room >= 160 && Chance(0.3);
        region.inner.push_back(
            Repeat(name + "R", name, y, width, second ? room / 2 : room, depth + 1, keys));
        if (second) {
          region.inner.push_back(Repeat(name + "S", name, y + region.inner.back().height + Pick(0, 10),
                                        width, room / 2 - 10, depth + 1, keys));
        }
      } else {
        region.inner.push_back(Container(name + "C", name, Chance(0.5) ? "FIXEDREGION" : "SHAPEREGION",
                                         0, y, width, room, depth + 1, keys, pageWise));
      }
    }
    if (totals && !region.inner.empty()) {
      const int totalTop = height - (footer ? 30 : 0) - 25;
      region.total = AddVariable(name, 10, totalTop, keys);
    }
    if (footer) AddLabel(name, 10, height - 25, keys);
    sections_ += "[" + name + "]\n" + keys;
    return region;
  }

  // A repeat region within room: its value on top, optionally nested records
  // (or a container of records) below it.
  Region Repeat(const std::string& name, const std::string& parent, int top, int width, int room,
                int depth, std::string& parentKeys) {
    Region region{name, {}, 150, 20, true, depth, 0, 10, {}, {}, {}};
    std::string keys;
    region.variable = AddVariable(name, 10 + 10 * depth, 0, keys);
    if (Chance(0.3)) {
      // A picture and rich text whose file the author has not chosen yet, and
      // a picture the host leaves empty.
      sections_ += Control(Key("IMAGEREGION", keys), name + "I", name, 380, 0, 40, 20, "IMAGEFILE=\n");
      sections_ += Control(Key("RICHTEXTREGION", keys), name + "T", name, 430, 0, 60, 20, "RTFFILE=\n");
      region.dynamicImage = name + "D";
      sections_ += Control(Key("IMAGEREGION", keys), region.dynamicImage, name, 500, 0, 40, 20,
                           "IMAGEFILE=DYNAMIC\n");
    }
    int height = 20 + Pick(0, 30);
    const int nestedTop = 20 + Pick(0, 10);
    int innerTop = nestedTop;  // the top of the lowest region nested in the record
    // A group footer below the nested records: its subtotal, a label, a
    // picture, rich text, a shape, all within the record's box.
    const bool groupFooter = Chance(0.6);
    const int nestedRoom = std::min(room - nestedTop - (groupFooter ? 30 : 0), 140);
    if (depth < 3 && nestedRoom >= 20 && Chance(0.5)) {
      if (nestedRoom >= 90 && Chance(0.2)) {
        const int inner = Pick(90, nestedRoom);
        region.inner.push_back(Container(name + "C", name, Chance(0.5) ? "FIXEDREGION" : "SHAPEREGION",
                                         0, nestedTop, width, inner, depth + 1, keys));
      } else {
        // Now and then a second repeat region below the first, in the record.
        const bool second = nestedRoom >= 60 && Chance(0.3);
        const int share = second ? nestedRoom / 2 : nestedRoom;
        region.inner.push_back(Repeat(name + "R", name, nestedTop, width, share, depth + 1, keys));
        if (second) {
          innerTop = nestedTop + region.inner.back().height + Pick(0, 10);
          region.inner.push_back(
              Repeat(name + "S", name, innerTop, width, share - 10, depth + 1, keys));
        }
      }
      height = innerTop + region.inner.back().height + Pick(0, 10);
      if (groupFooter) {
        region.total = AddVariable(name, 10, height, keys);
        AddBelowItems(name, height, keys);
        height = std::min(height + 20 + Pick(0, 10), room);
      }
    }
    region.height = std::min(height, room);
    sections_ += Control(Key("REPEATREGION", parentKeys), name, parent, 0, top, width,
                         region.height, Chance(0.5) ? "MULTIPAGE=TRUE\n" : "");
    sections_ += "[" + name + "]\n" + keys;
    return region;
  }

  int RecordCount(int depth) {
    static constexpr int kCounts[] = {0, 1, 2, 3, 5, 8, 15, 25, 40, 60};
    const int count = kCounts[Pick(0, depth <= 1 ? 9 : 8)];
    // Deep nesting multiplies; keep one report in the thousands of values.
    return valuesSet_ > 3000 ? std::min(count, 2) : count;
  }

  void SetValue(const std::string& variable, bool mayBeLong) {
    if (variable.empty()) return;
    std::string text = "v" + std::to_string(values_.size() + 1);
    if (mayBeLong && Chance(0.2)) text += "-" + std::string(45, 'x');
    values_.insert(text);
    setSoFar_.push_back(text);
    ++valuesSet_;
    zBxSetVariable(variable.c_str(), text.c_str());
  }

  void FillContainer(const Region& region) {
    zBxBeginRegion(region.name.c_str());
    SetValue(region.variable, region.varLeft > 10);
    if (!region.dynamicImage.empty()) zBxSetVariable(region.dynamicImage.c_str(), "");
    // The host may set a total before the records it sums up.
    const bool totalFirst = Chance(0.3);
    if (totalFirst) SetValue(region.total, false);
    const size_t recordsStart = setSoFar_.size();
    size_t previous = recordsStart;
    for (size_t k = 0; k < region.inner.size(); ++k) {
      const size_t start = setSoFar_.size();
      const int count = region.inner[k].repeat ? RecordCount(region.inner[k].depth) : 1;
      for (int i = 0; i < count; ++i) FillContainer(region.inner[k]);
      // A second repeat region's records come after the first one's.
      if (k > 0) orderChecks_.push_back({{previous, start}, {start, setSoFar_.size()}});
      previous = start;
    }
    const size_t recordsEnd = setSoFar_.size();
    if (!totalFirst) SetValue(region.total, false);
    if (!region.total.empty() && !region.inner.empty()) {
      const size_t total = totalFirst ? recordsStart - 1 : recordsEnd;
      orderChecks_.push_back({{recordsStart, recordsEnd}, {total, total + 1}});
    }
    zBxEndRegion();
  }

  std::mt19937 rng_;
  int keyCount_ = 0;
  std::string sections_;
  Region body_;
  std::set<std::string> values_;
  std::vector<std::string> setSoFar_;  // the values in the order they were set
  std::vector<OrderCheck> orderChecks_;
  int valuesSet_ = 0;
};

bool Overlap(const platform::TRect& a, const platform::TRect& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// A text as far as its characters reach (the cell its background paints); a
// line, frame, shape, picture or rich text its points.
platform::TRect DrawnBox(const platform::CanvasCall& call) {
  platform::TRect drawn = call.rect;
  if (call.kind == platform::CanvasCall::Kind::TextOut) {
    const platform::TPoint size = platform::DrawnTextSize(call.font, call.text, 600);
    drawn.Right += size.X;
    drawn.Bottom += size.Y;
  }
  return drawn;
}

bool OnSheet(const platform::TRect& drawn) {
  return drawn.Left >= kSheet.Left && drawn.Top >= kSheet.Top && drawn.Right <= kSheet.Right &&
         drawn.Bottom <= kSheet.Bottom;
}

// What covers its box: texts, pictures, rich text and decor shapes; not the
// frames and container shapes that hold them.
bool IsCell(const platform::CanvasCall& call) {
  using Kind = platform::CanvasCall::Kind;
  switch (call.kind) {
    case Kind::TextOut:
    case Kind::StretchDIBits:
    case Kind::FormatRichText:
      return true;
    case Kind::Rectangle:
      return call.brush.Color == kDecorFill;
    default:
      return false;
  }
}

struct Drawn {
  size_t page = 0;
  platform::TRect box;
};

// The rules one printed report broke, by name. The first staticCalls calls
// of each page draw the static layer, whose content the records keep clear
// of by design.
std::set<std::string> BrokenRules(const std::set<std::string>& values,
                                  const std::vector<std::string>& inOrderSet,
                                  const std::vector<OrderCheck>& orderChecks,
                                  const platform::RecordingPrinter::Job& job,
                                  const std::vector<std::string>& messages, size_t staticCalls) {
  std::set<std::string> broken;
  std::map<std::string, Drawn> drawn;
  bool offSheet = false;
  for (size_t page = 0; page < job.pages.size(); ++page) {
    const std::vector<platform::CanvasCall>& calls = job.pages[page].Calls;
    std::vector<std::pair<const platform::CanvasCall*, platform::TRect>> cells;
    for (size_t i = 0; i < calls.size(); ++i) {
      const platform::CanvasCall& call = calls[i];
      const platform::TRect box = DrawnBox(call);
      if (!OnSheet(box)) offSheet = true;
      if (call.kind == platform::CanvasCall::Kind::TextOut && values.contains(call.text)) {
        if (!drawn.emplace(call.text, Drawn{page, box}).second) broken.insert("drawn twice");
      }
      if (i < staticCalls || !IsCell(call)) continue;
      // The same item drawn twice at one place covers nothing else.
      for (const auto& [other, otherBox] : cells) {
        if (Overlap(box, otherBox) &&
            (call.rect != other->rect || call.text != other->text || call.kind != other->kind)) {
          broken.insert("two items share a spot");
        }
      }
      cells.emplace_back(&call, box);
    }
  }
  for (const auto& [before, after] : orderChecks) {
    // The lowest of the first span against the highest of the second.
    std::pair<size_t, int32_t> lowest{0, INT32_MIN}, highest{SIZE_MAX, INT32_MAX};
    for (size_t i = before.first; i < before.second; ++i) {
      const auto found = drawn.find(inOrderSet[i]);
      if (found != drawn.end()) lowest = std::max(lowest, std::pair{found->second.page, found->second.box.Bottom});
    }
    for (size_t i = after.first; i < after.second; ++i) {
      const auto found = drawn.find(inOrderSet[i]);
      if (found != drawn.end()) highest = std::min(highest, std::pair{found->second.page, found->second.box.Top});
    }
    if (highest < lowest) broken.insert("a value before the records above it");
  }
  // No picture of these reports is one that cannot be drawn.
  const bool pictureMessage = std::any_of(messages.begin(), messages.end(), [](const std::string& text) {
    return text.find("extention") != std::string::npos || text.find("Picture") != std::string::npos;
  });
  if (pictureMessage) broken.insert("a message about a picture");
  const bool missing = drawn.size() < values.size();
  if (missing && messages.empty()) broken.insert("lost without a message");
  if (offSheet && messages.empty()) broken.insert("beyond the sheet without a message");
  if (!missing && !offSheet && !messages.empty()) broken.insert("message with nothing lost");
  return broken;
}

// How many calls the static layer makes on every page.
size_t StaticLayerCalls() {
  platform::RecordingCanvas canvas;
  engine::SelectTarget(engine::TargetKind::Preview, &canvas);
  engine::DrawPage(0);
  engine::SelectTarget(engine::TargetKind::Preview, nullptr);
  return canvas.Calls.size();
}

class RandomReports : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ClearErrorFlag();
    zBxFreeReport();
    engine::ClearErrorFlag();
    previous_ = platform::SetPrinter(&printer_);
  }
  void TearDown() override {
    engine::ClearErrorFlag();
    zBxFreeReport();
    engine::ClearErrorFlag();
    platform::SetPrinter(previous_);
  }

  tessel_test::TemplateFolder folder_;
  platform::ScopedMessageRecorder messages_;
  platform::RecordingPrinter printer_;
  platform::TPrinter* previous_ = nullptr;
};

TEST_F(RandomReports, EveryValueOnceInItsOwnSpotOrAMessageSaysWhatWasNot) {
  // TESSEL_REPORT_SEED=n replays one report and shows its template.
  const char* only = std::getenv("TESSEL_REPORT_SEED");
  const uint32_t first = only ? static_cast<uint32_t>(std::stoul(only)) : 1;
  const uint32_t last = only ? first : 1200;
  std::map<std::string, std::vector<uint32_t>> failures;
  for (uint32_t seed = first; seed <= last; ++seed) {
    RandomReport report(seed);
    const std::string text = report.Template();
    const std::string path = folder_.Write("random.qnf", text);
    if (seed == first) {
      QImage picture(4, 3, QImage::Format_RGB32);
      picture.fill(QColor(10, 200, 30));
      ASSERT_TRUE(picture.save(QString::fromStdString(folder_.Write("pic.bmp", "")), "BMP"));
    }
    messages_.Clear();
    printer_.Jobs.clear();
    engine::ClearErrorFlag();
    zBxCreateReport(path.c_str());
    report.Fill();
    ASSERT_EQ(messages_.Texts(), std::vector<std::string>{}) << "seed " << seed;
    zBxPrintReport();
    ASSERT_EQ(printer_.Jobs.size(), 1u) << "seed " << seed;
    const std::vector<std::string> told = messages_.Texts();
    const size_t staticCalls = StaticLayerCalls();
    for (const std::string& rule :
         BrokenRules(report.Values(), report.InOrderSet(), report.OrderChecks(), printer_.Jobs[0],
                     told, staticCalls)) {
      failures[rule].push_back(seed);
    }
    if (only) {
      std::cout << text;
      for (const std::string& message : told) std::cout << message << "\n";
      for (size_t page = 0; page < engine::GetPages().size(); ++page) {
        for (const auto& placed : *engine::GetPages()[page]) {
          const platform::TRect& r = placed->rect;
          std::cout << "page " << page << " " << placed->entry->item->Name << " " << r.Left << ","
                    << r.Top << "," << r.Right << "," << r.Bottom << "\n";
        }
      }
    }
    zBxFreeReport();
  }
  std::ostringstream summary;
  for (const auto& [rule, seeds] : failures) {
    summary << rule << ": " << seeds.size() << " reports, seeds";
    for (size_t i = 0; i < seeds.size() && i < 8; ++i) summary << " " << seeds[i];
    summary << "\n";
  }
  EXPECT_TRUE(failures.empty()) << summary.str();
}

}  // namespace
