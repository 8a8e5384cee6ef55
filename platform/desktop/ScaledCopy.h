// Shows a canvas enlarged by a whole number: each canvas pixel becomes a
// factor x factor block, the picture nearest-pixel scaling gives. Written row
// by row it costs a fraction of a general scaled draw, which a maximised
// window pays for every dirty rectangle of every frame.
#pragma once

#include <QImage>
#include <QRect>

namespace plat::desktop {

// The whole factor by which picture shows the canvas (picture.size() ==
// canvas * factor), or 0 when it is not one.
int WholeScale(const QSize& canvas, const QRect& picture);
// Writes the pixels of area (target coordinates) that the canvas shown at
// picture (of a whole factor) covers. Both images hold 32-bit pixels.
void CopyScaled(const QImage& canvas, const QRect& picture, const QRect& area, QImage* target);

}  // namespace plat::desktop
