// A canvas enlarged by a whole number, written block by block, is the very
// picture Qt's scaled draw of the same areas made, pixel for pixel, and
// touches nothing outside the areas asked for.
#include <gtest/gtest.h>

#include <QPainter>

#include <vector>

#include "platform/desktop/ScaledCopy.h"

using plat::desktop::CopyScaled;
using plat::desktop::WholeScale;

namespace {

QImage Noise(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  unsigned seed = 12345;
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) {
      seed = seed * 1103515245u + 12345u;
      image.setPixel(x, y, 0xff000000u | (seed >> 8));
    }
  }
  return image;
}

// The areas of a frame: whole blocks, areas cutting blocks on every side,
// one reaching past the picture, one outside it.
std::vector<QRect> Areas(const QRect& picture) {
  const QPoint o = picture.topLeft();
  return {QRect(o, QSize(6, 6)),         QRect(o + QPoint(3, 5), QSize(7, 9)), QRect(o + QPoint(31, 1), QSize(1, 1)),
          QRect(o + QPoint(50, 40), QSize(200, 200)), QRect(0, 0, 3, 200),  QRect(o + QPoint(17, 22), QSize(2, 13))};
}

// The scaled draw each dirty area had before, clipped to the area.
QImage DrawnByQt(const QImage& canvas, const QRect& picture, QImage target) {
  QPainter painter(&target);
  const double k = static_cast<double>(picture.width()) / canvas.width();
  for (const QRect& area : Areas(picture)) {
    painter.setClipRect(area);
    const QRect source = QRect(area.topLeft() - picture.topLeft(), area.size()).adjusted(-k, -k, k, k);
    const QRect from(source.x() / static_cast<int>(k), source.y() / static_cast<int>(k),
                     source.width() / static_cast<int>(k) + 2, source.height() / static_cast<int>(k) + 2);
    const QRect clipped = from.intersected(canvas.rect());
    painter.drawImage(QRectF(picture.x() + clipped.x() * k, picture.y() + clipped.y() * k, clipped.width() * k,
                             clipped.height() * k),
                      canvas, clipped);
  }
  return target;
}

QImage Blank(QImage::Format format) {
  QImage target(160, 130, format);
  target.fill(QColor(1, 2, 3));
  return target;
}

}  // namespace

TEST(ScaledCopyOnDesktop, AWholeFactorIsFoundOnlyWhereThePictureIsExactlyThatMuchLarger) {
  EXPECT_EQ(WholeScale(QSize(640, 480), QRect(0, 32, 1280, 960)), 2);
  EXPECT_EQ(WholeScale(QSize(640, 480), QRect(0, 0, 640, 480)), 1);
  EXPECT_EQ(WholeScale(QSize(640, 480), QRect(0, 0, 1920, 1440)), 3);
  EXPECT_EQ(WholeScale(QSize(640, 480), QRect(0, 0, 1280, 961)), 0);
  EXPECT_EQ(WholeScale(QSize(640, 480), QRect(0, 0, 1279, 959)), 0);
  EXPECT_EQ(WholeScale(QSize(640, 480), QRect(0, 0, 1000, 750)), 0);
  EXPECT_EQ(WholeScale(QSize(0, 0), QRect(0, 0, 10, 10)), 0);
}

TEST(ScaledCopyOnDesktop, EveryPixelIsTheCanvasPixelOfItsBlockAndNothingElseChanges) {
  const QImage canvas = Noise(QSize(40, 30));
  const QRect picture(5, 7, 80, 60);
  QImage target = Blank(QImage::Format_RGB32);
  const QRect area(8, 9, 11, 7);  // starts in the middle of a block
  CopyScaled(canvas, picture, area, &target);
  for (int y = 0; y < target.height(); ++y) {
    for (int x = 0; x < target.width(); ++x) {
      const QRgb expected =
          area.contains(x, y) ? canvas.pixel((x - 5) / 2, (y - 7) / 2) : QColor(1, 2, 3).rgb();
      ASSERT_EQ(target.pixel(x, y), expected) << x << "," << y;
    }
  }
}

TEST(ScaledCopyOnDesktop, ThePictureIsTheOneQtsScaledDrawMadeAtTwoAndThreeTimes) {
  const QImage canvas = Noise(QSize(40, 30));
  for (int factor : {2, 3}) {
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
      const QRect picture(5, 7, 40 * factor, 30 * factor);
      const QImage expected = DrawnByQt(canvas, picture, Blank(format));
      QImage target = Blank(format);
      for (const QRect& area : Areas(picture)) CopyScaled(canvas, picture, area, &target);
      ASSERT_EQ(target.size(), expected.size());
      for (int y = 0; y < target.height(); ++y) {
        for (int x = 0; x < target.width(); ++x) {
          ASSERT_EQ(target.pixel(x, y), expected.pixel(x, y)) << "factor " << factor << " at " << x << "," << y;
        }
      }
    }
  }
}
