#include "engine/pagination.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include "engine/engine_state.h"
#include "engine/instance_list_progress.h"
#include "engine/layout_geometry.h"
#include "engine/layout_template_index.h"
#include "engine/left_out_content.h"
#include "engine/page_drawing.h"
#include "engine/placed_item_index.h"

namespace engine {
namespace {

using platform::TPoint;
using platform::TRect;

constexpr const char* kReportContainerName = "REPORT";
const std::string kNoReportStyleMessage =
    "Tessel: The template has no report style; the report cannot be laid out.";
const std::string kPageCapMessage = "Tessel: The report has more than " +
                                    std::to_string(kMaxPages) +
                                    " pages; the pages after that were left out.";

std::string SkippedTitleMessage(const std::string& titleName) {
  return "Tessel: Title region \"" + titleName +
         "\" was entered where a title is printed already; only the first title is printed, and "
         "the data of this one was left out.";
}

std::string BrokenOffMessage(const std::string& regionName) {
  return "Tessel: Region \"" + regionName +
         "\" was entered with no region open, so it cannot flow onto a new page; the data that "
         "did not fit on its page was left out.";
}

// The flag of fixed (ABSOLUTE) and repeat (MULTIPAGE) regions.
bool RegionFlag(const rcDefItem& item) {
  const auto* region = std::get_if<rcFixedRegion>(&item.Data);
  return region != nullptr && region->Flag;
}

bool IsDynamicFile(const rcDefItem& item) {
  if (const auto* picture = std::get_if<rcGraphicRegion>(&item.Data)) return picture->Dynamic;
  if (const auto* richText = std::get_if<rcRichText>(&item.Data)) return richText->Dynamic;
  return false;
}

bool IsSystemVariable(const rcDefItem& item) {
  const auto* variable = std::get_if<rcVariable>(&item.Data);
  return variable != nullptr && variable->VarType >= kVarPageNumber &&
         variable->VarType <= kVarDateTime;
}

// Template content that is placed the same on every page it appears on:
// its entries come from the template, not from the host's values.
bool IsStaticContent(const rcDefItem& item) {
  switch (item.ItemType) {
    case kLabel:
    case kShapeRegion:
      return true;
    case kVariable:
      return IsSystemVariable(item);
    case kImageRegion:
    case kRichTextRegion:
      return !IsDynamicFile(item);
    default:
      return false;
  }
}

// Placed and title placed are what a layout derives; the title fields are
// cleared too, so that a layout after the host added data does not start
// from a title page of the previous one. A fresh instance holds these same
// values, so an unchanged tree lays out as it did the first time.
void ResetInstances(InstanceList& list) {
  for (auto& entry : list) {
    if (!entry->region || !IsContainer(entry->item->ItemType)) continue;
    TRegionInstance& instance = *entry->region;
    instance.placed = false;
    instance.titlePlaced = false;
    instance.titleRect = {};
    instance.titlePage = 0;
    instance.titleHeight = 0;
    ResetInstances(instance.children);
  }
}

constexpr int64_t kNoReach = INT64_MIN;

// Collects what is appended to the current page while it lives; the outer
// scope then sees it too.
class ReachScope {
 public:
  explicit ReachScope(int64_t& reach) : reach_(reach), before_(reach) { reach_ = kNoReach; }
  ~ReachScope() { reach_ = std::max(before_, reach_); }
  ReachScope(const ReachScope&) = delete;
  ReachScope& operator=(const ReachScope&) = delete;
  int64_t Inner() const { return reach_; }

 private:
  int64_t& reach_;
  int64_t before_;
};

// The lift and title rectangle an instance passes to its region's template
// children.
struct ChildLift {
  int32_t lift = 0;
  TRect title;
};

class PaginationRun {
 public:
  PaginationRun(TemplateList& templates, InstanceList& instances, TPageList& pages)
      : instances_(instances), pages_(pages), index_(templates) {}

  PaginationResult Run();

 private:
  bool PlaceReportFrame(TPoint& origin);
  // owner: the instance whose walk places the content that follows its
  // growing regions (see FollowsRecords); nullptr places all of it where the
  // design puts it.
  void PlaceStaticItems(TemplateList& list, TPage& target, TPoint origin, int32_t lift,
                        const TRect& title, TRegionInstance* owner = nullptr);
  // One item of PlaceStaticItems, moved down by shift after the lift is chosen.
  void PlaceStaticItem(rcDefItem& item, TPage& target, TPoint origin, int32_t lift,
                       const TRect& title, bool titleKeepsOut, int64_t shift,
                       TRegionInstance* owner = nullptr);
  TRegionInstance* InstanceOf(TRegionInstance& owner, const rcDefItem& item);
  bool PlaceParentTitle(InstanceList& list, TPoint origin, bool place, TRect& title,
                        int32_t& titleHeight);
  void PlaceInstances(TInstancePair& owner, TPoint origin, bool breakAllowed, int32_t& growth,
                      int32_t& templateHeight);
  void WalkInstances(TInstancePair& owner, TPoint origin, bool breakAllowed, int64_t& growth,
                     int32_t& templateHeight);
  TRect MeasureInstance(TInstancePair& entry);
  bool MeasureUnplacedInstances();
  bool NewPage(bool forBreak);
  TRect ComputeInstanceRect(const TInstancePair& entry, TPoint origin, int32_t lift,
                            const TRect& title, bool first);
  bool TryInstanceRect(const TInstancePair& entry, TPoint origin, int32_t lift,
                       const TRect& title, bool first, TRect& candidate);
  bool CollidesWithStaticLayer(const rcDefItem& item, const TRect& candidate);
  TPoint FindPlacedOrigin(const std::string& name) const;

  TPlacedItem& Append(TPage& target, std::unique_ptr<TPlacedItem> placed);
  TPlacedItem& PlaceTemplateItem(TPage& target, rcDefItem& item, TPoint origin, int32_t lift);
  TPlacedItem& PlaceEntry(TInstancePair& entry, TPoint origin, int32_t lift);
  TPlacedItem& PlaceRecord(TInstancePair& entry, const TRect& candidate);
  void PlaceChildrenOf(rcDefItem& region, TPage& target, TPoint origin, int32_t lift,
                       const TRect& title, TRegionInstance* owner = nullptr);
  ChildLift LiftFor(const TRegionInstance& instance) const;
  // Where a fixed or shape region entered in a list with this title lies.
  static TPoint RegionOrigin(const rcDefItem& region, TPoint origin, const TRect& title,
                             int32_t lift);
  InstanceListProgress* ProgressOf(InstanceList& list);
  // What a container's walk knows of the regions whose records the content
  // below them follows, on the page the walk is on.
  struct Following {
    int64_t originY = 0;
    int32_t lift = 0;
    TRect title;
    std::unordered_map<const rcDefItem*, int64_t> reach;  // lowest bottom placed
    std::unordered_map<const rcDefItem*, int64_t> shift;
    std::unordered_set<const rcDefItem*> unfinished;
  };
  int64_t ShiftOf(const rcDefItem& item, Following& following);
  int32_t DesignLift(const rcDefItem& item, const Following& following) const;
  bool WaitsForAbove(const rcDefItem& item, const Following& following);
  // Places the owner's static content that follows its regions, up to the
  // given top; false when some of it needs a new page.
  bool PlaceFollowingStatics(TInstancePair& owner, TPoint origin, int64_t upToTop,
                             bool mayBreak, Following& following);
  void RequestBreak();
  bool MustPlaceRegardless();
  bool NoPageHolds(const TInstancePair& entry, TPoint origin, const TRect& title,
                   const TRegionInstance& owning);
  bool InStaticLayer(const rcDefItem& item, const TRect& rect) const;
  // Whether an item of this list waits for the records of the growing
  // regions above it, to be placed below them.
  bool FollowsRecords(const rcDefItem& item, const TemplateList& siblings);
  void NoteBrokenOff(const rcDefItem& item);
  // True when the left-out message was shown.
  bool ReportLeftOutContent();

  TPage& StaticLayer() { return *pages_.front(); }
  TPage& CurrentPage() { return *pages_[static_cast<size_t>(currentPage_)]; }

  InstanceList& instances_;
  TPageList& pages_;
  LayoutTemplateIndex index_;
  PlacedItemIndex staticIndex_;
  PlacedItemIndex currentIndex_;
  std::unordered_map<const InstanceList*, std::unique_ptr<InstanceListProgress>> progress_;
  const InstanceListProgress::Measure measure_ = [this](TInstancePair& entry) {
    return MeasureInstance(entry);
  };

  int32_t currentPage_ = 0;
  int32_t lastPage_ = 0;
  int depth_ = -1;
  uint8_t orientation_ = 0;
  bool pageBreakRequest_ = false;
  // Counts every break asked for: a region whose walk asked for none has
  // placed all it holds.
  uint64_t breaksAsked_ = 0;
  bool repeatStop_ = false;

  // A record that breaks on a page opened by a break, before any record was
  // placed whole there, would break again on every page that follows.
  bool pageOpenedByBreak_ = false;
  int64_t wholeRecordsOnPage_ = 0;
  bool pageCapReached_ = false;
  // The paper the pages are printed on, as the report style gives it.
  TRect paper_;
  // Title instances passed over because their region's title was placed.
  std::unordered_set<const TInstancePair*> skippedTitles_;
  // The first region entered with no region open whose break no page
  // answered: the top level starts new pages only for fixed regions.
  const rcDefItem* brokenOffBy_ = nullptr;
  // The lowest bottom appended to the current page since the innermost
  // ReachScope began.
  int64_t appendedReach_ = kNoReach;
  // Counts the items placed lower than the design puts them.
  uint64_t movedCount_ = 0;
  // The following static content each owner has placed.
  std::set<std::pair<const TRegionInstance*, const rcDefItem*>> placedFollowing_;
  // How many records the walk is inside.
  int recordsEntered_ = 0;
  // Title instances placed once: a later walk goes on with their records.
  std::unordered_set<const TInstancePair*> startedTitles_;
};

PaginationResult PaginationRun::Run() {
  ResetInstances(instances_);
  pages_.push_back(std::make_unique<TPage>());
  TPoint origin;
  if (!PlaceReportFrame(origin)) return {orientation_, false};
  PlaceStaticItems(index_.Root(), StaticLayer(), origin, 0, TRect{});
  pageBreakRequest_ = false;
  repeatStop_ = false;
  if (!instances_.empty() && instances_.front()->region) {
    int32_t growth = 0;
    int32_t templateHeight = 0;
    PlaceInstances(*instances_.front(), origin, true, growth, templateHeight);
  }
  return {orientation_, ReportLeftOutContent()};
}

bool PaginationRun::PlaceReportFrame(TPoint& origin) {
  rcDefItem* report = nullptr;
  for (auto& item : index_.Root()) {
    if (item->ItemType == kReportStyle && std::holds_alternative<rcReport>(item->Data)) {
      report = item.get();
      break;
    }
  }
  if (report == nullptr) {
    ShowMessage(kNoReportStyleMessage);
    return false;
  }
  const rcReport& style = report->As<rcReport>();
  orientation_ = style.Landscape ? 1 : 0;
  const int32_t paperAcross = InchesToUnits(style.Landscape ? style.PaperHeight : style.PaperWidth);
  const int32_t paperDown = InchesToUnits(style.Landscape ? style.PaperWidth : style.PaperHeight);
  paper_ = {0, 0, paperAcross, paperDown};
  const int32_t left = InchesToUnits(style.PlaceLeft);
  const int32_t top = InchesToUnits(style.PlaceTop);
  // Landscape turns the report area; its place on the paper stays.
  const double across = style.Landscape ? style.ReportHeight : style.ReportWidth;
  const double down = style.Landscape ? style.ReportWidth : style.ReportHeight;

  auto frame = std::make_unique<TPlacedItem>();
  frame->ownedEntry = std::make_unique<TInstancePair>();
  frame->ownedEntry->item = report;
  frame->entry = frame->ownedEntry.get();
  frame->origin = {left, top};
  frame->rect = {left, top, SaturatedUnits(int64_t{InchesToUnits(across)} + left - 10),
                 SaturatedUnits(int64_t{InchesToUnits(down)} + top - 10)};
  Append(StaticLayer(), std::move(frame));
  origin = {left, top};
  return true;
}

TPlacedItem& PaginationRun::Append(TPage& target, std::unique_ptr<TPlacedItem> placed) {
  TPlacedItem& added = *placed;
  target.push_back(std::move(placed));
  if (&target == &StaticLayer()) staticIndex_.Add(added);
  if (&target == &CurrentPage()) {
    currentIndex_.Add(added);
    if (currentPage_ != 0) {
      appendedReach_ = std::max<int64_t>(appendedReach_, std::max(added.rect.Top, added.rect.Bottom));
    }
  }
  return added;
}

TPlacedItem& PaginationRun::PlaceTemplateItem(TPage& target, rcDefItem& item, TPoint origin,
                                              int32_t lift) {
  auto placed = std::make_unique<TPlacedItem>();
  placed->ownedEntry = std::make_unique<TInstancePair>();
  placed->ownedEntry->item = &item;
  placed->entry = placed->ownedEntry.get();
  placed->rect = GetItemRect(item);
  OffsetPlacedItem(*placed, lift, origin);
  return Append(target, std::move(placed));
}

TPlacedItem& PaginationRun::PlaceEntry(TInstancePair& entry, TPoint origin, int32_t lift) {
  auto placed = std::make_unique<TPlacedItem>();
  placed->entry = &entry;
  placed->rect = GetItemRect(*entry.item);
  OffsetPlacedItem(*placed, lift, origin);
  return Append(CurrentPage(), std::move(placed));
}

TPlacedItem& PaginationRun::PlaceRecord(TInstancePair& entry, const TRect& candidate) {
  auto placed = std::make_unique<TPlacedItem>();
  placed->entry = &entry;
  placed->origin = {candidate.Left, candidate.Top};
  placed->rect = candidate;
  return Append(CurrentPage(), std::move(placed));
}

void PaginationRun::PlaceChildrenOf(rcDefItem& region, TPage& target, TPoint origin,
                                    int32_t lift, const TRect& title, TRegionInstance* owner) {
  if (TemplateList* children = ChildrenOf(region)) {
    PlaceStaticItems(*children, target, origin, lift, title, owner);
  }
}

void PaginationRun::PlaceStaticItems(TemplateList& list, TPage& target, TPoint origin,
                                     int32_t lift, const TRect& title, TRegionInstance* owner) {
  // Only the static layer is built on page index 0: a container that holds
  // a title keeps its content out of it, to be placed page by page.
  const bool titleKeepsOut = currentPage_ == 0 && index_.HasTitleItem(list);
  for (auto& holder : list) {
    // What follows a growing region waits for the owner's walk to know where
    // the region's records end.
    if (owner != nullptr && FollowsRecords(*holder, list)) continue;
    PlaceStaticItem(*holder, target, origin, lift, title, titleKeepsOut, 0, owner);
  }
}

void PaginationRun::PlaceStaticItem(rcDefItem& item, TPage& target, TPoint origin, int32_t lift,
                                    const TRect& title, bool titleKeepsOut, int64_t shift,
                                    TRegionInstance* owner) {
  const TRect moved = ShiftedRect(GetItemRect(item), origin.X, origin.Y);
  int32_t itemLift = 0;
  if (IsStaticContent(item)) {
    if (titleKeepsOut) return;
    itemLift = LiesBelow(title, moved) ? lift : 0;
  } else if (item.ItemType == kFixedRegion) {
    const bool absolute = RegionFlag(item);
    if (titleKeepsOut && absolute) return;
    itemLift = (absolute && LiesBelow(title, moved)) ? lift : 0;
  } else {
    return;
  }
  const TPoint at{origin.X, SaturatedUnits(int64_t{origin.Y} + shift)};
  // What the static layer holds at the same place is drawn under every
  // page already; placed again, it would be drawn twice.
  const TRect rect = ShiftedRect(GetItemRect(item), at.X, int64_t{at.Y} - itemLift);
  TPoint childOrigin{rect.Left, rect.Top};
  if (&target == &StaticLayer() || !InStaticLayer(item, rect)) {
    childOrigin = PlaceTemplateItem(target, item, at, itemLift).origin;
  }
  if (item.ItemType == kFixedRegion || item.ItemType == kShapeRegion) {
    // A region the host entered places what follows its records itself.
    PlaceChildrenOf(item, target, childOrigin, 0, TRect{},
                    owner != nullptr ? InstanceOf(*owner, item) : nullptr);
  }
}

TRegionInstance* PaginationRun::InstanceOf(TRegionInstance& owner, const rcDefItem& item) {
  for (const auto& entry : owner.children) {
    if (entry->item == &item && entry->region) return entry->region.get();
  }
  return nullptr;
}

bool PaginationRun::PlaceParentTitle(InstanceList& list, TPoint origin, bool place,
                                     TRect& title, int32_t& titleHeight) {
  const rcItemBox* box = BoxOf(*list.front()->item);
  if (box == nullptr || box->Parent == kReportContainerName) {
    titleHeight = 0;
    title = {};
    return false;
  }
  rcDefItem* container = index_.Find(box->Parent);
  rcDefItem* titleItem = container != nullptr ? index_.FirstTitleChild(*container) : nullptr;
  if (titleItem == nullptr) {
    titleHeight = 0;
    return false;
  }
  if (place) {
    TPlacedItem& placed = PlaceTemplateItem(CurrentPage(), *titleItem, origin, 0);
    PlaceChildrenOf(*titleItem, CurrentPage(), placed.origin, 0, TRect{});
    title = placed.rect;
    titleHeight = 0;
    return true;
  }
  title = GetItemRect(*titleItem);
  titleHeight = RectHeight(title);
  return true;
}

TPoint PaginationRun::RegionOrigin(const rcDefItem& region, TPoint origin, const TRect& title,
                                   int32_t lift) {
  const TRect itemRect = GetItemRect(region);
  if (region.ItemType == kShapeRegion) {
    // A shape below the title moves down by it; an ABSOLUTE fixed region up.
    TRect shape = ShiftedRect(itemRect, origin.X, origin.Y);
    if (LiesBelow(title, shape)) shape = ShiftedRect(shape, 0, lift);
    return {shape.Left, shape.Top};
  }
  const int32_t applied = (RegionFlag(region) && LiesBelow(title, itemRect)) ? lift : 0;
  const TRect at = ShiftedRect(itemRect, origin.X, int64_t{origin.Y} - applied);
  return {at.Left, at.Top};
}

ChildLift PaginationRun::LiftFor(const TRegionInstance& instance) const {
  if (instance.titlePage != currentPage_ && instance.titlePlaced) {
    return {instance.titleHeight, instance.titleRect};
  }
  return {0, instance.titleRect};
}

InstanceListProgress* PaginationRun::ProgressOf(InstanceList& list) {
  auto found = progress_.find(&list);
  if (found != progress_.end()) return found->second.get();
  // A list of values alone (most records) has nothing to remember.
  const bool holdsRegions = std::any_of(list.begin(), list.end(),
                                        [](const auto& entry) { return entry->region != nullptr; });
  if (!holdsRegions) return nullptr;
  // What follows a growing region is walked after everything else, in the
  // design's order from the top, so that it comes after the records it
  // follows whatever order the host entered them in. The top level is the
  // report's, whose regions the static layer bounds.
  std::vector<size_t> order;
  if (&list != &instances_) {
    std::vector<size_t> following;
    for (size_t i = 0; i < list.size(); ++i) {
      (index_.GrowingAbove(*list[i]->item).empty() ? order : following).push_back(i);
    }
    if (following.empty()) {
      order.clear();
    } else {
      std::stable_sort(following.begin(), following.end(), [&list](size_t a, size_t b) {
        return BoxOf(*list[a]->item)->Top < BoxOf(*list[b]->item)->Top;
      });
      order.insert(order.end(), following.begin(), following.end());
    }
  }
  return progress_.emplace(&list, std::make_unique<InstanceListProgress>(list, std::move(order)))
      .first->second.get();
}

int32_t PaginationRun::DesignLift(const rcDefItem& item, const Following& following) const {
  if (item.ItemType == kFixedRegion && !RegionFlag(item)) return 0;
  return LiesBelow(following.title, GetItemRect(item)) ? following.lift : 0;
}

// How far below its design place an item goes: as far as the records of the
// regions above it reach beyond their design box, keeping the distance the
// design puts between them. A region with nothing on this page ends where
// its design box does, moved as far as what is above it moved it.
int64_t PaginationRun::ShiftOf(const rcDefItem& item, Following& following) {
  const auto known = following.shift.find(&item);
  if (known != following.shift.end()) return known->second;
  int64_t shift = 0;
  for (const rcDefItem* region : index_.GrowingAbove(item)) {
    const rcItemBox* box = BoxOf(*region);
    const int64_t designBottom = following.originY + box->Top + box->Height;
    const auto reached = following.reach.find(region);
    int64_t end = designBottom - DesignLift(*region, following) + ShiftOf(*region, following);
    if (reached != following.reach.end()) {
      end = reached->second;
    } else if (region->ItemType == kTitleRegion) {
      // A title takes no room on a page that does not print it.
      end = following.originY + box->Top;
    }
    shift = std::max(shift, end - designBottom + DesignLift(item, following));
  }
  following.shift[&item] = shift;
  return shift;
}

bool PaginationRun::WaitsForAbove(const rcDefItem& item, const Following& following) {
  const auto& above = index_.GrowingAbove(item);
  return std::any_of(above.begin(), above.end(), [&following](const rcDefItem* region) {
    return following.unfinished.contains(region);
  });
}

void PaginationRun::RequestBreak() {
  repeatStop_ = true;
  pageBreakRequest_ = true;
  ++breaksAsked_;
}

bool PaginationRun::PlaceFollowingStatics(TInstancePair& owner, TPoint origin, int64_t upToTop,
                                          bool mayBreak, Following& following) {
  // A fixed or shape region of the page goes on over pages with its labels
  // and page numbers on each, where the design puts them; a record's
  // content, and that of the regions inside it, follows its nested records,
  // and so does what FollowsRecords picks in and beside a title.
  TemplateList* children = ChildrenOf(*owner.item);
  if (children == nullptr ||
      (recordsEntered_ == 0 && owner.item->ItemType != kTitleRegion &&
       !index_.HasTitleItem(*children))) {
    return true;
  }
  TRegionInstance& data = *owner.region;
  for (rcDefItem* item : index_.TrailingChildren(*children)) {
    const rcItemBox* box = BoxOf(*item);
    if (box->Top > upToTop) break;
    if (!IsStaticContent(*item) && item->ItemType != kFixedRegion) continue;
    if (!FollowsRecords(*item, *children)) continue;
    // Static layer content stays where the design puts it, on every page.
    if (staticIndex_.LastOf(item) != nullptr) continue;
    if (placedFollowing_.contains({&data, item}) || WaitsForAbove(*item, following)) continue;
    const int64_t shift = ShiftOf(*item, following);
    // Lifted as the values beside it are, by a title this page does not print.
    const int64_t down = shift - DesignLift(*item, following);
    if (shift > 0 && mayBreak) {
      const TRect candidate = ShiftedRect(GetItemRect(*item), origin.X, int64_t{origin.Y} + down);
      if (CollidesWithStaticLayer(*item, candidate) && !MustPlaceRegardless()) return false;
    }
    PlaceStaticItem(*item, CurrentPage(), origin, 0, TRect{}, false, down, &data);
    placedFollowing_.insert({&data, item});
    if (shift > 0) ++movedCount_;
  }
  return true;
}

void PaginationRun::PlaceInstances(TInstancePair& owner, TPoint origin, bool breakAllowed,
                                   int32_t& growth, int32_t& templateHeight) {
  ++depth_;
  int64_t placedGrowth = 0;
  WalkInstances(owner, origin, breakAllowed, placedGrowth, templateHeight);
  --depth_;
  growth = SaturatedUnits(placedGrowth);
}

void PaginationRun::WalkInstances(TInstancePair& owner, TPoint origin, const bool breakAllowed,
                                  int64_t& growth, int32_t& templateHeight) {
  const bool topLevel = depth_ == 0;
  InstanceList& list = topLevel ? instances_ : owner.region->children;
  TRegionInstance& owning = *owner.region;
  if (list.empty()) return;
  if (currentPage_ == 0 && !NewPage(false)) return;
  InstanceListProgress* progress = ProgressOf(list);
  const size_t count = list.size();
  const auto entryAt = [progress, &list](size_t position) -> TInstancePair& {
    return progress != nullptr ? progress->At(position) : *list[position];
  };
  const auto touch = [progress](size_t index) {
    if (progress != nullptr) progress->MarkTouched(index);
  };
  // At the top level the owner is the first top-level instance, whose title
  // fields this pass sets.
  if (topLevel) touch(0);

  TPoint position = origin;
  bool first = true;
  // The repeat regions this walk has placed records of on this page: the
  // first record of another starts at its own design place, never below a
  // record that another owner's walk placed of the same region.
  std::unordered_set<const rcDefItem*> regionsHere;
  bool mayBreak = breakAllowed;
  int32_t liftBy = 0;
  TRect title;
  const bool holdsTitleInstance = progress != nullptr && progress->HasTitleInstance();
  if (!holdsTitleInstance &&
      PlaceParentTitle(list, position, !owning.titlePlaced, title, liftBy)) {
    owning.titleRect = title;
    if (owning.titlePage == 0) owning.titlePage = currentPage_;
    owning.titlePlaced = true;
    owning.titleHeight = RectHeight(title);
  }
  if (owning.titlePage != 0 && owning.titlePage != currentPage_ && owning.titlePlaced) {
    liftBy = owning.titleHeight;
  }
  title = owning.titleRect;

  Following following;
  following.originY = position.Y;
  following.lift = liftBy;
  following.title = title;
  // The static content that follows the regions, placed in its turn by top
  // among the host's content that follows them, and the rest at the end.
  const auto placeStaticsUpTo = [&](int64_t top) {
    if (topLevel || PlaceFollowingStatics(owner, origin, top, mayBreak, following)) return true;
    RequestBreak();
    return false;
  };

  size_t i = 0;
  while (true) {
    const size_t next = progress != nullptr ? progress->SkipPlacedRecords(i) : i;
    if (next != i) {
      // Stepping over placed records: each would end the pass under the
      // repeat stop, or start the next record afresh.
      if (repeatStop_) return;
      first = true;
      i = next;
    }
    if (i >= count) {
      placeStaticsUpTo(INT64_MAX);
      return;
    }
    TInstancePair& entry = entryAt(i);
    rcDefItem& item = *entry.item;
    // Below the top level, content under a growing region follows its
    // records: it waits until they are all placed, then goes as far down as
    // they reach.
    int64_t shift = 0;
    if (!topLevel && !index_.GrowingAbove(item).empty()) {
      if (!placeStaticsUpTo(BoxOf(item)->Top)) return;
      // A region above asked for a new page: this and all that follows it
      // go on there.
      if (WaitsForAbove(item, following)) return;
      shift = ShiftOf(item, following);
    }
    const TPoint shifted{position.X, SaturatedUnits(int64_t{position.Y} + shift)};
    const uint64_t movedBefore = movedCount_;
    if (shift > 0) ++movedCount_;
    ReachScope reach(appendedReach_);
    const auto noteReach = [&]() {
      if (reach.Inner() != kNoReach) {
        auto& lowest = following.reach.try_emplace(&item, kNoReach).first->second;
        lowest = std::max(lowest, reach.Inner());
      }
      if (entry.region && !entry.region->placed) following.unfinished.insert(&item);
    };

    switch (item.ItemType) {
      case kVariable:
      case kImageRegion:
      case kRichTextRegion: {
        if (!entry.value) break;
        repeatStop_ = false;
        // A value is printed once: a region walked again on a later page, to
        // go on with its records, does not place its values again. A list of
        // values alone is walked once, its record being done after it.
        if (progress != nullptr && progress->ValuePlaced(i)) break;
        const TRect itemRect = GetItemRect(item);
        const int32_t lift = LiesBelow(title, itemRect) ? liftBy : 0;
        if (shift > 0 && mayBreak) {
          const TRect candidate = ShiftedRect(itemRect, shifted.X, int64_t{shifted.Y} - lift);
          // No room below the records: the value goes on the next page,
          // where its container goes on.
          if (CollidesWithStaticLayer(item, candidate) && !MustPlaceRegardless()) {
            RequestBreak();
            return;
          }
        }
        if (progress != nullptr) progress->PassValue(i);
        PlaceEntry(entry, shifted, lift);
        break;
      }

      case kFixedRegion:
      case kShapeRegion: {
        // Records in a shape flow as those in a fixed region do: the region
        // is placed once all it holds is, and the top level goes on with it
        // on a new page.
        if (!entry.region) break;
        repeatStop_ = false;
        TRegionInstance& data = *entry.region;
        if (!topLevel && data.placed) break;
        const TPoint regionOrigin = RegionOrigin(item, shifted, title, liftBy);
        if (shift > 0 && mayBreak) {
          const rcItemBox* box = BoxOf(item);
          const TRect candidate{regionOrigin.X, regionOrigin.Y,
                                SaturatedUnits(int64_t{regionOrigin.X} + box->Width),
                                SaturatedUnits(int64_t{regionOrigin.Y} + box->Height)};
          if (CollidesWithStaticLayer(item, candidate) && !MustPlaceRegardless()) {
            RequestBreak();
            return;
          }
        }
        const ChildLift childLift = LiftFor(data);
        PlaceChildrenOf(item, CurrentPage(), regionOrigin, childLift.lift, childLift.title,
                        &data);
        touch(i);
        const uint64_t breaksBefore = breaksAsked_;
        int32_t recordsGrowth = 0;
        int32_t recordsHeight = 0;
        PlaceInstances(entry, regionOrigin, mayBreak, recordsGrowth, recordsHeight);
        growth += std::max(0, recordsGrowth - recordsHeight);
        if (breaksAsked_ == breaksBefore) {
          data.placed = true;
          noteReach();
          break;
        }
        noteReach();
        if (!topLevel || !pageBreakRequest_) break;
        // The top level answers the break: a new page, and the same entry
        // again, stepping over what is placed.
        if (!NewPage(true)) return;
        pageBreakRequest_ = false;
        mayBreak = true;
        first = true;
        regionsHere.clear();
        if (owning.titlePage != 0 && owning.titlePage != currentPage_ && owning.titlePlaced) {
          liftBy = owning.titleHeight;
        }
        title = owning.titleRect;
        continue;
      }

      case kTitleRegion: {
        if (!entry.region) break;
        TRegionInstance& data = *entry.region;
        // A title is printed once; records it holds that its page has no
        // room for go on on the next pages, where the title stood.
        const bool continuing = startedTitles_.contains(&entry);
        if (continuing && data.placed) break;
        if (!continuing && owning.titlePlaced) {
          skippedTitles_.insert(&entry);
          break;
        }
        position = FindPlacedOrigin(BoxOf(item)->Parent);
        const TRect itemRect = GetItemRect(item);
        TPoint titleOrigin;
        if (continuing) {
          const TRect at = ShiftedRect(itemRect, position.X, position.Y);
          titleOrigin = {at.Left, at.Top};
        } else {
          owning.titleRect = itemRect;
          owning.titlePage = currentPage_;
          owning.titlePlaced = true;
          owning.titleHeight = RectHeight(itemRect);
          TPlacedItem& placed = PlaceEntry(entry, position, 0);
          titleOrigin = placed.origin;
          PlaceChildrenOf(item, CurrentPage(), titleOrigin, 0, title, &data);
          startedTitles_.insert(&entry);
        }
        touch(i);
        int32_t ignoredGrowth = 0;
        int32_t ignoredHeight = 0;
        const uint64_t breaksBefore = breaksAsked_;
        PlaceInstances(entry, titleOrigin, mayBreak, ignoredGrowth, ignoredHeight);
        if (topLevel && pageBreakRequest_) NoteBrokenOff(item);
        data.placed = topLevel || breaksAsked_ == breaksBefore;
        noteReach();
        break;
      }

      case kRepeatRegion: {
        if (!entry.region) break;
        if (repeatStop_) return;
        TRegionInstance& data = *entry.region;
        if (data.placed) {
          first = true;
          break;
        }
        // One record is tried where the whole one would start: below the
        // last record of the region on this page only when that record is
        // this list's, not another record's of the same region.
        if (regionsHere.insert(&item).second) first = true;
        const bool firstHere = first;
        TRect candidate = ComputeInstanceRect(entry, shifted, liftBy, title, first);
        first = false;
        bool ok = !mayBreak || !CollidesWithStaticLayer(item, candidate);
        bool fits = true;
        // A record kept whole that no page holds starts here and flows on,
        // as a MULTIPAGE one does, rather than leaving this page empty.
        const bool flows =
            RegionFlag(item) || (!ok && mayBreak && NoPageHolds(entry, position, title, owning));
        if (flows && !ok && mayBreak) {
          fits = TryInstanceRect(entry, shifted, liftBy, title, firstHere, candidate);
        }
        bool regardless = false;
        if (flows ? !fits : !ok) {
          if (!MustPlaceRegardless()) {
            RequestBreak();
            if (topLevel) NoteBrokenOff(item);
            return;
          }
          // A record kept whole that not even a fresh page holds breaks as a
          // MULTIPAGE one does, so that what it holds flows on.
          if (!flows) {
            fits = TryInstanceRect(entry, shifted, liftBy, title, firstHere, candidate);
          }
          // Not even one record fits: it goes on this page rather than asking
          // for new pages without end, and what it holds still flows on.
          regardless = !fits;
        }
        const bool whole = fits && ok && !regardless;
        TPlacedItem& placed = PlaceRecord(entry, candidate);
        const TPoint recordOrigin = placed.origin;
        const ChildLift childLift = LiftFor(data);
        ++recordsEntered_;
        PlaceChildrenOf(item, CurrentPage(), recordOrigin, childLift.lift, childLift.title, &data);
        touch(i);
        int32_t childGrowth = 0;
        int32_t childTemplateHeight = 0;
        const uint64_t breaksBefore = breaksAsked_;
        PlaceInstances(entry, recordOrigin, mayBreak && !whole, childGrowth, childTemplateHeight);
        --recordsEntered_;
        // Started as a part, a record whose rest found room here is done.
        data.placed = whole || breaksAsked_ == breaksBefore;
        if (data.placed) ++wholeRecordsOnPage_;
        placed.rect = candidate;
        templateHeight = BoxOf(item)->Height;
        if (!whole) {
          placed.rect.Bottom =
              SaturatedUnits(int64_t{candidate.Bottom} + childGrowth - childTemplateHeight);
        }
        // What followed the nested records went lower than the design: the
        // record reaches as far, and the next one starts below it.
        if (movedCount_ != movedBefore && reach.Inner() > placed.rect.Bottom) {
          placed.rect.Bottom = SaturatedUnits(reach.Inner());
        }
        appendedReach_ = std::max<int64_t>(appendedReach_, placed.rect.Bottom);
        growth += RectHeight(placed.rect);
        noteReach();
        if (repeatStop_) {
          if (topLevel) NoteBrokenOff(item);
          return;
        }
        break;
      }

      default:
        break;
    }
    ++i;
  }
}

TRect PaginationRun::ComputeInstanceRect(const TInstancePair& entry, TPoint origin,
                                         int32_t lift, const TRect& title, bool first) {
  const TRect& measured = entry.region->rect;
  if (first) {
    const int32_t applied = LiesBelow(title, measured) ? lift : 0;
    return ShiftedRect(measured, origin.X, int64_t{origin.Y} - applied);
  }
  if (const TPlacedItem* previous = currentIndex_.LastOf(entry.item)) {
    const TRect& above = previous->rect;
    return {above.Left, above.Bottom, above.Right,
            SaturatedUnits(int64_t{above.Bottom} + RectHeight(measured))};
  }
  return ShiftedRect(measured, origin.X, origin.Y);
}

bool PaginationRun::TryInstanceRect(const TInstancePair& entry, TPoint origin, int32_t lift,
                                    const TRect& title, bool first, TRect& candidate) {
  candidate = ComputeInstanceRect(entry, origin, lift, title, first);
  // One record: the template height, without what nested records add.
  const int32_t recordHeight = RectHeight(GetItemRect(index_.Named(*entry.item)));
  candidate.Bottom = SaturatedUnits(int64_t{candidate.Top} + recordHeight);
  return !CollidesWithStaticLayer(*entry.item, candidate);
}

bool PaginationRun::CollidesWithStaticLayer(const rcDefItem& item, const TRect& candidate) {
  const TPage& staticLayer = StaticLayer();
  const std::vector<char>& chain = index_.StaticChainFlags(item, staticLayer);
  for (size_t i = 0; i < staticLayer.size(); ++i) {
    if (PlacedItemCollides(staticLayer[i]->rect, chain[i] != 0, candidate)) return true;
  }
  return false;
}

TPoint PaginationRun::FindPlacedOrigin(const std::string& name) const {
  if (const TPlacedItem* placed = currentIndex_.LastNamed(name)) return placed->origin;
  if (const TPlacedItem* placed = staticIndex_.LastNamed(name)) return placed->origin;
  return {0, 0};
}

TRect PaginationRun::MeasureInstance(TInstancePair& entry) {
  TRect measured = GetItemRect(*entry.item);
  TRegionInstance& instance = *entry.region;
  if (instance.placed) return measured;
  InstanceListProgress* progress = ProgressOf(instance.children);
  if (progress != nullptr) progress->Remeasure(false, measure_);
  const uint8_t kind = entry.item->ItemType;
  const bool grows = kind == kRepeatRegion || kind == kFixedRegion || kind == kShapeRegion;
  if (progress == nullptr || !grows ||
      (progress->UnplacedRecordCount() == 0 && progress->UnplacedContainerGrowth() == 0)) {
    instance.rect = measured;
    return measured;
  }
  // Grown by its nested records, less the one template height of the nested
  // region already in its own, and by what fixed and shape regions inside
  // it grew (the records they hold push the rest down as well).
  int64_t bottom = int64_t{measured.Bottom} + progress->UnplacedContainerGrowth();
  if (progress->UnplacedRecordCount() > 0) {
    bottom += progress->UnplacedRecordHeights() - progress->UnplacedRecordRegionHeights();
  }
  // A repeat instance is less a title that the coming page leaves out.
  if (kind == kRepeatRegion && instance.titlePlaced && instance.titlePage != currentPage_ + 1) {
    bottom -= instance.titleHeight;
  }
  measured.Bottom = SaturatedUnits(bottom);
  instance.rect = measured;
  return measured;
}

bool PaginationRun::MeasureUnplacedInstances() {
  InstanceListProgress* progress = ProgressOf(instances_);
  if (progress == nullptr) return false;
  progress->Remeasure(true, measure_);
  return progress->AnyUnplaced();
}

bool PaginationRun::NewPage(bool forBreak) {
  const bool unplaced = MeasureUnplacedInstances();
  if (!unplaced || currentPage_ != lastPage_ || CurrentPage().empty()) return false;
  if (pages_.size() - 1 >= static_cast<size_t>(kMaxPages)) {
    if (!pageCapReached_) ShowMessage(kPageCapMessage);
    pageCapReached_ = true;
    return false;
  }
  pages_.push_back(std::make_unique<TPage>());
  ++currentPage_;
  ++lastPage_;
  currentIndex_.Clear();
  pageOpenedByBreak_ = forBreak;
  wholeRecordsOnPage_ = 0;
  return true;
}

bool PaginationRun::NoPageHolds(const TInstancePair& entry, TPoint origin, const TRect& title,
                                const TRegionInstance& owning) {
  // Where the record would start on a fresh page: first of its region, lifted
  // by a title that page does not print.
  const TRect& measured = entry.region->rect;
  const int32_t lift = owning.titlePlaced && LiesBelow(title, measured) ? owning.titleHeight : 0;
  const TRect fresh = ShiftedRect(measured, origin.X, int64_t{origin.Y} - lift);
  return CollidesWithStaticLayer(*entry.item, fresh);
}

bool PaginationRun::InStaticLayer(const rcDefItem& item, const TRect& rect) const {
  const TPlacedItem* placed = staticIndex_.LastOf(&item);
  return placed != nullptr && placed->rect == rect;
}

bool PaginationRun::FollowsRecords(const rcDefItem& item, const TemplateList& siblings) {
  if (index_.GrowingAbove(item).empty()) return false;
  if (recordsEntered_ > 0) return true;
  // Outside records, a title and a container that holds one place their
  // content out of the static layer, where nothing keeps records off it: a
  // label, picture or shape below the records would be printed among them.
  // It follows them, as the values beside it do; page numbers and dates stay
  // where the design puts them.
  const rcDefItem* container = index_.Find(BoxOf(item)->Parent);
  const bool inTitle = container != nullptr && container->ItemType == kTitleRegion;
  return (inTitle || index_.HasTitleItem(siblings)) && IsStaticContent(item) &&
         !IsSystemVariable(item);
}

bool PaginationRun::MustPlaceRegardless() {
  return CurrentPage().empty() || (pageOpenedByBreak_ && wholeRecordsOnPage_ == 0);
}

void PaginationRun::NoteBrokenOff(const rcDefItem& item) {
  if (brokenOffBy_ == nullptr) brokenOffBy_ = &item;
}

bool PaginationRun::ReportLeftOutContent() {
  const LeftOutContent leftOut = FindLeftOutContent(instances_, pages_, paper_, skippedTitles_);
  if (leftOut.skippedTitle != nullptr) {
    ShowMessage(SkippedTitleMessage(leftOut.skippedTitle->item->Name));
  }
  // Data on no page is what the page cap (which has said so already) or a
  // break at the top level cut off, or else what found no room.
  const bool unexplained = leftOut.onNoPage && !pageCapReached_;
  if (unexplained && brokenOffBy_ != nullptr) ShowMessage(BrokenOffMessage(brokenOffBy_->Name));
  if ((unexplained && brokenOffBy_ == nullptr) || leftOut.beyondPaper) {
    ShowMessage(LeftOutMessage(leftOut.first));
    return true;
  }
  return false;
}

}  // namespace

PaginationResult Paginate(TemplateList& templates, InstanceList& instances, TPageList& pages) {
  return PaginationRun(templates, instances, pages).Run();
}

}  // namespace engine
