/*
 * Writes a generated sheet and the shared audio into a test's folder, then loads the staged
 * picture and hit map back so tests read pixels and hit areas from what was written. StageSheet
 * fills the StagedSheet that StagedSheetPath and StagedPixel later read, so it must return 1
 * before either is used. ExpectSpritesApart checks each sprite area against the picture's bounds,
 * the screen rectangle at its top-left and every other sprite.
 */
#include "tests/support/StagedSheet.h"

#include "artwork/Generator.h"

namespace {

// Half-open test: rectangles that only touch overlap nothing, e.g. {0,0,10,10} and {10,0,5,5} fail
// at 10 < 10.
bool Overlap(const artwork::Rect& a, const artwork::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

// Returns 1 only if writing, the picture load and the hit-map load all succeed; on 0, out may be
// partly filled.
int StageSheet(const artwork::Sheet& sheet, const char* program, const char* hitMapFile, StagedSheet* out) {
  // Set first because StagedSheetPath below builds its paths from it.
  out->program = program;
  const std::string& root = out->folder.Path();
  if (artwork::WriteSheet(root, sheet) != 1 || artwork::WriteSharedAudio(root) != 1) return 0;
  if (out->picture.LoadFile(StagedSheetPath(*out, sheet.pictureFile).c_str()) != 1) return 0;
  out->map = LoadHitMap(StagedSheetPath(*out, hitMapFile).c_str());
  return out->map != nullptr ? 1 : 0;
}

std::string StagedSheetPath(const StagedSheet& staged, const char* name) {
  return artwork::StagePath(staged.folder.Path(), staged.program, name);
}

int StagedPixel(const StagedSheet& staged, int x, int y) {
  const plat::BYTE* p = staged.picture.PixelAddress(x, y);
  // -1 when PixelAddress gives null, otherwise the first byte at the pixel.
  return p == nullptr ? -1 : *p;
}

void ExpectSpritesApart(std::span<const artwork::SpriteArea> sprites, int pictureWidth, int pictureHeight) {
  const artwork::Rect screen{0, 0, artwork::kScreenWidth, artwork::kScreenHeight};
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    const artwork::Rect& r = sprites[i].area;
    SCOPED_TRACE(std::string(sprites[i].what) + " at " + std::to_string(r.x) + ", " + std::to_string(r.y));
    EXPECT_GE(r.x, 0);
    EXPECT_GE(r.y, 0);
    EXPECT_LE(r.x + r.w, pictureWidth);
    EXPECT_LE(r.y + r.h, pictureHeight);
    EXPECT_FALSE(Overlap(r, screen));
    // j starts past i so each pair is checked once.
    for (std::size_t j = i + 1; j < sprites.size(); ++j) {
      EXPECT_FALSE(Overlap(r, sprites[j].area)) << "lies over " << sprites[j].what << " at " << sprites[j].area.x
                                                << ", " << sprites[j].area.y;
    }
  }
}
