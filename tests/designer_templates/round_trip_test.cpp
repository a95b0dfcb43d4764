// A design saved, opened and saved again gives the same file, and the
// objects read back are those that were saved.
#include <algorithm>
#include <random>

#include "designer/dialogs/paragraph_form.h"
#include "tests/designer_templates/template_fixture.h"

namespace tessel_test {
namespace {

using designer::TForm1;

class RoundTrip : public TemplateTest {
 protected:
  // Style index in use, with its seven menu items.
  void AddStyle(const designer::TStyleRecord& style) {
    TForm1& f = form();
    *f.Program().StyleList[static_cast<std::size_t>(f.FStyleCount)] = style;
    f.CreateStyleMenuItems(f.FStyleCount);
    ++f.FStyleCount;
  }
  const designer::TStyleRecord& Style(int index) { return *form().Program().StyleList[static_cast<std::size_t>(index)]; }

  // Every kind with properties off their defaults, labels placed in the
  // order the file lists them.
  void BuildDesign() {
    TForm1& f = form();
    AddStyle({0, "Heading", 1, 12, 0x800000, "Arial", "NONE"});
    AddStyle({0, "Alert", 3, 9, 0x0000FF, "Courier New", ""});
    designer::TRegion* body = Fixed(f.REPORT, 20, 30);
    body->FBorder = {15, 2, 0x808080, 1};
    body->FAbsolute = 1;
    designer::TStyledLabel* heading = Text(body, 10, 10);
    f.ApplyStyle(heading, Style(1));
    heading->SetCaption("Stock & prices");
    auto* date = Place<designer::TVariableLabel>(&TForm1::Date1Click, body, 400, 10);
    date->SetName("Today");
    date->SetCaption("Today");
    auto* rows = Place<designer::TRegion>(&TForm1::Repeat1Click, body, 0, 60);
    rows->SetBounds(0, 60, 580, 24);
    rows->FBorder = {1, 1, 0xC0C0C0, 3};
    Text(rows, 2, 2)->SetCaption("Row");
    auto* quantity = Place<designer::TVariableLabel>(&TForm1::Integer1Click, rows, 100, 2);
    quantity->SetName("Quantity");
    quantity->SetCaption("Quantity");
    quantity->HighlightWhen = designer::hlType::lessThan;
    quantity->HighlightValue = "12";
    quantity->HighlightStyle = "Alert";
    quantity->MasterVariable = 1;
    auto* line = Place<designer::TShapeRegion>(&TForm1::Shape1Click, body, 10, 100);
    line->SetShape(designer::kVerticalLine);
    line->SetBorderColor(0x0000FF);
    line->SetBorderThickness(3);
    auto* box = Place<designer::TShapeRegion>(&TForm1::Shape1Click, body, 40, 100);
    box->SetShape(designer::kEllipse);
    box->SetFillColor(0xFFFF00);
    box->SetFillPattern(6);
    box->SetBorderPattern(2);
    Text(box, 5, 5)->SetCaption("In the ellipse");
    auto* logo = Place<designer::TImageRegion>(&TForm1::FixedImage1Click, body, 250, 100);
    logo->FImageFile = "DYNAMIC";
    auto* notes = Place<designer::TRichTextRegion>(&TForm1::SpeedButton7Click, body, 400, 100);
    notes->FRichEdit->SetLines({"First line", "", "Third line"});
    f.ApplyStyle(notes->FRichEdit, Style(1));
    auto* letter = Place<designer::TRichTextRegion>(&TForm1::SpeedButton7Click, body, 400, 420);
    letter->FRtfFile = "DYNAMIC";
    auto* titles = Place<designer::TRegion>(&TForm1::SpeedButton12Click, body, 0, 40);
    titles->SetBounds(0, 40, 580, 20);
    Text(titles, 1, 1)->SetCaption("Titles");
  }
};

TEST_F(RoundTrip, SavedOpenedAndSavedAgainGivesTheSameFile) {
  BuildDesign();
  SaveAs("first.qnf");
  ASSERT_TRUE(Errors().empty());
  Open("first.qnf");
  EXPECT_TRUE(Errors().empty());
  EXPECT_TRUE(dialogs->Messages().empty());
  TForm1& f = form();
  EXPECT_FALSE(f.FModified);
  EXPECT_EQ(f.FFileName, WindowsPath("first.qnf"));
  EXPECT_EQ(f.Caption(), f.FFileName);
  SaveAs("second.qnf");
  EXPECT_EQ(Bytes("second.qnf"), Bytes("first.qnf"));
}

TEST_F(RoundTrip, TheObjectsReadBackAreThoseSaved) {
  BuildDesign();
  SaveAs("design.qnf");
  Open("design.qnf");
  TForm1& f = form();

  ASSERT_EQ(f.FStyleCount, 3);
  EXPECT_EQ(Style(1), (designer::TStyleRecord{0, "Heading", 1, 12, 0x800000, "Arial", "NONE"}));
  EXPECT_EQ(Style(2), (designer::TStyleRecord{0, "Alert", 3, 9, 0x0000FF, "Courier New", ""}));
  ASSERT_EQ(f.SelectStyle1->Count(), 3);
  EXPECT_EQ(f.SelectStyle1->Items(2)->Caption(), "Alert");

  auto* body = Object<designer::TRegion>("Region1");
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->Parent(), f.REPORT);
  EXPECT_EQ(body->DesignBounds(), (platform::TBounds{20, 30, 600, 750}));
  EXPECT_EQ(body->FBorder, (designer::TBorderRecord{15, 2, 0x808080, 1}));
  EXPECT_EQ(body->FAbsolute, 1);
  EXPECT_EQ(body->Hint(), "Region1");

  auto* heading = Object<designer::TStyledLabel>("TEXT1");
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->Caption(), "Stock & prices");
  EXPECT_EQ(heading->StyleName, "Heading");
  EXPECT_EQ(heading->DesignFont(), (platform::TFont{"Arial", 12, 0x800000, 1}));

  auto* quantity = Object<designer::TVariableLabel>("Quantity");
  ASSERT_NE(quantity, nullptr);
  EXPECT_EQ(quantity->Caption(), "Quantity");
  EXPECT_EQ(quantity->VariableType, designer::TVariableType::IntegerVar);
  EXPECT_EQ(quantity->HighlightWhen, designer::hlType::lessThan);
  EXPECT_EQ(quantity->HighlightValueText(), "12");
  EXPECT_EQ(quantity->HighlightStyle, "Alert");
  EXPECT_EQ(quantity->StyleName, "DEFAULTSTYLE");
  EXPECT_EQ(quantity->MasterVariable, 1);
  EXPECT_EQ(Object<designer::TVariableLabel>("Today")->VariableType, designer::TVariableType::DateVar);

  auto* rows = dynamic_cast<designer::TRegion*>(quantity->Parent());
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(rows->RegionType, designer::TRegionType::repeatRegion);
  EXPECT_TRUE(rows->MultiPage);
  EXPECT_EQ(rows->DesignBounds(), (platform::TBounds{0, 60, 580, 24}));

  auto* line = Object<designer::TShapeRegion>("SHAPE1");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->Shape, designer::kVerticalLine);
  EXPECT_EQ(line->BorderColor, 0x0000FF);
  EXPECT_EQ(line->BorderThickness, 3);
  EXPECT_EQ(line->FShapeControl->Pen().Color, 0x0000FFu);
  auto* box = Object<designer::TShapeRegion>("SHAPE2");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->FillColor, 0xFFFF00);
  EXPECT_EQ(box->FillPattern, 6);
  EXPECT_EQ(box->BorderPattern, 2);
  EXPECT_EQ(Object<designer::TStyledLabel>("TEXT3")->Parent(), box);

  auto* notes = Object<designer::TRichTextRegion>("RichTextRegion1");
  ASSERT_NE(notes, nullptr);
  EXPECT_EQ(notes->FRichEdit->Lines(), (std::vector<std::string>{"First line", "", "Third line"}));
  EXPECT_EQ(notes->FStyleName, "Heading");
  EXPECT_EQ(notes->FRichEdit->Font(), (platform::TFont{"Arial", 12, 0x800000, 1}));
  // Direct text stores no folder: it gets the report style's.
  EXPECT_EQ(notes->FFileLocation, "RTFS");
  EXPECT_EQ(Object<designer::TRichTextRegion>("RichTextRegion2")->FRtfFile, "DYNAMIC");
  EXPECT_EQ(Object<designer::TImageRegion>("ImageRegion1")->FImageFile, "DYNAMIC");
  auto* titles = Object<designer::TRegion>("Region3");
  ASSERT_NE(titles, nullptr);
  EXPECT_NE(dynamic_cast<designer::TTitleRegion*>(titles), nullptr);
  EXPECT_EQ(Object<designer::TStyledLabel>("TEXT4")->Caption(), "Titles");
}

TEST_F(RoundTrip, ReadingNumbersLabelsInReadingOrder) {
  TForm1& f = form();
  designer::TRegion* outer = Fixed(f.REPORT, 0, 0);
  designer::TRegion* inner = Fixed(outer, 0, 100);
  Text(inner, 1, 1)->SetCaption("deep");      // TEXT1
  Text(outer, 1, 1)->SetCaption("shallow");   // TEXT2
  Text(outer, 1, 30)->SetName("Caption");     // renamed by the author
  SaveAs("labels.qnf");
  Open("labels.qnf");
  // The file lists a container's labels before its regions.
  EXPECT_EQ(Object<designer::TStyledLabel>("TEXT1")->Caption(), "shallow");
  EXPECT_EQ(Object<designer::TStyledLabel>("TEXT2")->Caption(), "TEXT3");
  EXPECT_EQ(Object<designer::TStyledLabel>("TEXT3")->Caption(), "deep");
  EXPECT_EQ(Object("Caption"), nullptr);
  EXPECT_EQ(f.FTextCount, 3);
  // Saved again, the file names them as they are now, and stays so.
  SaveAs("again.qnf");
  Open("again.qnf");
  SaveAs("third.qnf");
  EXPECT_EQ(Bytes("third.qnf"), Bytes("again.qnf"));
}

// What a design holds of names and texts, one line per object, in no order:
// labels by their text alone, since reading names them anew.
std::vector<std::string> NamesAndTexts(const platform::TControl& control) {
  std::vector<std::string> found;
  const std::string in = control.Parent() ? control.Parent()->Name() + " > " : "";
  if (auto* label = dynamic_cast<const designer::TStyledLabel*>(&control)) found.push_back(in + "text " + label->Caption());
  if (auto* variable = dynamic_cast<const designer::TVariableLabel*>(&control))
    found.push_back(in + "variable " + variable->Name() + " " + variable->Caption());
  if (auto* richText = dynamic_cast<const designer::TRichTextRegion*>(&control)) {
    std::string lines;
    for (const std::string& line : richText->FRichEdit->Lines()) lines += "|" + line;
    found.push_back(in + "rich text " + richText->Name() + lines);
  } else if (auto* region = dynamic_cast<const designer::TRegion*>(&control)) {
    found.push_back(in + "region " + region->Name());
  }
  if (auto* container = dynamic_cast<const platform::TWinControl*>(&control))
    for (int i = 0; i < container->ControlCount(); ++i) {
      std::vector<std::string> inner = NamesAndTexts(*container->Controls(i));
      found.insert(found.end(), inner.begin(), inner.end());
    }
  std::sort(found.begin(), found.end());
  return found;
}

// Designs made through the popup commands, with names and texts of every
// length around what a template holds, and direct text of any length passed
// through the paragraph dialog: what the commands took opens again whole,
// what they refused was refused with a message, and saving the opened
// design gives the same file.
TEST_F(RoundTrip, WhatTheCommandsTakeOpensAgainWhole) {
  TForm1& f = form();
  std::mt19937 random(1023);
  const auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  const auto name = [&](const std::string& prefix, int length) {
    static const std::string kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_";
    std::string text = prefix;
    while (static_cast<int>(text.size()) < length) text += kLetters[static_cast<std::size_t>(pick(0, 62))];
    return text;
  };
  const auto text = [&](int length) {
    std::string typed;
    for (int i = 0; i < length; ++i) typed += pick(0, 9) == 0 ? "\" '"[pick(0, 2)] : static_cast<char>(pick(33, 126));
    return typed;
  };
  // The lengths at the edge come first, then any length.
  std::vector<int> lengths = {1023, 1024, 1, 1100, 1022};
  const auto nextLength = [&] {
    if (lengths.empty()) return pick(4, 1100);
    const int length = std::max(lengths.back(), 4);
    lengths.pop_back();
    return length;
  };
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    if (f.FModified) modals->Press("NotSavedForm", "Button2");
    modals->Press("ReportStyleForm", "BitBtn1");
    f.Blank1Click(nullptr);
    designer::TRegion* body = Fixed(f.REPORT, 10, 10);
    struct Renamed {
      platform::TControl* object;
      Command command;
      std::string prefix;
    };
    const std::vector<Renamed> renamed = {
        {body, &TForm1::RegionNameClick, "Fixed"},
        {Place(&TForm1::Repeat1Click, body, 5, 200), &TForm1::RegionNameClick, "Rows"},
        {Place(&TForm1::Shape1Click, body, 5, 300), &TForm1::RegionNameClick, "Shape"},
        {Place(&TForm1::String1Click, body, 300, 5), &TForm1::MenuItem1Click, "Var"},
        {Place(&TForm1::FixedImage1Click, body, 300, 300), &TForm1::EditImageName1Click, "Image"},
        {Place(&TForm1::SpeedButton7Click, body, 300, 400), &TForm1::EditImageName2Click, "Notes"}};
    for (const auto& [object, command, prefix] : renamed) {
      ASSERT_NE(object, nullptr);
      const std::string answer = name(prefix + std::to_string(round), nextLength());
      dialogs->ReplyText(answer);
      if (answer.size() > 1023) dialogs->ReplyButton(platform::mrOk);
      program().CurrentObject = object;
      (f.*command)(nullptr);
      EXPECT_EQ(object->Name() == answer, answer.size() <= 1023) << answer.size();
    }
    for (int i = 0; i < 3; ++i) {
      designer::TStyledLabel* label = Text(body, 5, 30 + 20 * i);
      const std::string typed = text(nextLength());
      dialogs->ReplyText(typed);
      if (typed.size() > 1023) dialogs->ReplyButton(platform::mrOk);
      program().CurrentObject = label;
      f.EditText1Click(nullptr);
      EXPECT_EQ(label->Caption() == typed, typed.size() <= 1023) << typed.size();
    }
    // Typed into the dialog, then text the region holds from elsewhere
    // passed through it unchanged.
    auto* notes = dynamic_cast<designer::TRichTextRegion*>(renamed.back().object);
    std::vector<std::string> lines;
    for (int i = pick(0, 8); i > 0; --i) lines.push_back(text(pick(0, 700)));
    modals->On("ParagraphForm", [&lines](platform::TForm& dialog) {
      static_cast<designer::TParagraphForm&>(dialog).Memo->SetLines(lines);
      dialog.SetModalResult(platform::mrOk);
    });
    program().CurrentObject = notes;
    f.Direct1Click(nullptr);
    EXPECT_EQ(notes->FRichEdit->Lines(), lines);
    lines.clear();
    for (int i = round == 0 ? 1000 : pick(0, 60); i > 0; --i) lines.push_back(text(pick(0, i % 7 == 0 ? 1100 : 30)));
    notes->FRichEdit->SetLines(lines);
    modals->Press("ParagraphForm", "BitBtn1");
    f.Direct1Click(nullptr);
    EXPECT_EQ(notes->FRichEdit->Lines(), lines);

    // A line longer than a value a template holds goes on in the next,
    // after its last blank that fits.
    std::vector<std::string> expected = NamesAndTexts(*f.REPORT);
    for (std::string& entry : expected) {
      if (entry.find("rich text ") == std::string::npos) continue;
      std::string split = entry.substr(0, entry.find('|'));
      for (const std::string& line : lines) {
        std::size_t from = 0;
        do {
          std::size_t length = std::min<std::size_t>(1023, line.size() - from);
          const std::size_t blank = from + length < line.size() ? line.rfind(' ', from + length - 1) : std::string::npos;
          if (blank != std::string::npos && blank > from) length = blank + 1 - from;
          split += "|" + line.substr(from, length);
          from += length;
        } while (from < line.size());
      }
      entry = split;
    }
    std::sort(expected.begin(), expected.end());
    const std::string saved = "generated" + std::to_string(round) + ".qnf";
    SaveAs(saved);
    Open(saved);
    EXPECT_EQ(NamesAndTexts(*f.REPORT), expected);
    SaveAs("again" + std::to_string(round) + ".qnf");
    EXPECT_EQ(Bytes("again" + std::to_string(round) + ".qnf"), Bytes(saved));
    EXPECT_TRUE(dialogs->AllUsed());
    EXPECT_TRUE(modals->AllUsed());
  }
}

TEST_F(RoundTrip, TheShippedSampleOpensAndSavesBackByteForByte) {
  const std::string sample = ReadFileBytes(std::string(TESSEL_SAMPLES) + "/sample.qnf");
  ASSERT_FALSE(sample.empty());
  Write("sample.qnf", sample);
  Open("sample.qnf");
  EXPECT_TRUE(Errors().empty());
  EXPECT_TRUE(dialogs->Messages().empty());
  EXPECT_NE(Object("Records"), nullptr);
  SaveAs("saved.qnf");
  EXPECT_EQ(Bytes("saved.qnf"), sample);
}

}  // namespace
}  // namespace tessel_test
