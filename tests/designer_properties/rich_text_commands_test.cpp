// The rich-text popup: text from a file, direct text in the paragraph
// dialog, dynamic loading and the region's information.
#include <QPlainTextEdit>
#include <QTest>
#include <QWidget>

#include "designer/dialogs/image_info.h"
#include "designer/dialogs/paragraph_form.h"
#include "tests/designer_properties/properties_fixture.h"
#include "tests/rich_text/text_recording_device.h"

namespace tessel_test {
namespace {

using tessel_test::DrawnText;
using tessel_test::TextRecordingDevice;

// RichText places and picks a region. TextFile writes bytes into the test folder and returns the
// file's Windows path. TypeInParagraph registers a handler that fills the paragraph dialog and
// presses a button.
class RichTextCommandsTest : public PropertiesTest {
 protected:
  designer::TRichTextRegion* RichText() {
    auto* richText = Place<designer::TRichTextRegion>(FixedRegion(), designer::kModeRichText);
    Pick(richText);
    return richText;
  }
  // The bytes are written as given, so CRLF endings and RTF escapes reach the loader unchanged.
  std::string TextFile(const std::string& name, const std::string& bytes) {
    WriteFileBytes(folder() + "/" + name, bytes);
    return WindowsPath(name);
  }
  designer::TParagraphForm& Paragraph() { return *program().ParagraphForm; }
  // The author types lines, picks a font and presses a button.
  void TypeInParagraph(std::vector<std::string> lines, platform::TFont font, const std::string& button) {
    // The arguments are captured by value because the handler runs later, when Choose shows the
    // dialog, after TypeInParagraph has returned.
    modals->On("ParagraphForm", [this, lines, font, button](platform::TForm&) {
      Paragraph().Memo->SetLines(lines);
      Paragraph().Memo->SetFont(font);
      (button == "BitBtn1" ? Paragraph().BitBtn1 : Paragraph().BitBtn2)->Click();
    });
  }
  static platform::TFont Font(const std::string& name, int size, uint8_t style) {
    platform::TFont font;
    font.Name = name;
    font.Size = size;
    font.Style = style;
    return font;
  }
};

// FromFile1 asks for an RTF or text file. The chosen file becomes FRtfFile and its text fills
// FRichEdit.
TEST_F(RichTextCommandsTest, FromFileLoadsRtfAndPlainText) {
  designer::TRichTextRegion* richText = RichText();
  ASSERT_NE(richText, nullptr);
  const std::string rtf = TextFile("notes.rtf", "{\\rtf1\\ansi Hello {\\b bold} world\\par Second line}");
  // A leftover name is set so the check below proves that the command clears it before asking.
  form().OpenDialog1->FileName = "C:\\old.bmp";
  dialogs->ReplyFile(rtf);
  Choose("FromFile1");
  const platform::DialogRequest& asked = LastRequest();
  EXPECT_EQ(asked.filter, "Rich Text|*.rtf|Text|*.txt");
  EXPECT_EQ(asked.value, "") << "the file name is emptied first";
  EXPECT_EQ(richText->FRtfFile, rtf);
  ASSERT_FALSE(richText->FRichEdit->Lines().empty());
  // RTF control words and group braces are dropped, leaving the plain text of the first paragraph.
  EXPECT_EQ(richText->FRichEdit->Lines().front(), "Hello bold world");

  const std::string txt = TextFile("plain.txt", "first\r\nsecond\r\n");
  dialogs->ReplyFile(txt);
  Choose("FromFile1");
  EXPECT_EQ(richText->FRtfFile, txt);
  // A plain text file is read as lines, with CRLF ending the first one.
  EXPECT_EQ(richText->FRichEdit->Lines().front(), "first");

  // A missing file and a cancelled dialog both leave FRtfFile at the last loaded file and report
  // no error.
  dialogs->ReplyFile(WindowsPath("missing.rtf"));
  Choose("FromFile1");
  dialogs->ReplyCancel();
  Choose("FromFile1");
  EXPECT_EQ(richText->FRtfFile, txt);
  EXPECT_TRUE(Errors().empty());
}

// The region shows an RTF file's text in the code pages its fonts and the
// document declare, as the engine prints it.
TEST_F(RichTextCommandsTest, FromFileShowsTextInTheDocumentsCodePages) {
  designer::TRichTextRegion* richText = RichText();
  ASSERT_NE(richText, nullptr);
  // The region is widened so each paragraph renders on a single line.
  richText->SetBounds(richText->Left(), richText->Top(), 400, 200);
  const std::string rtf = TextFile(
      "scripts.rtf",
      "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}"
      "{\\f1\\fnil\\fcharset128 MS Gothic;}{\\f2\\fswiss\\fcharset161 Arial Greek;}}"
      "Prosz\\'ea zap\\'b3aci\\'e6\\par"
      "\\f1 \\'93\\'fa\\'96\\'7b\\'8c\\'ea\\par"
      "\\f2 \\'ca\\'e1\\'eb\\'e7\\'ec\\'dd\\'f1\\'e1}");
  dialogs->ReplyFile(rtf);
  Choose("FromFile1");
  ASSERT_EQ(richText->FRtfFile, rtf);

  // Renders the edit widget onto a device that records each drawn line of text, at 96 dpi.
  TextRecordingDevice shown(richText->FRichEdit->Width(), richText->FRichEdit->Height(), 96);
  richText->FRichEdit->Widget()->render(&shown);
  std::vector<std::string> lines;
  for (const DrawnText& line : shown.Lines()) lines.push_back(line.text.toStdString());
  // One recorded line per paragraph, compared as UTF-8 strings.
  EXPECT_EQ(lines, (std::vector<std::string>{"Proszę zapłacić", "日本語", "Καλημέρα"}));
}

// With no file, Direct1 opens the paragraph dialog straight away. Cancel (BitBtn2) keeps the
// lines, design font and style name, while OK (BitBtn1) stores all three and leaves FRtfFile
// empty.
TEST_F(RichTextCommandsTest, DirectTextOnADirectRegionStoresOnOkOnly) {
  designer::TRichTextRegion* richText = RichText();
  richText->FRichEdit->SetLines({"old text"});
  richText->FStyleName = "DEFAULTSTYLE";
  // Kept so the test can check that the dialog opens with the region's design font and that Cancel
  // restores it.
  const platform::TFont before = richText->FRichEdit->DesignFont();

  modals->On("ParagraphForm", [&](platform::TForm& shown) {
    EXPECT_EQ(shown.Caption(), "Paragraph");
    EXPECT_EQ(Paragraph().Memo->Lines(), std::vector<std::string>{"old text"});
    EXPECT_EQ(Paragraph().Memo->DesignFont(), before);
    EXPECT_EQ(Paragraph().CurrentStyleName, "DEFAULTSTYLE");
    Paragraph().Memo->SetLines({"typed", "two lines"});
    Paragraph().Memo->SetFont(Font("Courier New", 14, 1));
    Paragraph().CurrentStyleName = "Heading";  // as a style item names it
    Paragraph().BitBtn2->Click();
  });
  Choose("Direct1");
  // No confirmation is asked, because the region has no file to replace.
  EXPECT_TRUE(dialogs->Requests().empty()) << "no question without a file";
  EXPECT_EQ(richText->FRichEdit->Lines(), std::vector<std::string>{"old text"});
  EXPECT_EQ(richText->FRichEdit->DesignFont(), before);
  EXPECT_EQ(richText->FStyleName, "DEFAULTSTYLE");

  modals->On("ParagraphForm", [&](platform::TForm&) {
    Paragraph().Memo->SetLines({"typed", "two lines"});
    Paragraph().Memo->SetFont(Font("Courier New", 14, 1));
    Paragraph().CurrentStyleName = "Heading";
    Paragraph().BitBtn1->Click();
  });
  Choose("Direct1");
  EXPECT_EQ(richText->FRichEdit->Lines(), (std::vector<std::string>{"typed", "two lines"}));
  EXPECT_EQ(richText->FRichEdit->DesignFont(), Font("Courier New", 14, 1));
  EXPECT_EQ(richText->FStyleName, "Heading");
  EXPECT_EQ(richText->FRtfFile, "");
}

// Letters a template cannot hold are named, and the dialog comes back with
// the text as typed; text the region holds passes through whole, and typing
// into it past the limit is refused while taking away is not.
TEST_F(RichTextCommandsTest, DirectTextTakesWhatTheTemplateHoldsAndNoLess) {
  // Both handlers are registered before a single Choose. The refused first showing makes the
  // dialog open again, and the second handler then runs.
  designer::TRichTextRegion* richText = RichText();
  auto* memo = static_cast<QPlainTextEdit*>(Paragraph().Memo->Widget());
  for (const char* typed : {"Итог Łódź 日 € 10\nnext", "Total € 10\nnext"})
    modals->On("ParagraphForm", [this, memo, typed](platform::TForm&) {
      // The second handler is picked out by its first letter. It checks that the memo still holds
      // the refused text as typed.
      if (typed[0] == 'T') {
        EXPECT_TRUE(memo->toPlainText().startsWith(QString::fromUtf8("Итог"))) << "as typed";
      }
      memo->setPlainText(QString::fromUtf8(typed));
      Paragraph().BitBtn1->Click();
    });
  dialogs->ReplyButton(platform::mrOk);
  Choose("Direct1");
  // Each refused letter is listed once, separated by spaces, in the order typed. Letters that fit
  // Windows-1252, such as the ó, are not listed.
  EXPECT_EQ(dialogs->Messages(), std::vector<std::string>{"A template cannot hold these letters: И т о г Ł ź 日. It "
                                                          "holds Western European letters only; type the text "
                                                          "without them."});
  // The newline splits the text into two lines, and the euro sign is stored as its Windows-1252
  // byte.
  EXPECT_EQ(richText->FRichEdit->Lines(), (std::vector<std::string>{"Total \x80 10", "next"}));

  // A thousand lines of thirteen characters. Per the comment above, the dialog must take this text
  // in whole; typing past the limit is refused, but deleting is allowed.
  std::vector<std::string> held(1000, "thirteen char");
  richText->FRichEdit->SetLines(held);
  modals->On("ParagraphForm", [this, memo](platform::TForm&) {
    // Ctrl+End moves to the end of the text. The typed letters are refused, and Backspace then
    // removes the last held character.
    QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(memo, "more");
    QTest::keyClick(memo, Qt::Key_Backspace);
    Paragraph().BitBtn1->Click();
  });
  Choose("Direct1");
  // The expected result is the held text with only the last character of the last line removed.
  held.back().pop_back();
  EXPECT_EQ(richText->FRichEdit->Lines(), held);
}

// The handler writes FStyleName on the region directly, as a style item may. Cancel must restore
// the value the region held before the dialog opened.
TEST_F(RichTextCommandsTest, CancelKeepsAStyleTheStyleMenuGaveTheRegion) {
  // A style item may name its style on the region at once; Cancel must
  // take that back too.
  designer::TRichTextRegion* richText = RichText();
  richText->FStyleName = "DEFAULTSTYLE";
  modals->On("ParagraphForm", [&](platform::TForm&) {
    richText->FStyleName = "Heading";
    Paragraph().CurrentStyleName = "Heading";
    Paragraph().BitBtn2->Click();
  });
  Choose("Direct1");
  EXPECT_EQ(richText->FStyleName, "DEFAULTSTYLE");
}

TEST_F(RichTextCommandsTest, StyleMenuOfTheDialogCountsOnOkOnly) {
  Activate();  // binds the default style's item of the dialog
  designer::TRichTextRegion* richText = RichText();
  richText->FStyleName = "Other";
  const platform::TFont before = richText->FRichEdit->DesignFont();
  // The first item of the dialog's style menu is the default style's.
  platform::TMenuItem* styleItem = Paragraph().SelectStyle1->Items(0);
  ASSERT_EQ(styleItem->Caption(), "DEFAULTSTYLE");
  platform::TFont chosen;
  modals->On("ParagraphForm", [&](platform::TForm&) {
    styleItem->Click();
    // The font the style item put on the memo, which is compared after a later OK.
    chosen = Paragraph().Memo->Font();
    Paragraph().BitBtn2->Click();
  });
  Choose("Direct1");
  // After Cancel, both the style name and the design font are the region's earlier ones.
  EXPECT_EQ(richText->FStyleName, "Other");
  EXPECT_EQ(richText->FRichEdit->DesignFont(), before);

  modals->On("ParagraphForm", [&](platform::TForm&) {
    styleItem->Click();
    Paragraph().BitBtn1->Click();
  });
  Choose("Direct1");
  EXPECT_EQ(richText->FStyleName, "DEFAULTSTYLE");
  EXPECT_EQ(richText->FRichEdit->DesignFont(), chosen);
}

// With a file loaded, Direct1 first asks an OK/Cancel warning. Cancel there shows no dialog, OK
// then Cancel keeps the file, and OK then OK clears FRtfFile and stores the typed lines.
TEST_F(RichTextCommandsTest, DirectTextReplacesAFileOnlyAfterBothOks) {
  designer::TRichTextRegion* richText = RichText();
  const std::string txt = TextFile("plain.txt", "from the file\r\n");
  dialogs->ReplyFile(txt);
  Choose("FromFile1");

  // Cancel on the question: the dialog is not shown.
  dialogs->ReplyButton(platform::mrCancel);
  Choose("Direct1");
  const platform::DialogRequest& asked = LastRequest();
  EXPECT_EQ(asked.text, "Replace RTF contents with Direct Text?");
  EXPECT_EQ(asked.buttons, platform::mbOKCancel);
  EXPECT_EQ(asked.type, platform::TMsgDlgType::mtWarning);
  EXPECT_TRUE(modals->Shown().empty());
  EXPECT_EQ(richText->FRtfFile, txt);

  // OK, then Cancel in the dialog: the file stays and so does its text.
  dialogs->ReplyButton(platform::mrOk);
  modals->On("ParagraphForm", [&](platform::TForm&) {
    // The dialog opens with the text loaded from the file.
    EXPECT_EQ(Paragraph().Memo->Lines(), std::vector<std::string>{"from the file"});
    Paragraph().Memo->SetLines({"typed"});
    Paragraph().BitBtn2->Click();
  });
  Choose("Direct1");
  EXPECT_EQ(richText->FRtfFile, txt);
  EXPECT_EQ(richText->FRichEdit->Lines(), std::vector<std::string>{"from the file"});

  // OK and OK: the typed text is the region's, and no file name is left
  // to be saved in its place.
  dialogs->ReplyButton(platform::mrOk);
  TypeInParagraph({"typed"}, Font("Arial", 10, 0), "BitBtn1");
  Choose("Direct1");
  EXPECT_EQ(richText->FRtfFile, "");
  EXPECT_EQ(richText->FRichEdit->Lines(), std::vector<std::string>{"typed"});

  // A dynamic region asks too.
  richText->FRtfFile = "DYNAMIC";
  dialogs->ReplyButton(platform::mrOk);
  TypeInParagraph({"now direct"}, Font("Arial", 10, 0), "BitBtn1");
  Choose("Direct1");
  EXPECT_EQ(richText->FRtfFile, "");
  EXPECT_EQ(richText->FRichEdit->Lines(), std::vector<std::string>{"now direct"});
}

// Once direct text replaces a file, Save As writes an empty RTFFILE entry followed by the typed
// line, and the old file name appears nowhere in the saved template.
TEST_F(RichTextCommandsTest, TypedTextReplacingAFileIsWhatTheTemplateSaves) {
  ASSERT_NE(RichText(), nullptr);
  const std::string txt = TextFile("plain.txt", "from the file\r\n");
  dialogs->ReplyFile(txt);
  Choose("FromFile1");
  dialogs->ReplyButton(platform::mrOk);
  TypeInParagraph({"typed words"}, Font("Arial", 10, 0), "BitBtn1");
  Choose("Direct1");

  dialogs->ReplyFile(WindowsPath("direct.qnf"));
  // The Save As file dialog is answered with direct.qnf in the test folder.
  form().SaveAs1Click(nullptr);
  const std::string saved = ReadFileBytes(folder() + "/direct.qnf");
  EXPECT_NE(saved.find("RTFFILE=\r\nLINE1=typed words\r\n"), std::string::npos) << saved;
  EXPECT_EQ(saved.find("plain.txt"), std::string::npos) << saved;
}

// At zoom 2 the dialog shows and stores the design size, not the zoomed one; after SetZoom(0) the
// shown font is 12 as well.
TEST_F(RichTextCommandsTest, DirectTextFontIsKeptAtDesignScaleUnderZoom) {
  designer::TRichTextRegion* richText = RichText();
  form().SetZoom(2);
  modals->On("ParagraphForm", [&](platform::TForm&) {
    EXPECT_EQ(Paragraph().Memo->Font().Size, richText->FRichEdit->DesignFont().Size)
        << "the dialog shows the design size";
    Paragraph().Memo->SetFont(Font("Arial", 12, 0));
    Paragraph().BitBtn1->Click();
  });
  Choose("Direct1");
  EXPECT_EQ(richText->FRichEdit->DesignFont().Size, 12);
  form().SetZoom(0);
  EXPECT_EQ(richText->FRichEdit->Font().Size, 12);
}

// SetToDynamic2 asks Yes/No/Cancel. Cancel keeps the file, Yes sets FRtfFile to "DYNAMIC" and
// empties the lines, and No clears FRtfFile.
TEST_F(RichTextCommandsTest, SetToDynamic) {
  designer::TRichTextRegion* richText = RichText();
  const std::string txt = TextFile("plain.txt", "text\r\n");
  dialogs->ReplyFile(txt);
  Choose("FromFile1");
  dialogs->ReplyButton(platform::mrCancel);
  Choose("SetToDynamic2");
  EXPECT_EQ(richText->FRtfFile, txt);
  EXPECT_EQ(LastRequest().text, "Do you want the RTF file to be\n\rdynamically loaded from Authorware/Director?");
  EXPECT_EQ(LastRequest().buttons, platform::mbYesNoCancel);
  dialogs->ReplyButton(platform::mrYes);
  Choose("SetToDynamic2");
  EXPECT_EQ(richText->FRtfFile, "DYNAMIC");
  EXPECT_TRUE(richText->FRichEdit->Lines().empty());
  dialogs->ReplyButton(platform::mrNo);
  Choose("SetToDynamic2");
  EXPECT_EQ(richText->FRtfFile, "");
}

// The rich-text information is shown in the image info dialog with its caption changed. The
// dialog's fields show the region's name, file and folder.
TEST_F(RichTextCommandsTest, ShowRtfInfo) {
  designer::TRichTextRegion* richText = RichText();
  richText->FRtfFile = "DYNAMIC";
  // A new rich-text region starts with the folder "RTFS".
  EXPECT_EQ(richText->FFileLocation, "RTFS") << "new regions take the report's folder";
  designer::TImageInfo& info = *program().ImageInfo;
  modals->On("ImageInfo", [&](platform::TForm& shown) {
    EXPECT_EQ(shown.Caption(), "Rich Text Information");
    EXPECT_EQ(info.ImageName->Caption(), "RichTextRegion1");
    EXPECT_EQ(info.fileName->Caption(), "DYNAMIC");
    EXPECT_EQ(info.fileLocation->Caption(), "RTFS");
    info.BitBtn1->Click();
  });
  Choose("ShowImageInfo2");
}

}  // namespace
}  // namespace tessel_test
