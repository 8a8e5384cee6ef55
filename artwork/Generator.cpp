/*
 * Writes every file a program opens, under a stage folder, from that program's sheet: the rendered
 * picture, an optional hit map, its sounds, any extra files, then the help page and its ini file.
 * A separate entry writes the sounds and tunes shared by all programs. Every path goes through
 * StagePath. Each writer makes the parent folders before writing, and returns 1 on success or 0
 * after printing one "cannot write" line. WriteSheet stops at the first 0, so no later file of
 * that sheet is written.
 */
#include "artwork/Generator.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "artwork/FileBytes.h"
#include "artwork/StandardColours.h"
#include "artwork/SharedAudio.h"
#include "artwork/Text.h"
#include "artwork/Wave.h"

namespace artwork {

namespace {

// Always returns 0, so a caller can print the failure and pass it on in one `return Report(path)`.
int Report(const std::string& path) {
  std::fprintf(stderr, "artwork_gen: cannot write %s\n", path.c_str());
  return 0;
}

int MakeParent(const std::string& path) {
  std::error_code error;
  // Given an error_code, create_directories reports failure there instead of throwing; a folder
  // that already exists is not an error.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
  return error ? 0 : 1;
}

int WriteSound(const std::string& stage, const char* program, const SoundRecipe& recipe) {
  const std::string path = StagePath(stage, program, recipe.name);
  // The || short-circuits, so nothing is synthesized when the folders cannot be made.
  if (!MakeParent(path) || !WriteFileBytes(path.c_str(), EncodeWave(Synthesize(recipe), kSampleRate))) {
    return Report(path);
  }
  return 1;
}

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

int WriteText(const std::string& path, const std::string& text) {
  if (!MakeParent(path) || !WriteFileBytes(path.c_str(), Bytes(text))) return Report(path);
  return 1;
}

int WriteHelp(const std::string& stage, const Sheet& sheet) {
  const std::string ini = std::string("[Orvanta]\r\nPATH=") + kHelpPath + "\r\n";
  if (!WriteText(StagePath(stage, sheet.program, kHelpIniFile), ini)) return 0;
  // The page lies in "help\" below kHelpPath; StagePath turns its backslashes into folder
  // separators.
  const std::string page = std::string(kHelpPath) + "help\\" + sheet.helpFile;
  return WriteText(StagePath(stage, sheet.program, page.c_str()), sheet.helpPage());
}

}  // namespace

void RenderPicture(const Sheet& sheet, IndexedImage& out) {
  // Items are drawn in span order, so later items cover earlier ones, and glyph fonts go over all
  // items.
  out.Resize(sheet.width, sheet.height, sheet.background);
  SetStandardPalette(out);
  for (const SheetItem& item : sheet.items) item.draw(out, item);
  for (const GlyphFont& font : sheet.fonts) DrawGlyphFont(out, font);
}

void RenderHitMap(const Sheet& sheet, IndexedImage& out) {
  // The map is half the screen each way (320 by 240), and each map pixel samples screen point (2
  // mx, 2 my). For example, an area at x 100 with width 50 covers sx 100..149, which is mx 50..74.
  out.Resize(kScreenWidth / 2, kScreenHeight / 2, 0);
  SetStandardPalette(out);
  // Areas are painted in order, so a later area overwrites an earlier one where they overlap;
  // pixels outside every area keep 0.
  for (const HitArea& area : sheet.hitAreas) {
    for (int my = 0; my < out.height; ++my) {
      for (int mx = 0; mx < out.width; ++mx) {
        const int sx = 2 * mx;
        const int sy = 2 * my;
        if (sx >= area.screen.x && sx < area.screen.x + area.screen.w && sy >= area.screen.y &&
            sy < area.screen.y + area.screen.h) {
          out.At(mx, my) = static_cast<std::uint8_t>(area.button);
        }
      }
    }
  }
}

// For example, stage "out", program "craps" and name "res\\Data.dat" give
// "out/games/craps/res/Data.dat". lexically_normal folds a leading "../" away, so shared names
// leave the program folder.
std::string StagePath(const std::string& stage, const char* program, const char* name) {
  std::string relative = name;
  for (char& c : relative) {
    if (c == '\\') c = '/';
  }
  const std::filesystem::path path = std::filesystem::path(stage) / "games" / program / relative;
  return path.lexically_normal().string();
}

int WriteSheet(const std::string& stage, const Sheet& sheet) {
  IndexedImage image;
  RenderPicture(sheet, image);
  const std::string picture = StagePath(stage, sheet.program, sheet.pictureFile);
  if (!MakeParent(picture) || !WritePictureFile(picture.c_str(), image)) return Report(picture);
  if (sheet.hitMapFile) {
    // Reuses the picture's image, which has already been written.
    RenderHitMap(sheet, image);
    const std::string hitMap = StagePath(stage, sheet.program, sheet.hitMapFile);
    if (!MakeParent(hitMap) || !WriteHitMapFile(hitMap.c_str(), image)) return Report(hitMap);
  }
  for (const SoundRecipe& sound : sheet.sounds) {
    if (!WriteSound(stage, sheet.program, sound)) return 0;
  }
  // A 0 from writeMoreFiles stops the sheet without a line from Report here.
  if (sheet.writeMoreFiles && !sheet.writeMoreFiles(stage, sheet.program)) return 0;
  return WriteHelp(stage, sheet);
}

int WriteSharedAudio(const std::string& stage) {
  // Shared names start with "../", so any program folder resolves them.
  constexpr char kAnyProgram[] = "any";
  for (const SoundRecipe& sound : SharedSounds()) {
    if (!WriteSound(stage, kAnyProgram, sound)) return 0;
  }
  for (const MusicRecipe& music : MusicPieces()) {
    const std::string path = StagePath(stage, kAnyProgram, music.name);
    if (!MakeParent(path) || !WriteFileBytes(path.c_str(), EncodeTune(music))) return Report(path);
  }
  return 1;
}

}  // namespace artwork
