// Copy and Paste: the copy is what the template would hold of its source,
// with fresh inner controls and unique names.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <set>

#include "designer/dialogs/rtf_dir.h"
#include "designer/editing/scratch_pad_form.h"
#include "designer/editing/template_copy.h"
#include "platform/ini/ini_file.h"
#include "platform/text/ansi_text.h"
#include "tests/designer_editing/editing_support.h"

namespace tessel_test {
namespace {

class PasteTest : public PasteSetting {
 protected:
  // Every object of the design with its owner, depth first.
  void Walk(platform::TWinControl* container, std::vector<platform::TControl*>& found) {
    // Starts past the inner controls each container holds ahead of its design objects: none on the
    // report, one on a plain region (its paint box at Controls(0), as the copy test checks), two
    // on a shape region. Only design objects are collected.
    const int first = container == form().REPORT ? 0 : dynamic_cast<designer::TShapeRegion*>(container) ? 2 : 1;
    for (int i = first; i < container->ControlCount(); ++i) {
      platform::TControl* child = container->Controls(i);
      found.push_back(child);
      // Any windowed child is searched in turn. The child is recorded before its own objects, so
      // the list is depth first with owners ahead of what they hold.
      if (auto* region = dynamic_cast<platform::TWinControl*>(child)) Walk(region, found);
    }
  }
  // The text the template would hold for the object. Comparing two fragments checks a copy against
  // its source field by field.
  std::string FragmentOf(platform::TControl* object) { return designer::TemplateTextOf(form(), object); }
};

TEST_F(PasteTest, ACopyOfTEXT4WhileItExistsIsTEXT41ThenTEXT42) {
  designer::TStyledLabel* text = nullptr;
  // Each call takes the next number of the text counter, TEXT1 to TEXT4. The loop leaves `text`
  // pointing at the last one.
  for (int i = 0; i < 4; ++i) text = Text(source_, 10, 10 + 20 * i);
  ASSERT_EQ(text->Name(), "TEXT4");
  // DuplicateComponent builds the copy without placing it. While the source name is taken, it
  // appends a digit: TEXT4 gives TEXT41, then TEXT42 on the next call.
  platform::TControl* first = form().DuplicateComponent(text);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Name(), "TEXT41");
  EXPECT_EQ(first->Owner(), form().REPORT);
  EXPECT_EQ(first->Parent(), nullptr) << "placed nowhere yet";
  platform::TControl* second = form().DuplicateComponent(text);
  EXPECT_EQ(second->Name(), "TEXT42");
  EXPECT_EQ(form().FTextCount, 4) << "a copy takes no number of the counter";
  // Inside a pasted region the counter names them, as Open would.
  CopyObject(source_);
  auto* pasted = dynamic_cast<designer::TRegion*>(PasteInto(target_, 5, 5));
  ASSERT_NE(pasted, nullptr);
  std::vector<std::string> names;
  // Index 0 is the region's paint box, so only the four pasted labels are collected.
  for (int i = 1; i < pasted->ControlCount(); ++i) names.push_back(pasted->Controls(i)->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"TEXT5", "TEXT6", "TEXT7", "TEXT8"}));
  // Inside a pasted region each label took a counter number, so the counter moves from 4 to 8.
  EXPECT_EQ(form().FTextCount, 8);
  EXPECT_EQ(pasted->Name(), "Region4") << "the top object is named by placement's counter";
}

TEST_F(PasteTest, APastedLabelGoesToTheMouseWithTheNextNumberAndItsText) {
  designer::TStyledLabel* text = Text(source_, 10, 10);
  text->SetCaption("Total:");
  text->StyleName = "DEFAULTSTYLE";
  CopyObject(text);
  // Copy only records the source. No mode is chosen until Paste is.
  EXPECT_EQ(form().FCopySource.Get(), text);
  EXPECT_EQ(form().FMode, designer::kModeNone);
  EXPECT_FALSE(form().SpeedButton15->Down());
  // Cleared so that the paste alone must set it again.
  form().FModified = false;
  auto* copy = dynamic_cast<designer::TStyledLabel*>(PasteInto(target_, 40, 50));
  ASSERT_NE(copy, nullptr);
  // The source took TEXT1, so the counter gives the pasted label TEXT2 and not a digit-appended
  // name.
  EXPECT_EQ(copy->Name(), "TEXT2");
  EXPECT_EQ(copy->Caption(), "Total:");
  EXPECT_EQ(copy->StyleName, "DEFAULTSTYLE");
  EXPECT_EQ(copy->Left(), 40);
  EXPECT_EQ(copy->Top(), 50);
  EXPECT_EQ(copy->Owner(), form().REPORT);
  EXPECT_TRUE(copy->Transparent());
  EXPECT_TRUE(form().FModified);
  // Paste stays chosen: the next click pastes again.
  EXPECT_EQ(form().FMode, designer::kModePaste);
  EXPECT_EQ(form().ModeLabel->Caption(), "Paste");
  EXPECT_TRUE(form().SpeedButton16->Down());
  auto* again = dynamic_cast<designer::TStyledLabel*>(PasteInto(target_, 40, 90));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->Name(), "TEXT3");
  // A copy of a selected label is not selected.
  ShiftClick(text);
  ASSERT_EQ(text->Color(), kAqua);
  form().FRegionGrabY = 130;
  // Placing straight through PlaceObject, with Paste still the mode, makes a third copy while the
  // source is selected.
  auto* third = dynamic_cast<designer::TStyledLabel*>(form().PlaceObject(target_));
  ASSERT_NE(third, nullptr);
  // The copy comes with the plain colour, not the selection colour it might have taken from its
  // source. The selection still holds only the source.
  EXPECT_EQ(third->Color(), kSilver);
  EXPECT_TRUE(third->Transparent());
  EXPECT_EQ(SelectedNames(), std::vector<std::string>{"TEXT1"});
}

TEST_F(PasteTest, PasteWithoutACopySourceDoesNothing) {
  form().FModified = false;
  // FCopySource is empty here, so choosing Paste leaves no mode and marks nothing modified.
  form().Paste1Click(nullptr);
  EXPECT_EQ(form().FMode, designer::kModeNone);
  EXPECT_FALSE(form().FModified);
  EXPECT_TRUE(form().SpeedButton16->Down()) << "the button stays down until another tool";
  // Choosing another tool is what releases the Paste button.
  form().SpeedButton9Click(nullptr);
  EXPECT_FALSE(form().SpeedButton16->Down());
}

TEST_F(PasteTest, ARegionIsCopiedWithEverythingTheTemplateHoldsOfIt) {
  // Non-default border and absolute settings on the source, so their copy can be compared.
  source_->FBorder = designer::TBorderRecord{designer::kSideTop | designer::kSideLeft, 3, 0x0000FF, 2};
  source_->FAbsolute = 1;
  auto* repeat = Region(source_, 5, 5, 200, 60, designer::kModeRepeat);
  repeat->MultiPage = false;
  repeat->FBorder = designer::TBorderRecord{designer::kSideBottom, 1, 0xFF0000, 1};
  designer::TVariableLabel* variable = Variable(repeat, 4, 4);
  variable->SetVariableTypeByName("integer");
  variable->SetHighlightWhenByName("greaterThan");
  variable->HighlightValue = "100";
  variable->HighlightStyle = "DEFAULTSTYLE";
  variable->MasterVariable = 1;
  auto* shape = Place<designer::TShapeRegion>(source_, designer::kModeShape, 5, 80);
  shape->SetShape(designer::kEllipse);
  shape->SetFillColor(0x00FF00);
  shape->SetFillPattern(3);
  shape->SetBorderColor(0x0000FF);
  shape->SetBorderThickness(4);
  shape->SetBorderPattern(2);
  designer::TStyledLabel* inShape = Text(shape, 3, 3);
  auto* image = Place<designer::TImageRegion>(source_, designer::kModeImage, 200, 80);
  image->FImageFile = "DYNAMIC";
  image->FFileLocation = "C:\\Pictures\\";
  auto* richText = Place<designer::TRichTextRegion>(source_, designer::kModeRichText, 5, 130);
  richText->FRtfFile = "";
  richText->FStyleName = "DEFAULTSTYLE";
  richText->FRichEdit->SetLines({"Dear customer,", "thank you."});

  CopyObject(source_);
  auto* copy = dynamic_cast<designer::TRegion*>(PasteInto(target_, 7, 9));
  ASSERT_NE(copy, nullptr);
  // The repeat region inside already took Region4, so the pasted top region is Region5. Inner
  // objects keep their names with a digit appended: Region41, VAR11, SHAPE11 and so on.
  EXPECT_EQ(copy->Name(), "Region5");
  // Left and top are the paste point.
  EXPECT_EQ(copy->Bounds(), (platform::TBounds{7, 9, 300, 250}));
  EXPECT_EQ(copy->FBorder, source_->FBorder);
  EXPECT_EQ(copy->FAbsolute, 1);
  // The copy's template text is the source's, names and place aside.
  std::string expected = FragmentOf(source_);
  std::string actual = FragmentOf(copy);
  // Each pair maps a name or place the copy got back to the source's, so that what is left to
  // differ is a fault in the copy.
  const std::vector<std::pair<std::string, std::string>> renamed = {
      {"NAME=Region5", "NAME=Region2"}, {"[Region5]", "[Region2]"}, {"PARENT=Region5", "PARENT=Region2"},
      {"LEFT=7\r\nTOP=9", "LEFT=20\r\nTOP=30"},   {"Region41", "Region4"},     {"VAR11", "VAR1"},
      {"SHAPE11", "SHAPE1"},                      {"TEXT2", "TEXT1"},         {"ImageRegion11", "ImageRegion1"},
      {"RichTextRegion11", "RichTextRegion1"}};
  // Searching resumes past the text just written. A replacement that still contains its pattern,
  // such as "Region4" out of "Region41", is not matched again.
  for (const auto& [from, to] : renamed)
    for (std::size_t at = actual.find(from); at != std::string::npos; at = actual.find(from, at + to.size()))
      actual.replace(at, from.size(), to);
  // A variable sizes itself to its caption, which is its new name.
  const auto widthOf = [](platform::TControl* object) {
    // The copy's width line follows its longer caption. It is swapped for the source's width
    // before the two fragments are compared.
    return "WIDTH=" + std::to_string(object->DesignBounds().Width) + "\r\nHEIGHT=12\r\nPARENT=Region4";
  };
  auto* variableCopy = dynamic_cast<designer::TVariableLabel*>(form().REPORT->FindComponent("VAR11"));
  ASSERT_NE(variableCopy, nullptr);
  if (const std::size_t at = actual.find(widthOf(variableCopy)); at != std::string::npos)
    actual.replace(at, widthOf(variableCopy).size(), widthOf(variable));
  EXPECT_EQ(actual, expected);
  // Every region has fresh inner controls of its own, and no more.
  ASSERT_EQ(copy->ControlCount(), source_->ControlCount());
  EXPECT_NE(copy->FPaintBox, source_->FPaintBox);
  EXPECT_EQ(copy->FPaintBox->Parent(), copy);
  EXPECT_EQ(copy->Controls(0), copy->FPaintBox);
  auto* shapeCopy = dynamic_cast<designer::TShapeRegion*>(form().REPORT->FindComponent("SHAPE11"));
  ASSERT_NE(shapeCopy, nullptr);
  EXPECT_EQ(shapeCopy->Parent(), copy);
  EXPECT_EQ(shapeCopy->FShapeControl->Parent(), shapeCopy);
  EXPECT_EQ(shapeCopy->ControlCount(), shape->ControlCount());
  auto* richCopy = dynamic_cast<designer::TRichTextRegion*>(form().REPORT->FindComponent("RichTextRegion11"));
  ASSERT_NE(richCopy, nullptr);
  // A fresh rich edit with the same lines, not a shared one.
  EXPECT_NE(richCopy->FRichEdit, richText->FRichEdit);
  EXPECT_EQ(richCopy->FRichEdit->Lines(), richText->FRichEdit->Lines());
  EXPECT_EQ(variableCopy->Caption(), "VAR11");
  EXPECT_EQ(variableCopy->MasterVariable, 1) << "inside a copied region it stays the master of its own";
  // Copying leaves the source's objects where they were.
  EXPECT_EQ(inShape->Parent(), shape);
  // The border of a copy can be drawn at once.
  form().ShowBorders1Click(nullptr);
  // Showing borders draws on the copy's own paint box, which records canvas calls.
  EXPECT_FALSE(copy->FPaintBox->Canvas().Calls.empty());
}

TEST_F(PasteTest, APastedVariableKeepsItsCopyNameTypeAndHighlightButIsNoMaster) {
  designer::TVariableLabel* variable = Variable(source_, 4, 4);
  variable->SetVariableTypeByName("floatingPoint");
  variable->SetHighlightWhenByName("lessThan");
  variable->HighlightValue = "2.5";
  variable->MasterVariable = 1;
  CopyObject(variable);
  // The form's current type choice is changed to show that the copy keeps the source's type rather
  // than taking the form's.
  form().FVariableTypeWord = "string";
  auto* copy = dynamic_cast<designer::TVariableLabel*>(PasteInto(source_, 60, 4));
  ASSERT_NE(copy, nullptr);
  // Pasted beside its source while the name VAR1 exists, so a digit is appended.
  EXPECT_EQ(copy->Name(), "VAR11");
  EXPECT_EQ(copy->Caption(), "VAR11");
  EXPECT_EQ(copy->VariableTypeName(), "floatingPoint");
  EXPECT_EQ(copy->HighlightWhenName(), "lessThan");
  EXPECT_EQ(copy->HighlightValueText(), "2.5");
  EXPECT_EQ(copy->MasterVariable, 0) << "one master to a container";
  // The variable counter stands at 2 after the one placed variable and its pasted copy.
  EXPECT_EQ(form().FVarCount, 2);
}

TEST_F(PasteTest, ARepeatRegionKeepsItsPagesSettingAndTheOneRepeatRuleHolds) {
  auto* repeat = Region(source_, 5, 5, 100, 60, designer::kModeRepeat);
  repeat->MultiPage = false;
  CopyObject(repeat);
  auto* copy = dynamic_cast<designer::TRegion*>(PasteInto(target_, 5, 5));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->RegionType, designer::TRegionType::repeatRegion);
  EXPECT_FALSE(copy->MultiPage);
  // Pasting a region ends the mode, as placing one does.
  EXPECT_EQ(form().FMode, designer::kModeNone);
  EXPECT_EQ(form().ModeLabel->Caption(), "");
  EXPECT_FALSE(form().SpeedButton16->Down());
  // No second one in the same container, and no retrying.
  dialogs->ReplyButton(platform::mrOk);
  const int before = target_->ControlCount();
  form().Paste1Click(nullptr);
  // The click that would paste into the same container as the first copy.
  PlainClick(target_, 100, 100);
  // The count is unchanged because the second repeat region was refused.
  EXPECT_EQ(target_->ControlCount(), before);
  EXPECT_EQ(dialogs->Messages(), std::vector<std::string>{"Only one Repeat Region allowed"});
  EXPECT_EQ(form().FMode, designer::kModeNone);
  EXPECT_EQ(form().FCopySource.Get(), repeat) << "Paste can be chosen again";
}

TEST_F(PasteTest, ATitleRegionPastesAsATitleRegionButNotIntoOne) {
  auto* title = Region(source_, 5, 5, 100, 60, designer::kModeTitle);
  CopyObject(title);
  auto* copy = dynamic_cast<designer::TTitleRegion*>(PasteInto(target_, 5, 5));
  ASSERT_NE(copy, nullptr);
  // The copy is still typed as a title region in the template.
  EXPECT_EQ(form().ControlTypeName(copy), "TITLEREGION");
  // A paste into a title region returns null, whatever the source.
  EXPECT_EQ(PasteInto(copy, 5, 5), nullptr);
  // Only the inner control remains, so nothing was added.
  EXPECT_EQ(copy->ControlCount(), 1);
}

TEST_F(PasteTest, PastingTheReportAreaDoesNothing) {
  // The report area can be recorded as the source, but nothing can be made from it.
  CopyObject(form().REPORT);
  EXPECT_EQ(form().FCopySource.Get(), form().REPORT);
  const int before = target_->ControlCount();
  EXPECT_EQ(PasteInto(target_, 5, 5), nullptr);
  EXPECT_EQ(target_->ControlCount(), before);
  EXPECT_EQ(form().DuplicateComponent(form().REPORT), nullptr);
}

TEST_F(PasteTest, ACutObjectPastesAndNamesStayUniqueAfterUndo) {
  Text(source_, 10, 10);
  Variable(source_, 10, 40);
  Region(source_, 100, 100, 80, 80);
  // Cut the region, paste it twice, give the original back.
  CutObject(source_);
  ASSERT_EQ(source_->Parent(), program().ScratchPadForm);
  ASSERT_NE(PasteInto(target_, 5, 5), nullptr);
  ASSERT_NE(PasteInto(outer_, 10, 400), nullptr);
  form().Undo1Click(nullptr);
  ASSERT_EQ(source_->Parent(), outer_);
  std::vector<platform::TControl*> objects;
  Walk(form().REPORT, objects);
  // Each tree is four objects (the region, its text, its variable and its inner region). Three
  // trees make 12, plus the target and outer regions gives 14.
  EXPECT_EQ(objects.size(), 4u * 3u + 2u) << "the original, two copies, and the target with the outer region";
  std::set<std::string> names;
  for (platform::TControl* object : objects) {
    // Names are compared in upper case, so two differing only by case count as a duplicate.
    EXPECT_TRUE(names.insert(platform::UpperCase(object->Name())).second) << "twice: " << object->Name();
    EXPECT_EQ(object->Owner(), form().REPORT) << object->Name();
  }
}

TEST_F(PasteTest, TheClipboardTextOfACutIsItsTemplateFragment) {
  designer::TStyledLabel* text = Text(source_, 10, 10);
  CutObject(source_);
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  const std::string bytes = data->data("application/x-tessel-template").toStdString();
  // rfind at position 0 tests for a prefix. The fragment opens with a report section listing the
  // cut region, then the region's own section with its name and its place in the source, 20 and
  // 30.
  EXPECT_EQ(bytes.rfind("[REPORT]\r\nRC1=FIXEDREGION\r\n\r\n[RC1]\r\nNAME=Region2\r\nLEFT=20\r\nTOP=30\r\n", 0), 0u)
      << bytes;
  EXPECT_NE(bytes.find("PARENT=REPORT\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("[Region2]\r\nRC2=LABEL\r\n"), std::string::npos) << bytes;
  EXPECT_NE(bytes.find("NAME=" + text->Name() + "\r\n"), std::string::npos);
  // The plain text on the clipboard is the same bytes as the template format.
  EXPECT_EQ(data->text().toStdString(), bytes);
}


TEST_F(PasteTest, ADirectTextRegionKeepsItsFolderAlsoInsideACopiedRegion) {
  auto* richText = Place<designer::TRichTextRegion>(source_, designer::kModeRichText, 5, 130);
  richText->FRichEdit->SetLines({"Dear customer,"});
  program().CurrentObject = richText;
  // The folder dialog is answered by typing a folder and pressing its OK button.
  modals->On("RTFDir", [this](platform::TForm&) {
    program().RTFDir->Edit1->SetText("D:\\Letters");
    program().RTFDir->BitBtn1->Click();
  });
  form().FileLocation2Click(nullptr);
  ASSERT_EQ(richText->FFileLocation, "D:\\Letters");
  // Setting one object's folder leaves the report's default folder as it was.
  ASSERT_EQ(program().ReportStyle.RtfDirectory, "RTFS");

  CopyObject(richText);
  auto* copy = dynamic_cast<designer::TRichTextRegion*>(PasteInto(target_, 5, 5));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->FFileLocation, "D:\\Letters");
  EXPECT_EQ(copy->FRichEdit->Lines(), richText->FRichEdit->Lines());
  CopyObject(source_);
  // Copying the source region shows that the folder also survives inside a copied container.
  auto* regionCopy = dynamic_cast<designer::TRegion*>(PasteInto(outer_, 20, 400));
  ASSERT_NE(regionCopy, nullptr);
  ASSERT_EQ(regionCopy->ControlCount(), 2);
  auto* heldCopy = dynamic_cast<designer::TRichTextRegion*>(regionCopy->Controls(1));
  ASSERT_NE(heldCopy, nullptr);
  EXPECT_EQ(heldCopy->FFileLocation, "D:\\Letters");

  // The folder the template gets once the copy's text comes from a file.
  WriteFileBytes(folder() + "/letter.txt", "Dear customer,\r\n");
  program().CurrentObject = copy;
  dialogs->ReplyFile(WindowsPath("letter.txt"));
  // Loading the copy's text from a file makes its folder part of what is saved.
  form().FromFile1Click(nullptr);
  SaveAs("letters.qnf");
  // SavedSections maps each object name to its section, which is read back below.
  const std::string section = SavedSections("letters.qnf").at(copy->Name());
  EXPECT_EQ(platform::TIniFile(folder() + "/letters.qnf").ReadString(section, "FILELOCATION", ""), "D:\\Letters");
}

}  // namespace
}  // namespace tessel_test
