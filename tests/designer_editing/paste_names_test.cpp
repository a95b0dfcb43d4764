// The names a paste gives: a copy of an object whose name the section-name
// rule refuses once a number is appended (RS, rc, Rs) still gets a name
// that is free and accepted, and the paste comes back.
#include <chrono>
#include <memory>
#include <random>
#include <set>

#include "designer/editing/scratch_pad_form.h"
#include "designer/placement/object_names.h"
#include "designer/template_io/section_names.h"
#include "platform/text/ansi_text.h"
#include "tests/designer_editing/editing_support.h"
#include "tests/hostile_input/deadline.h"

namespace tessel_test {
namespace {

class PasteNames : public PasteSetting {
 protected:
  // The author's rename from the object's popup.
  void RenameRegion(platform::TControl* region, const std::string& name) {
    program().CurrentObject = region;
    dialogs->ReplyText(name);
    form().RegionNameClick(nullptr);
    ASSERT_EQ(region->Name(), name);
  }
  void RenameVariable(platform::TControl* variable, const std::string& name) {
    program().CurrentObject = variable;
    dialogs->ReplyText(name);
    form().MenuItem1Click(nullptr);
    ASSERT_EQ(variable->Name(), name);
  }
  platform::TControl* GuardedPaste(platform::TWinControl* container, int x, int y) {
    // Bounds a paste that never returns, so that it fails instead of
    // keeping the run waiting; it measures nothing.
    const Deadline guard(std::chrono::seconds(60), "Paste of a copy of " + form().FCopySource->Name());
    return PasteInto(container, x, y);
  }
  // Saved, then opened again: every object is in the file under a name of
  // its own that is no section name, and comes back under it.
  void ExpectSavedAndOpenedAgain(const std::vector<std::string>& names) {
    SaveAs("names.qnf");
    ASSERT_TRUE(Errors().empty()) << Errors().front();
    const std::map<std::string, std::string> saved = SavedSections("names.qnf");
    std::set<std::string> seen;
    for (const auto& [name, section] : saved) {
      EXPECT_TRUE(seen.insert(platform::UpperCase(name)).second) << "twice: " << name;
      EXPECT_FALSE(designer::IsTemplateSectionName(name)) << name;
    }
    for (const std::string& name : names) EXPECT_TRUE(saved.contains(name)) << name;
    Reopen("names.qnf");
    EXPECT_TRUE(Errors().empty());
    EXPECT_TRUE(dialogs->Messages().empty());
    for (const std::string& name : names) EXPECT_NE(form().REPORT->FindComponent(name), nullptr) << name;
  }
};

TEST_F(PasteNames, ARegionNamedRSIsPastedTwice) {
  RenameRegion(source_, "RS");
  Variable(source_, 5, 5);
  CopyObject(source_);
  platform::TControl* first = GuardedPaste(target_, 5, 5);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Name(), "Region4") << "named by placement's counter";
  platform::TControl* second = GuardedPaste(target_, 5, 200);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->Name(), "Region5");
  ExpectSavedAndOpenedAgain({"RS", "Region4", "Region5", "VAR1", "VAR11", "VAR12"});
}

TEST_F(PasteNames, AVariableNamedRcIsNumberedAfterAnUnderscore) {
  designer::TVariableLabel* variable = Variable(source_, 5, 5);
  RenameVariable(variable, "rc");
  CopyObject(variable);
  auto* first = dynamic_cast<designer::TVariableLabel*>(GuardedPaste(target_, 5, 5));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Name(), "rc_1");
  EXPECT_EQ(first->Caption(), "rc_1");
  auto* second = dynamic_cast<designer::TVariableLabel*>(GuardedPaste(target_, 5, 40));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->Name(), "rc_2");
  ExpectSavedAndOpenedAgain({"rc", "rc_1", "rc_2"});
}

TEST_F(PasteNames, ARegionHoldingAVariableNamedRsAtAnyDepth) {
  designer::TRegion* inner = Region(source_, 10, 10, 200, 150);
  designer::TVariableLabel* variable = Variable(inner, 5, 5);
  RenameVariable(variable, "Rs");
  CopyObject(source_);
  auto* copy = dynamic_cast<designer::TRegion*>(GuardedPaste(target_, 5, 5));
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(copy->ControlCount(), 2);
  auto* innerCopy = dynamic_cast<designer::TRegion*>(copy->Controls(1));
  ASSERT_NE(innerCopy, nullptr);
  ASSERT_EQ(innerCopy->ControlCount(), 2);
  EXPECT_EQ(innerCopy->Controls(1)->Name(), "Rs_1");
  // The copy of the cut original takes the next free number.
  CutObject(source_);
  ASSERT_EQ(source_->Parent(), program().ScratchPadForm);
  ASSERT_NE(GuardedPaste(outer_, 20, 450), nullptr);
  EXPECT_NE(form().REPORT->FindComponent("Rs_2"), nullptr);
  ExpectSavedAndOpenedAgain({"Rs_1", "Rs_2"});
}

// Names up to the longest a template holds, mostly a section name's head
// and a tail, taken or not and asked for again: the name found is free,
// accepted, no section name and no longer than a template reads back.
TEST_F(PasteNames, AFreeNumberedNameIsFoundForEveryName) {
  std::mt19937 random(1023);
  const auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  std::vector<std::unique_ptr<platform::TComponent>> taken;
  const Deadline guard(std::chrono::seconds(60), "FreeNumberedName");
  for (int round = 0; round < 400; ++round) {
    std::string base = std::string("RCRSRRrcRsrR").substr(static_cast<std::size_t>(2 * pick(0, 5)), 2);
    while (base.size() < 1023) base += static_cast<char>('0' + pick(0, 9));
    base = base.substr(0, static_cast<std::size_t>(pick(0, 3) ? pick(1018, 1022) : pick(1, 1022))) + "a_Z9"[pick(0, 3)];
    for (int again = pick(0, 12); again >= 0; --again) {
      const std::string name = designer::FreeNumberedName(*form().REPORT, base);
      ASSERT_TRUE(form().REPORT->NameAvailable(name) && name.size() <= 1023) << base;
      ASSERT_FALSE(designer::IsTemplateSectionName(name)) << name;
      if (pick(0, 3) == 0) continue;
      taken.push_back(std::make_unique<platform::TComponent>(form().REPORT));
      taken.back()->SetName(name);
    }
  }
  taken.clear();
  // As the author meets it: a variable so named, copied alone and in its region.
  designer::TVariableLabel* variable = Variable(source_, 5, 5);
  const std::string name = "RC" + std::string(1020, '1') + "a";
  RenameVariable(variable, name);
  CopyObject(variable);
  ASSERT_NE(GuardedPaste(target_, 5, 5), nullptr);
  CopyObject(source_);
  ASSERT_NE(GuardedPaste(target_, 5, 40), nullptr);
  const std::string numbered = name.substr(0, 1021) + "_";
  ExpectSavedAndOpenedAgain({name, numbered + "1", numbered + "2"});
}

}  // namespace
}  // namespace tessel_test
