#include "platform/desktop/ScaledCopy.h"

#include <cstring>

namespace plat::desktop {

int WholeScale(const QSize& canvas, const QRect& picture) {
  if (canvas.isEmpty() || picture.width() % canvas.width() != 0) return 0;
  const int factor = picture.width() / canvas.width();
  return picture.height() == canvas.height() * factor ? factor : 0;
}

void CopyScaled(const QImage& canvas, const QRect& picture, const QRect& area, QImage* target) {
  const int factor = WholeScale(canvas.size(), picture);
  const QRect shown = area.intersected(picture).intersected(target->rect());
  if (!factor || shown.isEmpty()) return;
  const int left = shown.left() - picture.left();
  const std::size_t rowBytes = static_cast<std::size_t>(shown.width()) * sizeof(QRgb);
  for (int y = shown.top(); y <= shown.bottom(); ++y) {
    // Painting holds the target: asking for writable rows would copy it.
    auto* out = reinterpret_cast<QRgb*>(const_cast<uchar*>(target->constScanLine(y))) + shown.left();
    const int dy = y - picture.top();
    if (y > shown.top() && dy % factor != 0) {
      std::memcpy(out, reinterpret_cast<const QRgb*>(target->constScanLine(y - 1)) + shown.left(), rowBytes);
      continue;
    }
    const auto* in = reinterpret_cast<const QRgb*>(canvas.constScanLine(dy / factor)) + left / factor;
    const QRgb* const end = out + shown.width();
    // The first block may be cut by the area's edge, and so may the last.
    int part = factor - left % factor;
    if (factor == 2) {
      // A maximised window's usual case: pairs, with no inner loop.
      if (part == 1) *out++ = *in++;
      for (; out + 2 <= end; out += 2, ++in) out[0] = out[1] = *in;
      if (out < end) *out = *in;
      continue;
    }
    for (; out < end; part = factor, ++in) {
      for (const QRgb* blockEnd = out + part < end ? out + part : end; out < blockEnd;) *out++ = *in;
    }
  }
}

}  // namespace plat::desktop
