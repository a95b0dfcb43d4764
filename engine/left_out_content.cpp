/*
 * Finds host data that a layout left off its paper. LeftOutSearch's constructor first gathers the
 * entry of every item placed on pages 1 onward into a sorted vector, checking host values against
 * the paper as it goes. Search then walks the instance tree and looks each value, and each repeat
 * or title record, up in that vector. FindLeftOutContent runs these two steps in that order.
 * LeftOutMessage turns the first entry found into text naming its region and a shortened value.
 */
#include "engine/left_out_content.h"

#include "engine/drawn_extent.h"
#include "engine/value_variant.h"

#include <algorithm>
#include <variant>
#include <vector>

namespace engine {
namespace {

using PlacedEntries = std::vector<const TInstancePair*>;

bool IsValueKind(uint8_t kind) {
  return kind == kVariable || kind == kImageRegion || kind == kRichTextRegion;
}

class LeftOutSearch {
 public:
  LeftOutSearch(const TPageList& pages, const platform::TRect& paper,
                const std::unordered_set<const TInstancePair*>& skippedTitles)
      : skippedTitles_(skippedTitles) {
    size_t count = 0;
    // Summed first so that placed_ allocates once.
    for (size_t page = 1; page < pages.size(); ++page) count += pages[page]->size();
    placed_.reserve(count);
    for (size_t page = 1; page < pages.size(); ++page) {
      for (const auto& item : *pages[page]) {
        // Entries a placed item owns itself are template items, not instance-tree entries, so they
        // are neither checked nor recorded.
        if (item->ownedEntry) continue;
        // Only the first value beyond the paper is kept; once one is found, the drawn check is
        // skipped for the rest.
        if (!found_.beyondPaper && IsHostValue(*item)) {
          // Judged by what is drawn: a short text in a wide box still shows.
          if (!DrawnWithin(*item, {}, 100, 0, 0, paper)) {
            found_.beyondPaper = true;
            found_.first = item->entry;
          }
        }
        placed_.push_back(item->entry);
      }
    }
    // Sorted by pointer so that OnAPage can use binary_search; an entry placed on several pages
    // appears more than once, which the search tolerates.
    std::sort(placed_.begin(), placed_.end());
  }

  // Fixed and shape regions are never placed themselves (their frames come
  // from the template); what they hold is.
  void Search(const InstanceList& list) {
    for (const auto& entry : list) {
      const uint8_t kind = entry->item->ItemType;
      if (entry->region && IsContainer(kind)) {
        const bool placesItself = kind == kRepeatRegion || kind == kTitleRegion;
        // A repeat or title record on no page takes its whole subtree with it, so the walk does
        // not descend and reports only the record.
        if (placesItself && !OnAPage(*entry)) {
          // A passed-over title counts as skippedTitle rather than onNoPage, so it does not set
          // first.
          if (kind == kTitleRegion && skippedTitles_.contains(entry.get())) {
            if (found_.skippedTitle == nullptr) found_.skippedTitle = entry.get();
          } else {
            NoteOnNoPage(*entry);
          }
          continue;
        }
        Search(entry->region->children);
      } else if (entry->value && IsValueKind(kind) && !OnAPage(*entry)) {
        NoteOnNoPage(*entry);
      }
    }
  }

  const LeftOutContent& Found() const { return found_; }

 private:
  void NoteOnNoPage(const TInstancePair& entry) {
    found_.onNoPage = true;
    // A beyond-paper value found by the constructor has already set first, so it wins over any
    // entry on no page.
    if (found_.first == nullptr) found_.first = &entry;
  }

  bool OnAPage(const TInstancePair& entry) const {
    return std::binary_search(placed_.begin(), placed_.end(), &entry);
  }

  const std::unordered_set<const TInstancePair*>& skippedTitles_;
  PlacedEntries placed_;
  LeftOutContent found_;
};

// The first value a record holds, depth first.
const TInstancePair* FirstValueIn(const TInstancePair& entry) {
  if (entry.value) return &entry;
  if (!entry.region) return nullptr;
  for (const auto& child : entry.region->children) {
    if (const TInstancePair* value = FirstValueIn(*child)) return value;
  }
  return nullptr;
}

}  // namespace

std::string LeftOutMessage(const TInstancePair* first, bool valuesInside) {
  if (first == nullptr || first->item == nullptr) return kLeftOutMessage;
  std::string region;
  if (first->region) {
    region = first->item->Name;
  } else if (const rcItemBox* box = BoxOf(*first->item)) {
    region = box->Parent;
  }
  std::string value;
  // With valuesInside false and no value of its own, the entry's label text is used instead, if it
  // is a label.
  if (const TInstancePair* holder = valuesInside || first->value ? FirstValueIn(*first) : nullptr) {
    value = VariantToText(holder->value->value);
  } else if (const auto* label = std::get_if<rcLabel>(&first->item->Data)) {
    value = label->Text;
  }
  // Enough of a long value to find it by.
  constexpr size_t kShownValue = 40;
  // For example, a 50-character value becomes its first 40 characters plus "...".
  if (value.size() > kShownValue) value = value.substr(0, kShownValue) + "...";
  if (region.empty() && value.empty()) return kLeftOutMessage;
  std::string text(kLeftOutMessage);
  // Drops the message's final period so that the clause can go before a new one.
  text.pop_back();
  text += ", beginning";
  if (!region.empty()) text += " in region \"" + region + "\"";
  if (!value.empty()) text += " at \"" + value + "\"";
  return text + ".";
}

bool IsHostValue(const TPlacedItem& placed) {
  return !placed.ownedEntry && placed.entry != nullptr && placed.entry->item != nullptr &&
         IsValueKind(placed.entry->item->ItemType);
}

bool LiesWithin(const platform::TRect& rect, const platform::TRect& area) {
  // Corners are normalised first: a rect with Left 50 and Right 10 is tested as spanning 10 to 50.
  return std::min(rect.Left, rect.Right) >= area.Left &&
         std::min(rect.Top, rect.Bottom) >= area.Top &&
         std::max(rect.Left, rect.Right) <= area.Right &&
         std::max(rect.Top, rect.Bottom) <= area.Bottom;
}

LeftOutContent FindLeftOutContent(const InstanceList& instances, const TPageList& pages,
                                  const platform::TRect& paper,
                                  const std::unordered_set<const TInstancePair*>& skippedTitles) {
  // The constructor must finish before Search, because Search reads the placed entries it
  // collects.
  LeftOutSearch search(pages, paper, skippedTitles);
  search.Search(instances);
  return search.Found();
}

}  // namespace engine
