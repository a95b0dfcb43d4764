#include "platform/drawing/short_colour_table.h"

#include <QByteArray>
#include <algorithm>
#include <cstring>

namespace platform {
namespace {

constexpr int64_t kCoreHeaderSize = 12;
// Qt's reader refuses a larger table whatever the file holds.
constexpr int64_t kMostColours = 256;

// The bytes of head, then those of rest from restStart on, read in place so
// that a large picture is not copied.
class SplicedDevice final : public QIODevice {
 public:
  SplicedDevice(QByteArray head, QIODevice& rest, qint64 restStart)
      : head_(std::move(head)), rest_(rest), restStart_(restStart) {
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
  }

  bool isSequential() const override { return false; }
  qint64 size() const override { return head_.size() + std::max<qint64>(0, rest_.size() - restStart_); }

 protected:
  qint64 readData(char* data, qint64 maxSize) override {
    qint64 done = 0;
    const qint64 at = pos();
    if (at < head_.size()) {
      done = std::min(maxSize, head_.size() - at);
      std::memcpy(data, head_.constData() + at, static_cast<size_t>(done));
    }
    if (done == maxSize) return done;
    if (!rest_.seek(restStart_ + at + done - head_.size())) return done;
    const qint64 more = rest_.read(data + done, maxSize - done);
    return more < 0 ? (done > 0 ? done : -1) : done + more;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  QByteArray head_;
  QIODevice& rest_;
  qint64 restStart_;
};

void PutLe32(QByteArray& bytes, qsizetype at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

std::unique_ptr<QIODevice> PadShortColourTable(QIODevice& file, const DibHeader& header) {
  if (header.bitCount <= 0 || header.bitCount > 8) return nullptr;
  const int64_t colours = header.colorsUsed != 0 ? header.colorsUsed : int64_t{1} << header.bitCount;
  if (colours > kMostColours) return nullptr;
  const int64_t tableEnd = header.headersEnd + colours * (header.infoSize == kCoreHeaderSize ? 3 : 4);
  // A pixel offset inside the headers is no offset; Qt's reader ignores it.
  if (header.pixelStart < header.headersEnd || header.pixelStart >= tableEnd) return nullptr;
  if (!file.seek(0)) return nullptr;
  QByteArray head = file.read(header.pixelStart);
  if (head.size() != header.pixelStart) return nullptr;
  head.append(QByteArray(static_cast<qsizetype>(tableEnd - header.pixelStart), '\0'));
  PutLe32(head, 10, static_cast<uint32_t>(tableEnd));
  return std::make_unique<SplicedDevice>(std::move(head), file, header.pixelStart);
}

}  // namespace platform
