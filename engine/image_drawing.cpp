#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/item_drawing.h"
#include "engine/item_files.h"
#include "engine/job_messages.h"
#include "engine/job_pictures.h"
#include "platform/system/file_paths.h"

namespace engine {
namespace {

int32_t Span(int32_t from, int32_t to) {
  return static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(to) - from, INT32_MAX));
}

}  // namespace

ItemResult DrawImageRegion(const ItemDrawingContext& context, const TPlacedItem& placed) {
  // No picture yet (no file chosen, a dynamic one the host left empty) draws
  // nothing; a missing file has been told by the lookup. Only this item is
  // left out: the records drawn after it on the page are the host's data.
  const std::string path = ResolveItemFile(*placed.entry);
  if (path.empty()) return ItemResult::Continue;
  const std::string extension = LowerExtension(path);
  const bool bitmap = extension == ".bmp" || extension == ".dib";
  if (!bitmap && extension != ".jpg") {
    ShowOncePerJob("Tessel: Expected BMP or JPG extention, found - " + extension + "\"  for file \"" +
                   platform::ShownPath(path) + "\" ");
    return ItemResult::Continue;
  }
  const platform::TRect rect = DeviceRect(context.transform, placed.rect);
  const int32_t width = Span(rect.Left, rect.Right);
  const int32_t height = Span(rect.Top, rect.Bottom);
  // A picture drawn with no area still reads its file, so that a damaged
  // one is reported; it is decoded at the least size.
  const JobPictures::Use use{std::max(width, 1), std::max(height, 1), context.staticLayer};
  const platform::Picture* picture =
      context.pictures.Get(path, bitmap ? JobPictures::Format::Bitmap : JobPictures::Format::Jpeg, use);
  if (!picture) return ItemResult::Continue;
  context.canvas.StretchDIBits(rect.Left, rect.Top, width, height, *picture);
  return ItemResult::Continue;
}

}  // namespace engine
