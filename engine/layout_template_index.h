#pragma once
// What one layout asks of the template again and again (an item by name,
// the first title of a container, whether a list holds a title, which static
// items are a repeat region's containers), answered once and remembered: the
// template does not change while a layout runs.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/page_layout.h"
#include "engine/template_items.h"
#include "engine/template_name_index.h"

namespace engine {

class LayoutTemplateIndex {
 public:
  explicit LayoutTemplateIndex(TemplateList& root);

  TemplateList& Root() { return root_; }
  // FindTemplateItem over the root list.
  rcDefItem* Find(const std::string& name);
  // The item that carries this item's name (the first of that name), or the
  // item itself when the lookup finds nothing.
  const rcDefItem& Named(const rcDefItem& item);
  // The first title region among a container's template children.
  rcDefItem* FirstTitleChild(rcDefItem& container);
  bool HasTitleItem(const TemplateList& list);
  // For each placed item of the static layer, whether it is in the parent
  // chain of the given item; the static layer is complete before it is asked.
  // The chain starts at any item, whose PARENT comes first: a value's own
  // container is in its chain.
  const std::vector<char>& StaticChainFlags(const rcDefItem& item, const TPage& staticLayer);

  // The regions of the item's container whose records can reach below their
  // design box (repeat regions, and fixed, shape and title regions that hold
  // one)
  // and that lie wholly above the item: it follows what they place. Empty
  // for anything else, and for titles.
  const std::vector<const rcDefItem*>& GrowingAbove(const rcDefItem& item);
  // The children of a container that follow a growing region, by their top.
  const std::vector<rcDefItem*>& TrailingChildren(TemplateList& list);

 private:
  TemplateList& root_;
  TemplateNameIndex names_;
  std::unordered_map<const rcDefItem*, rcDefItem*> firstTitle_;
  std::unordered_map<const TemplateList*, bool> holdsTitle_;
  std::unordered_map<const rcDefItem*, std::vector<char>> chainFlags_;

  void ComputeTrailing(TemplateList& list);
  bool HoldsRepeat(const rcDefItem& item);
  std::unordered_map<const rcDefItem*, bool> holdsRepeat_;
  std::unordered_map<const TemplateList*, std::vector<rcDefItem*>> trailing_;
  std::unordered_map<const rcDefItem*, std::vector<const rcDefItem*>> growingAbove_;
};

}  // namespace engine
