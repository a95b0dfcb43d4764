// A design saved, opened and saved again gives the same file, and the
// objects read back are those that were saved.
#include <algorithm>
#include <random>

#include "platform/system/file_paths.h"
#include "tests/designer_templates/template_fixture.h"

namespace tessel_test {
namespace {

using designer::TForm1;

// Fixture that builds a design with every kind of object, styles included, for save-and-open
// comparisons.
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
    // The first added style is index 1 and the second index 2; index 0 is the default.
    AddStyle({0, "Heading", 1, 12, 0x800000, "Arial", "NONE"});
    AddStyle({0, "Alert", 3, 9, 0x0000FF, "Courier New", ""});
    designer::TRegion* body = Fixed(f.REPORT, 20, 30);
    body->FBorder = {15, 2, 0x808080, 1};
    body->FAbsolute = 1;
    designer::TStyledLabel* heading = Text(body, 10, 10);
    f.ApplyStyle(heading, Style(1));
    heading->SetCaption("Stock & prices");
    // Placed through the Date command, so it reads back as a date variable.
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
    // The highlight value is stored as text.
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
    // DYNAMIC stands in place of a file name on both the image and the second rich text region.
    logo->FImageFile = "DYNAMIC";
    auto* notes = Place<designer::TRichTextRegion>(&TForm1::SpeedButton7Click, body, 400, 100);
    // An empty middle line checks that blank lines survive the file.
    notes->FRichEdit->SetLines({"First line", "", "Third line"});
    f.ApplyStyle(notes->FRichEdit, Style(1));
    auto* letter = Place<designer::TRichTextRegion>(&TForm1::SpeedButton7Click, body, 400, 420);
    letter->FRtfFile = "DYNAMIC";
    // Made through SpeedButton12Click; it reads back as a TTitleRegion.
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
  // Opening raises no message box as well as no error.
  EXPECT_TRUE(dialogs->Messages().empty());
  TForm1& f = form();
  // A freshly opened template is not marked changed.
  EXPECT_FALSE(f.FModified);
  EXPECT_EQ(f.FFileName, WindowsPath("first.qnf"));
  EXPECT_EQ(f.Caption(), platform::NativeOfSystemPath(f.FFileName));
  SaveAs("second.qnf");
  // The second save must match the first byte for byte.
  EXPECT_EQ(Bytes("second.qnf"), Bytes("first.qnf"));
}

TEST_F(RoundTrip, TheObjectsReadBackAreThoseSaved) {
  BuildDesign();
  SaveAs("design.qnf");
  Open("design.qnf");
  TForm1& f = form();

  // The default style plus the two added ones.
  ASSERT_EQ(f.FStyleCount, 3);
  EXPECT_EQ(Style(1), (designer::TStyleRecord{0, "Heading", 1, 12, 0x800000, "Arial", "NONE"}));
  EXPECT_EQ(Style(2), (designer::TStyleRecord{0, "Alert", 3, 9, 0x0000FF, "Courier New", ""}));
  ASSERT_EQ(f.SelectStyle1->Count(), 3);
  EXPECT_EQ(f.SelectStyle1->Items(2)->Caption(), "Alert");

  auto* body = Object<designer::TRegion>("Region1");
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->Parent(), f.REPORT);
  // Placed at 20, 30; 600 by 750 is the size a region made by Fixed has.
  EXPECT_EQ(body->DesignBounds(), (platform::TBounds{20, 30, 600, 750}));
  EXPECT_EQ(body->FBorder, (designer::TBorderRecord{15, 2, 0x808080, 1}));
  EXPECT_EQ(body->FAbsolute, 1);
  // The hint is set to the region's name.
  EXPECT_EQ(body->Hint(), "Region1");

  // Labels are renumbered on reading: TEXT1 is the heading, TEXT2 the repeat region's label, TEXT3
  // the ellipse's and TEXT4 the title region's, matching the file's order of labels before
  // regions.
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
  // Only the highlight style was set, so the label keeps the default style.
  EXPECT_EQ(quantity->StyleName, "DEFAULTSTYLE");
  EXPECT_EQ(quantity->MasterVariable, 1);
  EXPECT_EQ(Object<designer::TVariableLabel>("Today")->VariableType, designer::TVariableType::DateVar);

  auto* rows = dynamic_cast<designer::TRegion*>(quantity->Parent());
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(rows->RegionType, designer::TRegionType::repeatRegion);
  // A repeat region made by Repeat1Click reads back as multi-page.
  EXPECT_TRUE(rows->MultiPage);
  EXPECT_EQ(rows->DesignBounds(), (platform::TBounds{0, 60, 580, 24}));

  auto* line = Object<designer::TShapeRegion>("SHAPE1");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->Shape, designer::kVerticalLine);
  EXPECT_EQ(line->BorderColor, 0x0000FF);
  EXPECT_EQ(line->BorderThickness, 3);
  // The drawn shape's pen takes the border colour read back.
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
  // The style applied to the rich edit is read back by name and font.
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
  // Labels are numbered in the order placed.
  Text(inner, 1, 1)->SetCaption("deep");      // TEXT1
  Text(outer, 1, 1)->SetCaption("shallow");   // TEXT2
  Text(outer, 1, 30)->SetName("Caption");     // renamed by the author
  SaveAs("labels.qnf");
  Open("labels.qnf");
  // The file lists a container's labels before its regions.
  EXPECT_EQ(Object<designer::TStyledLabel>("TEXT1")->Caption(), "shallow");
  // The renamed label still shows TEXT3, the caption it got when placed, while its author's name
  // Caption is not kept.
  EXPECT_EQ(Object<designer::TStyledLabel>("TEXT2")->Caption(), "TEXT3");
  EXPECT_EQ(Object<designer::TStyledLabel>("TEXT3")->Caption(), "deep");
  EXPECT_EQ(Object("Caption"), nullptr);
  EXPECT_EQ(f.FTextCount, 3);
  // Saved again, the file names them as they are now, and stays so.
  SaveAs("again.qnf");
  Open("again.qnf");
  SaveAs("third.qnf");
  // Once renumbered, saving, opening and saving again gives the same file.
  EXPECT_EQ(Bytes("third.qnf"), Bytes("again.qnf"));
}

// What a design holds of names and texts, one line per object, sorted;
// labels by their text alone, since reading names them anew, and direct
// text run together, since a line too long for one value is stored as two.
std::vector<std::string> NamesAndTexts(const platform::TControl& control) {
  // Each entry starts with the parent's name, so an object moved to another container shows up as
  // a difference.
  std::string entry = control.Parent() ? control.Parent()->Name() + " > " : "";
  if (auto* label = dynamic_cast<const designer::TStyledLabel*>(&control)) entry += "text " + label->Caption();
  else if (auto* variable = dynamic_cast<const designer::TVariableLabel*>(&control)) entry += variable->Caption();
  else if (dynamic_cast<const designer::TRegion*>(&control)) entry += control.Name();
  // The lines are joined without a separator, so a line split into two stored values still
  // compares equal.
  if (auto* richText = dynamic_cast<const designer::TRichTextRegion*>(&control))
    for (const std::string& line : richText->FRichEdit->Lines()) entry += line;
  std::vector<std::string> found = {entry};
  // Every windowed control is walked, so regions and their contents at any depth are listed.
  if (auto* container = dynamic_cast<const platform::TWinControl*>(&control))
    for (int i = 0; i < container->ControlCount(); ++i)
      for (std::string& inner : NamesAndTexts(*container->Controls(i))) found.push_back(inner);
  // Sorted so the order controls are created in does not matter.
  std::sort(found.begin(), found.end());
  return found;
}

// Designs made through the commands, with names and texts of every length
// around what a template value holds (some with letters it cannot hold),
// copies of them and of a region holding labels pasted, and direct text of any length passed through the
// paragraph dialog: what the commands took opens again whole, the rest was
// refused with a message, and saving the opened design gives the same file.
TEST_F(RoundTrip, WhatTheCommandsTakeOpensAgainWhole) {
  TForm1& f = form();
  // A fixed seed makes every run type the same texts.
  std::mt19937 random(1023);
  const auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  // Lengths taken from the back first: 1023, 1024, 1, 1100 and 1022, around the 1023-byte value
  // limit; then random lengths from 4 to 1100.
  std::vector<int> edges = {1022, 1100, 1, 1024, 1023};
  const auto text = [&](const std::string& start, const std::string& letters) {
    std::string typed = start;
    for (int length = edges.empty() ? pick(4, 1100) : edges.back(); static_cast<int>(typed.size()) < length;)
      typed += letters[static_cast<std::size_t>(pick(0, static_cast<int>(letters.size()) - 1))];
    if (!edges.empty()) edges.pop_back();
    return typed;
  };
  const std::string nameLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_";
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // From the second round on the design is changed; Button2 lets New go ahead without saving.
    if (f.FModified) modals->Press("NotSavedForm", "Button2");
    modals->Press("ReportStyleForm", "BitBtn1");
    f.Blank1Click(nullptr);
    designer::TRegion* body = Fixed(f.REPORT, 10, 10);
    auto* notes = Place<designer::TRichTextRegion>(&TForm1::SpeedButton7Click, body, 300, 400);
    auto* variable = Place(&TForm1::String1Click, body, 300, 5);
    for (const auto& [object, command] : std::vector<std::pair<platform::TControl*, Command>>{
             {body, &TForm1::RegionNameClick}, {Place(&TForm1::Repeat1Click, body, 5, 200), &TForm1::RegionNameClick},
             {Place(&TForm1::Shape1Click, body, 5, 300), &TForm1::RegionNameClick},
             {Place(&TForm1::FixedImage1Click, body, 300, 300), &TForm1::EditImageName1Click},
             {notes, &TForm1::EditImageName2Click}, {variable, &TForm1::MenuItem1Click},
             {Text(body, 5, 30), &TForm1::EditText1Click}, {Text(body, 5, 50), &TForm1::EditText1Click}}) {
      const bool label = command == &TForm1::EditText1Click;
      // Names start with N and the round number; labels use quotes, braces, equals and a bracket,
      // and one in four also ends in a Cyrillic letter.
      const std::string typed = text(label ? "" : "N" + std::to_string(round), label ? "ab \"'{}=[" : nameLetters) +
                                (label && pick(0, 3) == 0 ? "Ж" : "");
      // A value fits only if it has at most 1023 bytes and no Cyrillic letter, which takes two
      // bytes here.
      const bool fits = typed.size() <= 1023 && typed.find("Ж") == std::string::npos;
      dialogs->ReplyText(typed);
      // A refused value brings a message, answered with OK.
      if (!fits) dialogs->ReplyButton(platform::mrOk);
      // The commands act on the current object.
      program().CurrentObject = object;
      (f.*command)(nullptr);
      // The value is taken exactly when it fits and left unchanged when it does not.
      EXPECT_EQ((label ? static_cast<platform::TLabel*>(object)->Caption() : object->Name()) == typed, fits);
    }
    // Copy and Paste as their clicks do: the copy's name is numbered, the
    // labels inside a region's copy as Open numbers them.
    designer::TRegion* held = Fixed(body, 5, 500);
    Text(held, 5, 5);
    Text(held, 5, 25);
    for (platform::TControl* source : std::initializer_list<platform::TControl*>{variable, held}) {
      f.Copy1Click(nullptr);
      f.PlaceObject(source);
      f.Paste1Click(nullptr);
      ASSERT_NE(f.PlaceObject(body), nullptr);
    }
    std::vector<std::string> lines;
    // The first round passes 1000 lines through the dialog, the others between 0 and 60.
    for (int i = round == 0 ? 1000 : pick(0, 60); i > 0; --i) lines.push_back(text("", "ab \"'=[]"));
    notes->FRichEdit->SetLines(lines);
    modals->Press("ParagraphForm", "BitBtn1");
    program().CurrentObject = notes;
    f.Direct1Click(nullptr);
    // OK in the paragraph dialog must leave the lines exactly as set.
    EXPECT_EQ(notes->FRichEdit->Lines(), lines) << "passed through the paragraph dialog";

    // Taken before saving, so reading back is compared with the design as built.
    const std::vector<std::string> expected = NamesAndTexts(*f.REPORT);
    const std::string saved = "generated" + std::to_string(round) + ".qnf";
    SaveAs(saved);
    Open(saved);
    EXPECT_EQ(NamesAndTexts(*f.REPORT), expected);
    SaveAs("again" + std::to_string(round) + ".qnf");
    // The design read back saves to the same bytes as the first save.
    EXPECT_EQ(Bytes("again" + std::to_string(round) + ".qnf"), Bytes(saved));
  }
}

TEST_F(RoundTrip, TheShippedSampleOpensAndSavesBackByteForByte) {
  // TESSEL_SAMPLES gives the folder of the sample template; an empty read fails the test at once.
  const std::string sample = ReadFileBytes(std::string(TESSEL_SAMPLES) + "/sample.qnf");
  ASSERT_FALSE(sample.empty());
  Write("sample.qnf", sample);
  Open("sample.qnf");
  EXPECT_TRUE(Errors().empty());
  EXPECT_TRUE(dialogs->Messages().empty());
  EXPECT_NE(Object("Records"), nullptr);
  SaveAs("saved.qnf");
  // The saved template must equal the sample byte for byte.
  EXPECT_EQ(Bytes("saved.qnf"), sample);
}

}  // namespace
}  // namespace tessel_test
