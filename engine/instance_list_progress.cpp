/*
 * Tracks how far layout has got through an InstanceList. It skips runs of placed records quickly,
 * finds the first unplaced region, and keeps running totals of record heights, region heights and
 * container growth. Remeasure measures every entry on its first call and afterwards only the
 * entries that MarkTouched has marked, dropping each one from the touched list once it is placed.
 * Refresh keeps the totals right by taking out an entry's old contribution before it adds a new
 * one.
 */
#include "engine/instance_list_progress.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/layout_geometry.h"

namespace engine {

InstanceListProgress::InstanceListProgress(InstanceList& list, std::vector<size_t> order)
    : list_(list), order_(std::move(order)) {
  // Fixed at construction, from the list as it is then.
  hasTitleInstance_ = std::any_of(list.begin(), list.end(), [](const auto& entry) {
    return entry->item->ItemType == kTitleRegion;
  });
}

bool InstanceListProgress::IsPlacedRecord(size_t index) const {
  const TInstancePair& entry = At(index);
  return entry.item->ItemType == kRepeatRegion && entry.region && entry.region->placed;
}

bool InstanceListProgress::IsUnplacedRegion(size_t index) const {
  const TInstancePair& entry = At(index);
  return entry.region && !entry.region->placed;
}

size_t InstanceListProgress::SkipPlacedRecords(size_t from) {
  const size_t count = list_.size();
  if (from >= count) return count;
  // next_ is built only when a run of placed records is first met; until then, a start that is not
  // a placed record returns at once.
  if (next_.empty()) {
    if (!IsPlacedRecord(from)) return from;
    next_.resize(count);
    std::iota(next_.begin(), next_.end(), size_t{0});
  }
  size_t end = from;
  while (end < count) {
    // A jump set by an earlier call skips a whole run that is already known.
    if (next_[end] != end) {
      end = next_[end];
    } else if (IsPlacedRecord(end)) {
      next_[end] = end + 1;
      ++end;
    } else {
      break;
    }
  }
  // Every index passed now leads straight to the end of the run.
  for (size_t i = from; i < end && i < count;) {
    const size_t following = next_[i];
    next_[i] = end;
    i = following;
  }
  return end;
}

bool InstanceListProgress::AnyUnplaced() {
  while (firstUnplaced_ < list_.size() && !IsUnplacedRegion(firstUnplaced_)) ++firstUnplaced_;
  return firstUnplaced_ < list_.size();
}

void InstanceListProgress::MarkTouched(size_t index) {
  // Sized to the list on the first mark; the index must lie within the list.
  if (isTouched_.empty()) isTouched_.assign(list_.size(), 0);
  if (isTouched_[index]) return;
  isTouched_[index] = 1;
  touched_.push_back(index);
}

void InstanceListProgress::Refresh(size_t index, bool allKinds, const Measure& measure) {
  // Takes out the entry's earlier contribution; a region's own height leaves regionHeights_ when
  // its last counted record does.
  if (counted_[index]) {
    recordHeights_ -= heights_[index];
    --recordCount_;
    counted_[index] = 0;
    const rcDefItem* region = At(index).item;
    if (--recordsOfRegion_[region] == 0) regionHeights_ -= RectHeight(GetItemRect(*region));
  }
  containerGrowth_ -= growths_[index];
  growths_[index] = 0;
  // A placed entry keeps no contribution.
  if (!IsUnplacedRegion(index)) return;
  TInstancePair& entry = At(index);
  const uint8_t kind = entry.item->ItemType;
  if (kind == kRepeatRegion) {
    heights_[index] = RectHeight(measure(entry));
    counted_[index] = 1;
    recordHeights_ += heights_[index];
    ++recordCount_;
    // A region's height is added once, with its first counted record: three records of one region
    // add their three heights plus the region's height once.
    if (recordsOfRegion_[entry.item]++ == 0) regionHeights_ += RectHeight(GetItemRect(*entry.item));
  } else if (kind == kFixedRegion || kind == kShapeRegion) {
    // Only the height measured beyond the designed height counts: 120 measured against 100 adds
    // 20, while 90 adds 0.
    const int32_t beyond = RectHeight(measure(entry)) - RectHeight(GetItemRect(*entry.item));
    growths_[index] = beyond > 0 ? beyond : 0;
    containerGrowth_ += growths_[index];
  } else if (allKinds) {
    // Other kinds are measured but add nothing to the totals.
    measure(entry);
  }
}

void InstanceListProgress::Remeasure(bool allKinds, const Measure& measure) {
  // The first call sizes the arrays and measures every entry; later calls refresh only the touched
  // entries.
  if (!measured_) {
    heights_.assign(list_.size(), 0);
    growths_.assign(list_.size(), 0);
    counted_.assign(list_.size(), 0);
    for (size_t i = 0; i < list_.size(); ++i) Refresh(i, allKinds, measure);
    measured_ = true;
  } else {
    for (const size_t index : touched_) Refresh(index, allKinds, measure);
  }
  // A placed entry is never measured again in this layout.
  std::erase_if(touched_, [this](size_t index) {
    if (IsUnplacedRegion(index)) return false;
    isTouched_[index] = 0;
    return true;
  });
}

}  // namespace engine
