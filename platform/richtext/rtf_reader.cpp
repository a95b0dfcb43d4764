/*
 * Reads RTF into a QTextDocument in one pass over the tokens, with no recursion. The tokenizer
 * supplies tokens. Bytes of text are gathered and decoded in the current code page once any other
 * token arrives. Each "{" pushes a copy of the enclosing group's state and each "}" pops it, so
 * formatting reverts when a group closes. A control word can change the group's destination, a
 * document-wide setting, or the character or paragraph state. Decoded characters then go to the
 * writer, the font table or the colour table, depending on the destination. The character format
 * is handed to the writer lazily, before a character is appended and only after it has changed.
 */
#include "platform/richtext/rtf_reader.h"

#include <QTextDocument>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/richtext/rich_text_document_impl.h"
#include "platform/richtext/rich_text_writer.h"
#include "platform/richtext/rtf_code_page.h"
#include "platform/richtext/rtf_color_table.h"
#include "platform/richtext/rtf_control_words.h"
#include "platform/richtext/rtf_font_table.h"
#include "platform/richtext/rtf_tokenizer.h"
#include "platform/text/windows_code_page.h"

namespace platform {
namespace {

// Real documents nest a dozen groups at most; deeper groups are dropped whole
// so that the state stack stays small whatever the input.
constexpr size_t kMaxGroupDepth = 100;
// CharFormat halves this, so 24 gives 12 points.
constexpr int32_t kDefaultHalfPoints = 24;  // RTF's default size: 12 points
// \fs is clamped to [2, 3276] half points: \fs0 becomes 1 point and \fs9000 becomes 1638 points.
constexpr int32_t kMinHalfPoints = 2;
constexpr int32_t kMaxHalfPoints = 3276;    // 1638 points, the rich edit's largest
constexpr int32_t kMaxUnicodeSkip = 16;
// RTF indents are in twips, with 1440 to the inch, so the bound is 22 × 1440 either way.
constexpr int32_t kMaxIndentTwips = 31680;  // 22 inches
constexpr int32_t kUseDefaultFont = -1;     // \plain: the \deff font
constexpr int32_t kAutomaticColor = -1;

// Each open group holds its own copy, so a "}" restores the formatting that was in effect before
// the matching "{".
struct CharacterState {
  int32_t font = kUseDefaultFont;
  int32_t halfPoints = kDefaultHalfPoints;
  int32_t color = kAutomaticColor;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike = false;
};

// Read only when a paragraph ends or the document finishes, so a change made anywhere in a
// paragraph applies to the whole of it.
struct ParagraphState {
  Qt::Alignment alignment = Qt::AlignLeft;
  int32_t leftTwips = 0;
  int32_t rightTwips = 0;
  int32_t firstTwips = 0;
  bool pageBreakBefore = false;
};

// An object's data is skipped as a destination is, except for its \result:
// what a reader that cannot show the object shows in its place.
enum class Destination : uint8_t { Text, Skip, Object, FontTable, ColorTable };

struct GroupState {
  CharacterState characters;
  ParagraphState paragraph;
  Destination destination = Destination::Text;
  int32_t unicodeSkip = 1;
};

// The bytes of text a token stands for; they live as long as the token.
std::optional<std::string_view> TextBytesOf(const RtfToken& token) {
  switch (token.kind) {
    case RtfToken::Kind::Text:
      return token.word;
    case RtfToken::Kind::HexByte:
      return std::string_view(reinterpret_cast<const char*>(&token.byte), 1);
    case RtfToken::Kind::ControlSymbol:
      if (token.symbol == '\\' || token.symbol == '{' || token.symbol == '}') {
        return std::string_view(&token.symbol, 1);
      }
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

// "\b" and "\b1" turn the property on and "\b0" turns it off; any other nonzero parameter, such as
// \b2, also turns it on.
bool TurnsOn(const RtfToken& token) { return !token.hasParameter || token.parameter != 0; }

int32_t ClampIndent(int32_t twips) { return std::clamp(twips, -kMaxIndentTwips, kMaxIndentTwips); }

// For example, 720 twips is half an inch, which gives kLayoutUnitsPerInch / 2.
qreal TwipsToLayoutUnits(int32_t twips) {
  return static_cast<qreal>(twips) * kLayoutUnitsPerInch / 1440.0;
}

class RtfReader {
 public:
  // fallbackFace_ is the document's default family, read before anything is written. It is used
  // for runs whose font is not in the table.
  RtfReader(std::string_view rtf, QTextDocument& document)
      : tokenizer_(rtf), writer_(document), fallbackFace_(document.defaultFont().family()) {}

  void Read();
  bool Overflowed() const { return writer_.Overflowed(); }

 private:
  void OpenGroup();
  // False once the document's outermost group has closed.
  bool CloseGroup();
  void ControlWord(const RtfToken& token);
  void TextControlWord(const RtfToken& token, const RtfWordInfo& info);
  void ControlSymbol(char symbol);
  // Bytes of text in the current code page: plain text, \'hh and the
  // escaped \\ \{ \}. They are read together when anything else comes, so
  // that a double-byte character may be written as two escapes.
  void TextBytes(std::string_view bytes);
  void ReadPendingBytes();
  int32_t CurrentCodePage() const;
  // Null when the font table has none of that number.
  const RtfFont* FontOf(const CharacterState& characters) const;
  void Character(char32_t codePoint);
  void Emit(char32_t codePoint);
  void UnicodeCharacter(int32_t value);
  void EndParagraph();
  void Finish();
  void SyncCharFormat();
  QTextCharFormat CharFormat() const;
  QTextBlockFormat BlockFormat() const;
  // True when this character is the fallback of a \uN and is to be dropped.
  bool SkipsFallback();
  // True before the first "{" and after the outermost "}", so no text outside the document's group
  // is written.
  bool Ignoring() const {
    return groups_.empty() || droppedDepth_ > 0 || groups_.back().destination == Destination::Skip ||
           groups_.back().destination == Destination::Object;
  }
  bool InObject() const {
    return droppedDepth_ == 0 && !groups_.empty() && groups_.back().destination == Destination::Object;
  }

  // After the outermost group has closed, `groups_` is empty, so Finish and CharFormat read the
  // state that group saved.
  const GroupState& Current() const { return groups_.empty() ? lastClosed_ : groups_.back(); }
  // Every caller changes character state, so asking for it marks the format for resending.
  // Paragraph() does not do this because the block format is set only at a paragraph's end.
  CharacterState& Characters() {
    formatDirty_ = true;
    return groups_.back().characters;
  }
  ParagraphState& Paragraph() { return groups_.back().paragraph; }

  RtfTokenizer tokenizer_;
  RichTextWriter writer_;
  QString fallbackFace_;
  std::vector<GroupState> groups_;
  // Set once, when the outermost group closes, and then read through Current().
  GroupState lastClosed_;    // the outermost group, once it has closed
  size_t droppedDepth_ = 0;  // groups open beyond kMaxGroupDepth
  int32_t fallbackToSkip_ = 0;
  int32_t defaultFont_ = 0;
  int32_t documentCodePage_ = kWindows1252;
  // Starts true so that the first character appended carries a full format.
  bool formatDirty_ = true;
  std::string pendingBytes_;
  WindowsCodePageDecoder decoder_;
  RtfFontTable fonts_;
  RtfColorTable colors_;
};

// Tokens that are text are only gathered here. Any other token first decodes what was gathered, so
// bytes are read in the code page that was in effect when they came, before a following \f changes
// it. Reading stops at the end of input or at the close of the outermost group, and anything after
// that "}" is ignored.
void RtfReader::Read() {
  for (;;) {
    const RtfToken token = tokenizer_.Next();
    if (const std::optional<std::string_view> bytes = TextBytesOf(token)) {
      TextBytes(*bytes);
      continue;
    }
    ReadPendingBytes();
    switch (token.kind) {
      case RtfToken::Kind::End:
        Finish();
        return;
      case RtfToken::Kind::GroupOpen:
        OpenGroup();
        break;
      case RtfToken::Kind::GroupClose:
        if (!CloseGroup()) {
          Finish();
          return;
        }
        break;
      case RtfToken::Kind::ControlWord:
        ControlWord(token);
        break;
      case RtfToken::Kind::ControlSymbol:
        ControlSymbol(token.symbol);
        break;
      case RtfToken::Kind::HexByte:
      case RtfToken::Kind::Text:
        break;  // bytes of text, taken above
    }
  }
}

// Beyond kMaxGroupDepth, groups are only counted: their contents are ignored until the matching
// "}" brings the count back down. The first group starts from defaults; each later group starts as
// a copy of its parent.
void RtfReader::OpenGroup() {
  fallbackToSkip_ = 0;
  if (droppedDepth_ > 0 || groups_.size() >= kMaxGroupDepth) {
    ++droppedDepth_;
    return;
  }
  groups_.push_back(groups_.empty() ? GroupState{} : groups_.back());
}

bool RtfReader::CloseGroup() {
  fallbackToSkip_ = 0;
  if (droppedDepth_ > 0) {
    --droppedDepth_;
    return true;
  }
  if (groups_.empty()) return false;  // a "}" before any "{"
  // A font table entry whose group closes without a ";" is still committed here.
  if (groups_.back().destination == Destination::FontTable) fonts_.EndEntry();
  // Closing the outermost group ends the document: its state is saved so Finish can still set the
  // last paragraph's format.
  if (groups_.size() == 1) {
    lastClosed_ = groups_.back();
    groups_.pop_back();
    return false;
  }
  groups_.pop_back();
  // The group that was popped may have had other character settings, so the format is resent
  // before the next character.
  formatDirty_ = true;
  return true;
}

// Applies its checks in order. \bin is handled first because its data must be skipped in every
// destination. Inside an object, only \result, which turns the group back into text, and skipped
// destinations matter. Then come destination words and document settings, which hold wherever they
// appear. Only after that are the remaining words given to the current destination.
void RtfReader::ControlWord(const RtfToken& token) {
  const RtfWordInfo info = LookUpRtfWord(token.word);
  if (info.word == RtfWord::Binary) {
    // The data is skipped wherever it stands: it is never text.
    tokenizer_.SkipBytes(token.hasParameter ? token.parameter : 0);
    if (fallbackToSkip_ > 0) --fallbackToSkip_;
    return;
  }
  // This must come before Ignoring(), which is also true in an object and would hide \result.
  if (InObject()) {
    if (info.word == RtfWord::ObjectResult) groups_.back().destination = Destination::Text;
    if (info.word == RtfWord::SkippedDestination) groups_.back().destination = Destination::Skip;
    return;
  }
  if (Ignoring()) return;
  GroupState& state = groups_.back();
  switch (info.word) {
    case RtfWord::SkippedDestination:
      state.destination = Destination::Skip;
      return;
    case RtfWord::Object:
      // An \object inside a font or colour table, or in any other non-text destination, is skipped
      // whole, so its \result cannot write there.
      state.destination = state.destination == Destination::Text ? Destination::Object : Destination::Skip;
      return;
    case RtfWord::FontTable:
      state.destination = Destination::FontTable;
      return;
    case RtfWord::ColorTable:
      state.destination = Destination::ColorTable;
      return;
    case RtfWord::UnicodeSkip:
      state.unicodeSkip = std::clamp(token.hasParameter ? token.parameter : 1, 0, kMaxUnicodeSkip);
      return;
    case RtfWord::AnsiCodePage:
      // An \ansicpg naming a page this reader does not know gives Windows-1252 through
      // DocumentCodePage.
      if (token.hasParameter) documentCodePage_ = DocumentCodePage(token.parameter);
      return;
    case RtfWord::MacCharacterSet:
      documentCodePage_ = kMacRoman;
      return;
    case RtfWord::PcCharacterSet:
      documentCodePage_ = kDosLatinUs;
      return;
    case RtfWord::Pc850CharacterSet:
      documentCodePage_ = kDosLatin1;
      return;
    default:
      break;
  }
  switch (state.destination) {
    case Destination::FontTable:
      if (info.word == RtfWord::Font && token.hasParameter) fonts_.BeginEntry(token.parameter);
      if (info.word == RtfWord::FontCharset && token.hasParameter) {
        fonts_.SetCharset(token.parameter);
      }
      if (info.word == RtfWord::FontCodePage && token.hasParameter) fonts_.SetCodePage(token.parameter);
      if (info.word == RtfWord::Unicode && token.hasParameter) UnicodeCharacter(token.parameter);
      return;
    case Destination::ColorTable:
      if (info.word == RtfWord::Red) colors_.SetRed(token.parameter);
      if (info.word == RtfWord::Green) colors_.SetGreen(token.parameter);
      if (info.word == RtfWord::Blue) colors_.SetBlue(token.parameter);
      return;
    case Destination::Text:
      if (SkipsFallback()) return;
      TextControlWord(token, info);
      return;
    case Destination::Skip:
    case Destination::Object:
      return;
  }
}

void RtfReader::TextControlWord(const RtfToken& token, const RtfWordInfo& info) {
  switch (info.word) {
    case RtfWord::DefaultFont:
      if (token.hasParameter) defaultFont_ = token.parameter;
      formatDirty_ = true;
      break;
    case RtfWord::Unicode:
      if (token.hasParameter) UnicodeCharacter(token.parameter);
      break;
    case RtfWord::Plain:
      Characters() = CharacterState{};
      break;
    case RtfWord::Bold:
      Characters().bold = TurnsOn(token);
      break;
    case RtfWord::Italic:
      Characters().italic = TurnsOn(token);
      break;
    case RtfWord::Underline:
      Characters().underline = TurnsOn(token);
      break;
    case RtfWord::UnderlineNone:
      Characters().underline = false;
      break;
    case RtfWord::Strike:
      Characters().strike = TurnsOn(token);
      break;
    case RtfWord::FontSize:
      Characters().halfPoints = token.hasParameter
                                    ? std::clamp(token.parameter, kMinHalfPoints, kMaxHalfPoints)
                                    : kDefaultHalfPoints;
      break;
    case RtfWord::Font:
      // A font the table does not name leaves the face as it was.
      if (token.hasParameter && fonts_.Find(token.parameter)) Characters().font = token.parameter;
      break;
    // A bare \cf means index 0. An index the table lacks leaves the colour as it was.
    case RtfWord::Color: {
      const int32_t index = token.hasParameter ? token.parameter : 0;
      if (colors_.Contains(index)) Characters().color = index;
      break;
    }
    case RtfWord::ParagraphDefault:
      Paragraph() = ParagraphState{};
      break;
    case RtfWord::AlignLeft:
      Paragraph().alignment = Qt::AlignLeft;
      break;
    case RtfWord::AlignRight:
      Paragraph().alignment = Qt::AlignRight;
      break;
    case RtfWord::AlignCenter:
      Paragraph().alignment = Qt::AlignHCenter;
      break;
    case RtfWord::AlignJustify:
      Paragraph().alignment = Qt::AlignJustify;
      break;
    case RtfWord::LeftIndent:
      Paragraph().leftTwips = ClampIndent(token.parameter);
      break;
    case RtfWord::RightIndent:
      Paragraph().rightTwips = ClampIndent(token.parameter);
      break;
    case RtfWord::FirstIndent:
      Paragraph().firstTwips = ClampIndent(token.parameter);
      break;
    case RtfWord::PageBreakBefore:
      Paragraph().pageBreakBefore = TurnsOn(token);
      break;
    case RtfWord::Paragraph:
      EndParagraph();
      break;
    // The paragraph before the \page is ended first, and the page break is requested only after
    // that.
    case RtfWord::PageBreak:
      EndParagraph();
      writer_.BreakPageBefore();
      break;
    case RtfWord::Character:
      Character(info.character);
      break;
    default:
      break;
  }
}

// A \* inside an object skips the group, and the Ignoring() test just after it then returns.
// Otherwise, \~ gives a no-break space, \- a soft hyphen and \_ a non-breaking hyphen. A backslash
// before a line break ends the paragraph as \par does.
void RtfReader::ControlSymbol(char symbol) {
  if (InObject() && symbol == '*') groups_.back().destination = Destination::Skip;
  if (Ignoring()) return;
  if (symbol == '*') {
    // An optional destination: this reader knows none of them.
    groups_.back().destination = Destination::Skip;
    return;
  }
  if (groups_.back().destination != Destination::Text) return;
  if (SkipsFallback()) return;
  switch (symbol) {
    case '~':
      Character(0x00A0);
      break;
    case '-':
      Character(0x00AD);
      break;
    case '_':
      Character(0x2011);
      break;
    case '\r':
    case '\n':
      EndParagraph();
      break;
    default:
      break;
  }
}

void RtfReader::TextBytes(std::string_view bytes) {
  if (Ignoring()) return;
  for (const char byte : bytes) {
    if (!SkipsFallback()) pendingBytes_.push_back(byte);
  }
}

// Bytes are decoded as one run so that a lead byte and a trail byte given as two \'hh form a
// single character. A surrogate pair from the decoder is joined back into one code point before
// Emit.
void RtfReader::ReadPendingBytes() {
  if (pendingBytes_.empty()) return;
  const QString text = decoder_.Decode(CurrentCodePage(), pendingBytes_);
  pendingBytes_.clear();
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar unit = text[i];
    if (unit.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      Emit(QChar::surrogateToUcs4(unit, text[i + 1]));
      ++i;
    } else {
      Emit(unit.unicode());
    }
  }
}

// In the font table, a name's bytes are read in that entry's own \cpg or \fcharset. In text, the
// current font is used, or the \deff font after \plain. A font missing from the table, and every
// other destination, falls back to the document's page.
int32_t RtfReader::CurrentCodePage() const {
  switch (groups_.back().destination) {
    case Destination::FontTable:
      return CodePageOfFont(fonts_.Entry().charset, fonts_.Entry().codePage, documentCodePage_);
    case Destination::Text: {
      const RtfFont* font = FontOf(groups_.back().characters);
      return font ? CodePageOfFont(font->charset, font->codePage, documentCodePage_) : documentCodePage_;
    }
    default:
      return documentCodePage_;
  }
}

const RtfFont* RtfReader::FontOf(const CharacterState& characters) const {
  return fonts_.Find(characters.font == kUseDefaultFont ? defaultFont_ : characters.font);
}

// Used for characters that come from control words. Decoded bytes go straight to Emit, since
// TextBytes has already made both checks.
void RtfReader::Character(char32_t codePoint) {
  if (Ignoring() || SkipsFallback()) return;
  Emit(codePoint);
}

// In the font and colour tables a ";" ends the current entry. Other characters add to a font's
// name and are dropped in the colour table.
void RtfReader::Emit(char32_t codePoint) {
  switch (groups_.back().destination) {
    case Destination::Text:
      SyncCharFormat();
      writer_.Append(codePoint);
      return;
    case Destination::FontTable:
      if (codePoint == ';') {
        fonts_.EndEntry();
      } else {
        fonts_.AppendToName(codePoint);
      }
      return;
    case Destination::ColorTable:
      if (codePoint == ';') colors_.EndEntry();
      return;
    case Destination::Skip:
    case Destination::Object:
      return;
  }
}

void RtfReader::UnicodeCharacter(int32_t value) {
  if (value < 0) value += 0x10000;  // written as a signed 16-bit number
  const int32_t skip = groups_.back().unicodeSkip;
  if (value >= 0 && value <= 0xFFFF) {
    if (groups_.back().destination == Destination::Text) {
      SyncCharFormat();
      writer_.AppendUtf16(static_cast<char16_t>(value));
    } else {
      Character(static_cast<char32_t>(value));
    }
  } else if (value > 0xFFFF && value <= 0x10FFFF) {
    Character(static_cast<char32_t>(value));
  }
  // Set only after the character has gone out, otherwise Character would drop this very character
  // as a fallback. A value above 0x10FFFF writes nothing but still starts the skip.
  fallbackToSkip_ = skip;
}

bool RtfReader::SkipsFallback() {
  if (fallbackToSkip_ == 0) return false;
  --fallbackToSkip_;
  return true;
}

// The current character format is sent first. The block format comes from the state in effect at
// the \par, so it applies to the paragraph being closed.
void RtfReader::EndParagraph() {
  SyncCharFormat();
  writer_.SetBlockFormat(BlockFormat());
  writer_.EndParagraph();
}

// The last paragraph usually has no \par after it, so its block format is set here. Current()
// keeps this working after the outermost group has closed.
void RtfReader::Finish() { writer_.SetBlockFormat(BlockFormat()); }

void RtfReader::SyncCharFormat() {
  if (!formatDirty_) return;
  formatDirty_ = false;
  writer_.SetCharFormat(CharFormat());
}

// Uses the font from the table, or the fallback face when there is none. The size is half of
// halfPoints, so \fs21 gives 10.5 points.
QTextCharFormat RtfReader::CharFormat() const {
  const CharacterState& chars = Current().characters;
  const RtfFont* font = FontOf(chars);
  QTextCharFormat format;
  format.setFontFamilies(QStringList{font ? font->face : fallbackFace_});
  format.setFontPointSize(chars.halfPoints / 2.0);
  format.setFontWeight(chars.bold ? QFont::Bold : QFont::Normal);
  format.setFontItalic(chars.italic);
  format.setFontUnderline(chars.underline);
  format.setFontStrikeOut(chars.strike);
  // Without a colour from the table the foreground is left unset, so the text keeps the document's
  // default colour.
  if (chars.color != kAutomaticColor && colors_.Contains(chars.color)) {
    if (const auto color = colors_.At(chars.color)) format.setForeground(*color);
  }
  return format;
}

QTextBlockFormat RtfReader::BlockFormat() const {
  const ParagraphState& paragraph = Current().paragraph;
  QTextBlockFormat format;
  format.setAlignment(paragraph.alignment);
  format.setLeftMargin(TwipsToLayoutUnits(paragraph.leftTwips));
  format.setRightMargin(TwipsToLayoutUnits(paragraph.rightTwips));
  // The first-line indent is relative to the left margin, so \fi-360 gives a quarter-inch hanging
  // first line.
  format.setTextIndent(TwipsToLayoutUnits(paragraph.firstTwips));
  if (paragraph.pageBreakBefore) format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  return format;
}

}  // namespace

// Any earlier content is cleared first. The result is false only when the writer overflowed.
bool ReadRtf(std::string_view rtf, QTextDocument& document) {
  document.clear();
  RtfReader reader(rtf, document);
  reader.Read();
  return !reader.Overflowed();
}

}  // namespace platform
