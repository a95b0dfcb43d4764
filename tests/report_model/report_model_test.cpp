/*
 * Drives the report model's instance-building calls against an in-memory template and checks the
 * instance tree they leave behind. SetUp calls InitInstances and TearDown frees the instances.
 * BeginRegionInstance opens a region found by name in the template. SetVariableValue converts text
 * into a value on a child of the open region. EndRegionInstance closes the region, drops it if it
 * received nothing and settles master highlights. Unknown names, failed conversions and a set with
 * no region open put the model into a refusing state that only InitInstances clears, while a
 * failed highlight comparison does not; the recorder keeps every message-box text for exact
 * comparison.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/report_model.h"
#include "platform/system/locale_settings.h"
#include "platform/system/message_box.h"

namespace engine {
namespace {

using std::string;
using Texts = std::vector<string>;

// Wraps a definition in an owning pointer; Data is the item's variant payload, so the record
// passed in decides what kind of item this is alongside ItemType.
std::unique_ptr<rcDefItem> Item(string name, uint8_t type, decltype(rcDefItem::Data) data) {
  auto item = std::make_unique<rcDefItem>();
  item->Name = std::move(name);
  item->ItemType = type;
  item->Data = std::move(data);
  return item;
}

// Every region gets Left 10, Width 300, Height 40 and the given Top, so an instance of Rows (Top
// 100) is expected at {10, 100, 310, 140}: right is Left + Width, bottom is Top + Height. Children
// are moved in because the records own them through unique_ptr.
template <class Record>
std::unique_ptr<rcDefItem> Region(string name, uint8_t type, std::vector<std::unique_ptr<rcDefItem>> children,
                                   int32_t top = 0) {
  Record record;
  record.Left = 10;
  record.Top = top;
  record.Width = 300;
  record.Height = 40;
  for (auto& child : children) record.Children.push_back(std::move(child));
  return Item(std::move(name), type, std::move(record));
}

// HighlightWhen and HighlightValue form the highlight rule; kHlNone with an unassigned Variant
// means no rule. A master is the variable whose highlight kHlMasterHighlighted followers in the
// same region copy.
std::unique_ptr<rcDefItem> Var(string name, uint8_t varType, uint8_t when = kHlNone, Variant rule = {},
                               bool master = false) {
  rcVariable variable;
  variable.VarType = varType;
  variable.HighlightWhen = when;
  variable.HighlightValue = std::move(rule);
  variable.IsMaster = master;
  return Item(std::move(name), kVariable, std::move(variable));
}

// Uses a comma fold so each move-only pointer is pushed in argument order, which an initializer
// list could not do without copies. The order is what tests index by: Rows' children run Qty,
// Price, Name, Follow, Page, Pic, Notes, Sub.
template <class... Items>
std::vector<std::unique_ptr<rcDefItem>> List(Items... items) {
  std::vector<std::unique_ptr<rcDefItem>> list;
  (list.push_back(std::move(items)), ...);
  return list;
}

// A repeat region shares its name with a text style that comes first in the
// root list, as a template may have it.
TemplateList BuildTemplate() {
  // Root positions matter: the text style is at 0 and the Rows repeat region at 3, which RowsChild
  // reads. Qty is the Rows master and highlights above 5, Name highlights below "b", Follow copies
  // its master, and in Box, Lead is the master and highlights when equal to 1.
  return List(
      Item("Rows", kTextStyle, rcStyle{"Rows", {}}), Item("Report Style", kReportStyle, rcReport{}),
      Region<rcFixedRegion>("Header", kFixedRegion,
                            List(Var("Title", kVarString), Item("Caption", kLabel, rcLabel{}))),
      Region<rcRepeatRegion>(
          "Rows", kRepeatRegion,
          List(Var("Qty", kVarInteger, kHlGreaterThan, 5, true), Var("Price", kVarFloatingPoint),
               Var("Name", kVarString, kHlLessThan, string("b")),
               Var("Follow", kVarString, kHlMasterHighlighted, string("0")),
               Var("Page", kVarPageNumber), Item("Pic", kImageRegion, rcGraphicRegion{}),
               Item("Notes", kRichTextRegion, rcRichText{}),
               Region<rcRepeatRegion>("Sub", kRepeatRegion, List(Var("Line", kVarString)))),
          100),
      Region<rcTitleRegion>("Heading", kTitleRegion, {}),
      Region<rcShapeRegion>("Box", kShapeRegion,
                            List(Var("Follower", kVarInteger, kHlMasterHighlighted, 0),
                                 Var("Lead", kVarInteger, kHlEquals, 1, true))));
}

// Each test gets a fresh template in root_ and fresh instances; TearDown also restores the decimal
// separator a test may have changed, so later tests parse with the default.
class ReportModel : public ::testing::Test {
 protected:
  void SetUp() override { InitInstances(); }
  void TearDown() override {
    FreeInstances();
    platform::ResetLocaleSettings();
  }

  bool Begin(const string& name) { return BeginRegionInstance(root_, name); }
  const Texts& Messages() const { return recorder_.Texts(); }
  // The region of the i-th top-level entry, in the order regions were begun; at() throws on a
  // short list, so a missing entry fails the test instead of reading past the end.
  static TRegionInstance& Top(size_t i) { return *GetInstanceList().at(i)->region; }
  // Children appear in the order of their first SetVariableValue; a later set of the same name
  // keeps its place.
  static const rcVariableData& Value(const TRegionInstance& region, size_t i) {
    return *region.children.at(i)->value;
  }

  // Reaches into the template so a test can change a variable's rule before any instance is built.
  rcDefItem& RowsChild(size_t i) { return *root_.at(3)->As<rcRepeatRegion>().Children.at(i); }

  TemplateList root_ = BuildTemplate();
  platform::ScopedMessageRecorder recorder_;
};

TEST_F(ReportModel, RepeatEntriesBecomeSiblingsInCallOrder) {
  // Each pass is a full begin, set, end cycle, so the three records become three top-level
  // siblings rather than nested ones; the text "1" becomes the integer Variant 1, and so on.
  for (const char* qty : {"1", "2", "3"}) {
    ASSERT_TRUE(Begin("Rows"));
    ASSERT_TRUE(SetVariableValue("Qty", qty));
    ASSERT_TRUE(EndRegionInstance());
  }
  ASSERT_EQ(GetInstanceList().size(), 3u);
  for (int32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(GetInstanceList()[i]->item->Name, "Rows");
    EXPECT_EQ(Top(i).rect, (platform::TRect{10, 100, 310, 140}));
    ASSERT_EQ(Top(i).children.size(), 1u);
    EXPECT_EQ(Value(Top(i), 0).value, Variant{i + 1});
  }
  EXPECT_TRUE(Messages().empty());
}

// As an assignment: the later value stands where the first did, with its own
// highlight.
TEST_F(ReportModel, AValueSetAgainInOneRecordReplacesTheEarlierOne) {
  ASSERT_TRUE(Begin("Rows"));
  // Qty first takes 9 (above 5, so highlighted), then 2; Pic takes "9", then "2". Each second set
  // overwrites its own child, so two children remain, not four, and Qty's highlight is recomputed
  // to false.
  for (const char* qty : {"9", "2"}) {
    ASSERT_TRUE(SetVariableValue("Qty", qty));
    ASSERT_TRUE(SetVariableValue("Pic", qty));
  }
  ASSERT_TRUE(EndRegionInstance());
  ASSERT_EQ(Top(0).children.size(), 2u);
  EXPECT_EQ(Value(Top(0), 0).value, Variant{2});
  EXPECT_FALSE(Value(Top(0), 0).highlighted);
  EXPECT_EQ(Value(Top(0), 1).value, Variant{string("2")});
}

TEST_F(ReportModel, RegionThatReceivedNothingLeavesNoTrace) {
  // Sub is entered and closed without values, so it is not added under Rows and only Name remains.
  // Header likewise leaves no top-level entry, and the final end finds nothing open and fails
  // without a message.
  ASSERT_TRUE(Begin("Rows"));
  ASSERT_TRUE(SetVariableValue("Name", "x"));
  ASSERT_TRUE(Begin("Sub"));
  ASSERT_TRUE(EndRegionInstance());
  ASSERT_EQ(Top(0).children.size(), 1u);
  EXPECT_EQ(Top(0).children[0]->item->Name, "Name");
  ASSERT_TRUE(EndRegionInstance());
  ASSERT_TRUE(Begin("Header"));
  ASSERT_TRUE(EndRegionInstance());
  EXPECT_EQ(GetInstanceList().size(), 1u);
  EXPECT_FALSE(EndRegionInstance());
  EXPECT_TRUE(Messages().empty());
}

TEST_F(ReportModel, NestedRegionCanBeEnteredDirectlyWhenNoneIsOpen) {
  // Sub sits only inside Rows in the template, yet it can be begun at top level and becomes a
  // top-level entry of its own.
  ASSERT_TRUE(Begin("Sub"));
  ASSERT_TRUE(SetVariableValue("Line", "one"));
  ASSERT_TRUE(EndRegionInstance());
  ASSERT_EQ(GetInstanceList().size(), 1u);
  EXPECT_EQ(GetInstanceList()[0]->item->Name, "Sub");
}

TEST_F(ReportModel, NonChildRegionFailsAndTheModelRefusesAfterwards) {
  ASSERT_TRUE(Begin("Header"));
  // Rows is a region but not a child of the open Header, so the begin fails with two messages in
  // this order: the lookup among Header's children, then the region failure.
  EXPECT_FALSE(Begin("Rows"));
  EXPECT_EQ(Messages(), (Texts{"Tessel: Variable \"Rows\" not found in current region.",
                               "Tessel: Region \"Rows\" not found in zBXStartRegion."}));
  recorder_.Clear();
  // From here every call fails until InitInstances, even a begin of the top-level Header that
  // worked before; the Header instance stays in the list, empty, because it was never closed.
  EXPECT_FALSE(SetVariableValue("Title", "t"));
  EXPECT_FALSE(EndRegionInstance());
  EXPECT_FALSE(Begin("Header"));
  EXPECT_EQ(Messages(), (Texts{"Tessel: Region \"Header\" not found in zBXStartRegion."}));
  EXPECT_TRUE(Top(0).children.empty());

  // Re-initialising empties the list and clears the refusing state.
  InitInstances();
  EXPECT_TRUE(GetInstanceList().empty());
  EXPECT_TRUE(Begin("Header"));
}

TEST_F(ReportModel, EndWithNothingOpenFailsQuietlyAndLeavesTheModelWorking) {
  // An end with nothing open neither reports nor stops the model.
  EXPECT_FALSE(EndRegionInstance());
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(Begin("Header"));
}

TEST_F(ReportModel, SetVariableWithNoRegionOpenFailsSilentlyAndStopsTheModel) {
  // Unlike an end with nothing open, a set with no region open stops the model, without a message;
  // the refusal only shows at the next begin.
  EXPECT_FALSE(SetVariableValue("Title", "t"));
  EXPECT_TRUE(Messages().empty());
  EXPECT_FALSE(Begin("Header"));
  EXPECT_EQ(Messages(), (Texts{"Tessel: Region \"Header\" not found in zBXStartRegion."}));
}

TEST_F(ReportModel, TextThatIsNoIntegerIsReportedAndNotAdded) {
  ASSERT_TRUE(Begin("Rows"));
  // "12x" is not a whole integer, so nothing is stored and the model stops: the valid "12" after
  // it fails too and adds no second message.
  EXPECT_FALSE(SetVariableValue("Qty", "12x"));
  EXPECT_EQ(Messages(), (Texts{"Tessel: Data conversion error for \"Qty\", \"12x\". \""}));
  EXPECT_TRUE(Top(0).children.empty());
  EXPECT_FALSE(SetVariableValue("Qty", "12"));
  EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(ReportModel, FloatingPointUsesTheLocaleSeparatorOnly) {
  // The separator comes from the locale settings alone: with ',' the text "2,5" parses to 2.5 and
  // "2.5" is a conversion error.
  platform::SetDecimalSeparator(',');
  ASSERT_TRUE(Begin("Rows"));
  ASSERT_TRUE(SetVariableValue("Price", "2,5"));
  EXPECT_EQ(Value(Top(0), 0).value, Variant{2.5});
  EXPECT_FALSE(SetVariableValue("Price", "2.5"));
  EXPECT_EQ(Messages(), (Texts{"Tessel: Data conversion error for \"Price\", \"2.5\". \""}));

  // The conversion error stopped the model, so it must be re-initialised before the other
  // separator is tried.
  InitInstances();
  platform::SetDecimalSeparator('.');
  ASSERT_TRUE(Begin("Rows"));
  ASSERT_TRUE(SetVariableValue("Price", "2.5"));
  EXPECT_EQ(Value(Top(0), 0).value, Variant{2.5});
  EXPECT_FALSE(SetVariableValue("Price", "2,5"));
}

TEST_F(ReportModel, StringRuleComparesCaseSensitively) {
  // Name highlights below "b" in case-sensitive order: "a" and "B" sort before "b", capitals
  // coming before lower case; "b" is equal and "ba" sorts after, so neither highlights.
  for (const char* text : {"a", "B", "b", "ba"}) {
    ASSERT_TRUE(Begin("Rows"));
    ASSERT_TRUE(SetVariableValue("Name", text));
    ASSERT_TRUE(EndRegionInstance());
  }
  ASSERT_EQ(GetInstanceList().size(), 4u);
  EXPECT_TRUE(Value(Top(0), 0).highlighted);
  EXPECT_TRUE(Value(Top(1), 0).highlighted);
  EXPECT_FALSE(Value(Top(2), 0).highlighted);
  EXPECT_FALSE(Value(Top(3), 0).highlighted);
  EXPECT_EQ(Value(Top(3), 0).value, Variant{string("ba")});
}

TEST_F(ReportModel, IntegerVariableAgainstTextRuleComparesNumerically) {
  // The rule value is text but the variable is an integer, so the comparison is numeric: 9 is not
  // above 10, although the text "9" would sort after "10".
  rcVariable& qty = RowsChild(0).As<rcVariable>();
  qty.HighlightWhen = kHlGreaterThan;
  qty.HighlightValue = string("10");
  ASSERT_TRUE(Begin("Rows"));
  ASSERT_TRUE(SetVariableValue("Qty", "11"));
  EXPECT_TRUE(Value(Top(0), 0).highlighted);
  ASSERT_TRUE(SetVariableValue("Qty", "9"));
  EXPECT_FALSE(Value(Top(0), 0).highlighted);

  // A rule value that does not convert fails the set with its own message and keeps the earlier
  // value 9 in place.
  qty.HighlightValue = string("ten");
  EXPECT_FALSE(SetVariableValue("Qty", "11"));
  EXPECT_EQ(Messages(), (Texts{"Tessel: ZbxSetVariable \"Qty\" invalid: \"ten\"."}));
  ASSERT_EQ(Top(0).children.size(), 1u);
  EXPECT_EQ(Value(Top(0), 0).value, Variant{9});
  // The comparison failure leaves the model working.
  EXPECT_TRUE(SetVariableValue("Name", "a"));
}

TEST_F(ReportModel, MasterHandsItsHighlightToFollowersOnClose) {
  // Follow is set before the master has a value and reads unhighlighted until the close;
  // EndRegionInstance then links it to Qty (10, above 5) and copies Qty's highlight. Name has a
  // rule of its own, so it gets no master.
  ASSERT_TRUE(Begin("Rows"));
  ASSERT_TRUE(SetVariableValue("Follow", "x"));
  ASSERT_TRUE(SetVariableValue("Qty", "10"));
  ASSERT_TRUE(SetVariableValue("Name", "z"));
  EXPECT_FALSE(Value(Top(0), 0).highlighted);
  ASSERT_TRUE(EndRegionInstance());
  TRegionInstance& row = Top(0);
  EXPECT_TRUE(Value(row, 0).highlighted);
  EXPECT_EQ(Value(row, 0).master, row.children[1].get());
  EXPECT_FALSE(Value(row, 2).highlighted);
  EXPECT_EQ(Value(row, 2).master, nullptr);

  // A master that is not highlighted passes that on too.
  ASSERT_TRUE(Begin("Rows"));
  // Qty 1 is not above 5, so the follower set after it is linked at the close but stays
  // unhighlighted.
  ASSERT_TRUE(SetVariableValue("Qty", "1"));
  ASSERT_TRUE(SetVariableValue("Follow", "x"));
  ASSERT_TRUE(EndRegionInstance());
  EXPECT_FALSE(Value(Top(1), 1).highlighted);
  EXPECT_EQ(Value(Top(1), 1).master, Top(1).children[0].get());
}

TEST_F(ReportModel, WithoutAMasterFollowersStayUnlinked) {
  // With no master valued in the record, Follow gets no link and no highlight at the close, while
  // Name ("a" below "b") keeps its own highlight.
  ASSERT_TRUE(Begin("Rows"));
  ASSERT_TRUE(SetVariableValue("Follow", "x"));
  ASSERT_TRUE(SetVariableValue("Name", "a"));
  ASSERT_TRUE(EndRegionInstance());
  EXPECT_FALSE(Value(Top(0), 0).highlighted);
  EXPECT_EQ(Value(Top(0), 0).master, nullptr);
  EXPECT_TRUE(Value(Top(0), 1).highlighted);
}

// Followers take the highlight of the master's last value, a value set
// again having replaced the first.
TEST_F(ReportModel, MasterSetAgainInsideAShapeHandsOnItsLastHighlight) {
  // Lead is set to 2, then to 1 after Follower; the second set replaces Lead at index 0, and at
  // the close Follower is linked to it and takes the highlight of 1 equal to 1.
  ASSERT_TRUE(Begin("Box"));
  ASSERT_TRUE(SetVariableValue("Lead", "2"));
  ASSERT_TRUE(SetVariableValue("Follower", "7"));
  ASSERT_TRUE(SetVariableValue("Lead", "1"));
  ASSERT_TRUE(EndRegionInstance());
  ASSERT_EQ(Top(0).children.size(), 2u);
  EXPECT_EQ(Value(Top(0), 1).master, Top(0).children[0].get());
  EXPECT_TRUE(Value(Top(0), 0).highlighted);
  EXPECT_TRUE(Value(Top(0), 1).highlighted);
}

TEST_F(ReportModel, FileItemsKeepTheTextAndSystemVariablesStoreNothing) {
  // Pic and Notes keep their text verbatim, spaces and backslashes included, and empty text is
  // stored as an empty string. Page is a page-number variable: its text is not converted, so even
  // "12x" gives no error and its value stays unassigned.
  ASSERT_TRUE(Begin("Rows"));
  ASSERT_TRUE(SetVariableValue("Pic", "C:\\art\\logo 1.bmp"));
  ASSERT_TRUE(SetVariableValue("Notes", ""));
  ASSERT_TRUE(SetVariableValue("Page", "12x"));
  EXPECT_EQ(Value(Top(0), 0).value, Variant{string("C:\\art\\logo 1.bmp")});
  EXPECT_EQ(Value(Top(0), 1).value, Variant{string()});
  EXPECT_TRUE(IsUnassigned(Value(Top(0), 2).value));
  EXPECT_TRUE(Messages().empty());
}

TEST_F(ReportModel, OnlyRegionsCanBeEntered) {
  // Variables, labels, report styles, image regions and unknown names each fail as a begin with
  // only the region message, and the set after each fails too, showing the model stopped.
  for (const char* name : {"Title", "Caption", "Report Style", "Pic", "Nowhere"}) {
    InitInstances();
    recorder_.Clear();
    EXPECT_FALSE(Begin(name)) << name;
    EXPECT_EQ(Messages(), (Texts{"Tessel: Region \"" + string(name) + "\" not found in zBXStartRegion."}));
    EXPECT_FALSE(SetVariableValue("Title", "t"));
    EXPECT_TRUE(GetInstanceList().empty());
  }
  // Inside a region, a child that is no region gets the region message alone.
  InitInstances();
  recorder_.Clear();
  ASSERT_TRUE(Begin("Rows"));
  // Name is a child of Rows but a variable, so only the region message appears; a region that is
  // not a child also gets the variable message first.
  EXPECT_FALSE(Begin("Name"));
  EXPECT_EQ(Messages(), (Texts{"Tessel: Region \"Name\" not found in zBXStartRegion."}));
  // The style of the same name is passed over: the region is entered.
  InitInstances();
  ASSERT_TRUE(Begin("Rows"));
  EXPECT_EQ(GetInstanceList()[0]->item->ItemType, kRepeatRegion);
  // Title, shape and fixed regions can each be entered from a fresh start.
  for (const char* kind : {"Heading", "Box", "Header"}) {
    InitInstances();
    EXPECT_TRUE(Begin(kind)) << kind;
  }
}

TEST_F(ReportModel, OnlyVariablesAndFileItemsTakeValues) {
  // A sub-region and a label are children of the open region but take no values: the set fails
  // with the variable message, stores nothing, and the begin of Sub after it fails as well.
  for (const char* name : {"Sub", "Caption"}) {
    InitInstances();
    recorder_.Clear();
    ASSERT_TRUE(Begin(name == string("Sub") ? "Rows" : "Header"));
    EXPECT_FALSE(SetVariableValue(name, "v"));
    EXPECT_EQ(Messages(), (Texts{"Tessel: Variable \"" + string(name) + "\" not found in current region."}));
    EXPECT_TRUE(Top(0).children.empty());
    EXPECT_FALSE(Begin("Sub"));
  }
}

TEST_F(ReportModel, NestingIsBoundedAndFreesWithoutTrouble) {
  // A chain of regions each holding the next, deeper than the bound.
  std::unique_ptr<rcDefItem> chain;
  // Built from the innermost level outward: R(kMaxOpenRegions + 4) comes first, each new region
  // wraps the chain so far, so R0 ends up outermost and is what gets appended to the root.
  for (int level = kMaxOpenRegions + 4; level >= 0; --level) {
    std::vector<std::unique_ptr<rcDefItem>> children = List(Var("V", kVarString));
    if (chain) children.push_back(std::move(chain));
    chain = Region<rcFixedRegion>("R" + std::to_string(level), kFixedRegion, std::move(children));
  }
  root_.push_back(std::move(chain));
  // Each level opens inside the previous one and gets a value, up to kMaxOpenRegions open at once;
  // opening one more fails with the region message.
  for (int level = 0; level < kMaxOpenRegions; ++level) {
    ASSERT_TRUE(Begin("R" + std::to_string(level))) << level;
    ASSERT_TRUE(SetVariableValue("V", "v"));
  }
  const string next = "R" + std::to_string(kMaxOpenRegions);
  EXPECT_FALSE(Begin(next));
  EXPECT_EQ(Messages(), (Texts{"Tessel: Region \"" + next + "\" not found in zBXStartRegion."}));
  // Freeing must release the whole nested chain, including regions still open, and leave the list
  // empty.
  FreeInstances();
  EXPECT_TRUE(GetInstanceList().empty());
}

TEST_F(ReportModel, NothingWorksAfterFreeUntilTheNextInit) {
  // Freeing while Rows is open discards it; afterwards sets, ends and begins all fail, and only
  // the begin reports, until InitInstances runs again.
  ASSERT_TRUE(Begin("Rows"));
  FreeInstances();
  EXPECT_TRUE(GetInstanceList().empty());
  EXPECT_FALSE(SetVariableValue("Qty", "1"));
  EXPECT_FALSE(EndRegionInstance());
  EXPECT_FALSE(Begin("Rows"));
  EXPECT_EQ(Messages(), (Texts{"Tessel: Region \"Rows\" not found in zBXStartRegion."}));
  EXPECT_TRUE(GetInstanceList().empty());
}

}  // namespace
}  // namespace engine
