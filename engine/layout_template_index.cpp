#include "engine/layout_template_index.h"

#include <algorithm>
#include <unordered_set>

#include "engine/layout_geometry.h"
#include "engine/template_reader.h"

namespace engine {

LayoutTemplateIndex::LayoutTemplateIndex(TemplateList& root) : root_(root), names_(root) {}

rcDefItem* LayoutTemplateIndex::Find(const std::string& name) {
  // The name index keeps its items read-only for the drawing; here they come
  // from the root this index was given to change.
  return const_cast<rcDefItem*>(names_.Find(name));
}

const rcDefItem& LayoutTemplateIndex::Named(const rcDefItem& item) {
  const rcDefItem* named = Find(item.Name);
  return named != nullptr ? *named : item;
}

rcDefItem* LayoutTemplateIndex::FirstTitleChild(rcDefItem& container) {
  auto found = firstTitle_.find(&container);
  if (found != firstTitle_.end()) return found->second;
  rcDefItem* title = nullptr;
  if (TemplateList* children = ChildrenOf(container)) {
    for (auto& child : *children) {
      if (child->ItemType == kTitleRegion) {
        title = child.get();
        break;
      }
    }
  }
  firstTitle_.emplace(&container, title);
  return title;
}

bool LayoutTemplateIndex::HasTitleItem(const TemplateList& list) {
  auto found = holdsTitle_.find(&list);
  if (found != holdsTitle_.end()) return found->second;
  const bool holds = std::any_of(list.begin(), list.end(),
                                 [](const auto& item) { return item->ItemType == kTitleRegion; });
  holdsTitle_.emplace(&list, holds);
  return holds;
}

const std::vector<char>& LayoutTemplateIndex::StaticChainFlags(const rcDefItem& item,
                                                               const TPage& staticLayer) {
  auto found = chainFlags_.find(&item);
  if (found != chainFlags_.end() && found->second.size() == staticLayer.size()) {
    return found->second;
  }
  // The names InParentChain would meet walking up from the item, walked once
  // rather than once for each placed item.
  std::unordered_set<std::string> chain{kReportStyleName};
  std::unordered_set<const rcDefItem*> passed;
  const rcDefItem* current = &item;
  while (current != nullptr && (current == &item || IsContainer(current->ItemType)) &&
         BoxOf(*current) != nullptr && passed.insert(current).second) {
    const std::string& parent = BoxOf(*current)->Parent;
    chain.insert(parent);
    if (parent == "REPORT") break;
    current = Find(parent);
  }
  std::vector<char> flags;
  flags.reserve(staticLayer.size());
  for (const auto& placed : staticLayer) {
    flags.push_back(chain.contains(placed->entry->item->Name) ? 1 : 0);
  }
  std::vector<char>& stored = chainFlags_[&item];
  stored = std::move(flags);
  return stored;
}

bool LayoutTemplateIndex::HoldsRepeat(const rcDefItem& item) {
  if (item.ItemType == kRepeatRegion) return true;
  if (!IsContainer(item.ItemType)) return false;
  const auto found = holdsRepeat_.find(&item);
  if (found != holdsRepeat_.end()) return found->second;
  bool holds = false;
  if (const TemplateList* children = ChildrenOf(item)) {
    for (const auto& child : *children) {
      if (HoldsRepeat(*child)) {
        holds = true;
        break;
      }
    }
  }
  holdsRepeat_.emplace(&item, holds);
  return holds;
}

void LayoutTemplateIndex::ComputeTrailing(TemplateList& list) {
  std::vector<rcDefItem*>& trailing = trailing_[&list];
  std::vector<const rcDefItem*> growing;
  for (const auto& child : list) {
    if (HoldsRepeat(*child)) growing.push_back(child.get());
  }
  // The designer places one repeat region in a container; a hand-written
  // template may stack a few. One with more than any report stacks keeps
  // its content where the design puts it, rather than have every item of a
  // huge container weigh every region above it.
  constexpr size_t kMostGrowingRegions = 16;
  if (growing.size() > kMostGrowingRegions) return;
  for (const auto& child : list) {
    const rcItemBox* box = BoxOf(*child);
    if (box == nullptr || child->ItemType == kTitleRegion) continue;
    std::vector<const rcDefItem*> above;
    // Wholly above and starting higher: no two items can each be above the
    // other, so following them never goes round in a circle.
    for (const rcDefItem* region : growing) {
      const rcItemBox* regionBox = BoxOf(*region);
      if (region != child.get() && regionBox->Top < box->Top &&
          int64_t{regionBox->Top} + regionBox->Height <= box->Top) {
        above.push_back(region);
      }
    }
    if (above.empty()) continue;
    growingAbove_[child.get()] = std::move(above);
    trailing.push_back(child.get());
  }
  std::stable_sort(trailing.begin(), trailing.end(), [](const rcDefItem* a, const rcDefItem* b) {
    return BoxOf(*a)->Top < BoxOf(*b)->Top;
  });
}

const std::vector<rcDefItem*>& LayoutTemplateIndex::TrailingChildren(TemplateList& list) {
  const auto found = trailing_.find(&list);
  if (found != trailing_.end()) return found->second;
  ComputeTrailing(list);
  return trailing_[&list];
}

const std::vector<const rcDefItem*>& LayoutTemplateIndex::GrowingAbove(const rcDefItem& item) {
  static const std::vector<const rcDefItem*> kNone;
  const rcItemBox* box = BoxOf(item);
  if (box == nullptr) return kNone;
  TemplateList* siblings = nullptr;
  if (box->Parent == "REPORT") {
    siblings = &root_;
  } else if (rcDefItem* container = Find(box->Parent)) {
    siblings = ChildrenOf(*container);
  }
  if (siblings == nullptr) return kNone;
  TrailingChildren(*siblings);
  const auto found = growingAbove_.find(&item);
  return found != growingAbove_.end() ? found->second : kNone;
}

}  // namespace engine
