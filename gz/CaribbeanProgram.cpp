/*
 * Builds the Caribbean Poker game definition that the shared program runner uses.
 * MakeCaribbeanGame first lets kw::FillCardGameDefinition set the shared card-game defaults and
 * the client and server hooks, then overrides the name, files, settings block, screen layout,
 * button ranges and per-game callbacks. Window messages and three callbacks that read or set the
 * current client record go through the card-game table kCaribbeanCardGame. RemapBitmaps runs after
 * the screen palette is set: it learns the transparent colour index from a fixed pixel of the
 * picture and passes it to the glyph tables and the stack work bitmap. kCaribbeanGame is built
 * once during static initialisation, and CaribbeanMain hands it to RunProgram.
 */
#include "gz/CaribbeanProgram.h"

#include "framework/shell/Buttons.h"
#include "framework/shell/OptionsDialog.h"
#include "framework/shell/Program.h"
#include "framework/shell/ShellGlobals.h"
#include "gz/CaribbeanButtons.h"
#include "gz/CaribbeanClient.h"
#include "gz/CaribbeanFiles.h"
#include "gz/CaribbeanFonts.h"
#include "gz/CaribbeanInput.h"
#include "gz/CaribbeanOptions.h"
#include "gz/CaribbeanProtocol.h"
#include "gz/CaribbeanServer.h"
#include "gz/CaribbeanTable.h"
#include "kw/CardGameDefinition.h"
#include "kw/CardGameShell.h"
#include "platform/include/plat/resource.h"
#include "platform/include/plat/window.h"

namespace gz {
namespace {

constexpr char kCaribbeanName[] = "Caribbean Poker";

// The lag meter's strip lies below the chip faces; the meter stays at the
// screen's left edge.
constexpr ScreenLayout kCaribbeanScreenLayout{
    .statusX = kInfoBarArea.x, .statusY = kInfoBarArea.y, .statusWidth = kInfoBarArea.width,
    .statusHeight = kInfoBarArea.height,
    .userX = 590, .userY = 467, .userWidth = 50, .userHeight = 13,
    .moneyX = 18, .moneyY = 434, .moneyWidth = 80, .moneyHeight = 13,
    .lagX = 0, .lagY = 458, .lagWidth = kLagStripWidth, .lagHeight = kLagStripHeight,
    .lagSourceX = kLagStrip.x, .lagSourceY = kLagStrip.y,
    .tickerX = 0, .tickerY = 0, .tickerOnX = 0, .tickerOnY = 0, .tickerOffX = 0, .tickerOffY = 0,
};

constexpr ButtonRanges kCaribbeanButtonRanges{
    .firstChipRow = kButtonChip1, .chipRowCount = kChipCount, .firstBetRow = kButtonChip1, .firstGameRow = kButtonDeal};

// Deal and Options answer to both cases of their letter, but Help answers only to a lowercase 'p'.
constexpr KeyButton kCaribbeanKeys[] = {
    {'D', kButtonDeal}, {'d', kButtonDeal}, {'O', kButtonOptions}, {'o', kButtonOptions}, {'p', kButtonHelp},
};

// Does nothing while no client record is current, so an exit request outside a session is dropped.
void SetExitRequest(int on) {
  if (CaribbeanClientRecord* record = CaribbeanClientHooks::Current()) record->exitRequest = on;
}
void SetContinueMark() { gContinueMark = 1; }
// Answers 1 only while a record exists and is in kWaitNewGame (22); with no record it answers 0.
int WaitingForNewGame() {
  const CaribbeanClientRecord* record = CaribbeanClientHooks::Current();
  return record != nullptr && record->state == kWaitNewGame ? 1 : 0;
}

// The fields are positional in kw::CardGameTable. The key count is taken from the array's size (5
// entries), so adding a key to kCaribbeanKeys updates it.
constexpr kw::CardGameTable kCaribbeanCardGame{
    kCaribbeanName, kSettingsFile, kHelpPage, kCaribbeanKeys,
    static_cast<int>(sizeof kCaribbeanKeys / sizeof kCaribbeanKeys[0]),
    kButtonExit, kButtonNewGame, kButtonAnteSpot, SetExitRequest, SetContinueMark, WaitingForNewGame};

// A mutable copy of kSmallFont, because RemapBitmaps writes the palette's transparent index into
// entry 1.
GlyphTable gSmallFontGlyphs = kSmallFont;

// The work bitmap is kChipHeight + kStackRise + 4 rows high, which leaves room for
// DrawChipStackTo's fill of a chip height plus 60 rows.
int CreateWorkBitmaps() { return gStackBitmap.Create(kStackBitmapWidth, kChipHeight + kStackRise + 4); }

void FreeWorkBitmaps() { gStackBitmap.Free(); }

// Answers 0 when the remap fails or the key pixel cannot be read. The remap has to come first so
// that the key pixel is read in the new palette's indexes.
int RemapBitmaps() {
  const CPalette& palette = gScreen.Palette();
  if (!gPicture.RemapToPalette(palette.Handle())) return 0;
  const plat::BYTE* key = gPicture.PixelAddress(kTransparentPixel.x, kTransparentPixel.y);
  if (key == nullptr) return 0;
  gTransparentIndex = *key;
  gSmallFontGlyphs[1] = *key;
  gPlateGlyphs[1] = *key;
  gScreen.Refresh(CScreen::kRefreshPicture);
  gScreen.Flush(gDeviceContext, gOffsetX, gOffsetY, CScreen::kFlushWhole);
  // Clears the whole work bitmap to the transparent index, so any area no stack has drawn blits as
  // see-through.
  gStackBitmap.Fill(0, 0, gStackBitmap.Width(), gStackBitmap.Height(), gTransparentIndex);
  return 1;
}

// Called at the start of each run. It registers the options dialog, resets the buttons, the client
// machine, the input and the card-game shell, and last puts gCaribbeanCfg back to its start
// values.
void ResetRun() {
  plat::RegisterDialogResource(kOptionsDialogResource, &CaribbeanConfigDialog());
  ResetCaribbeanButtons();
  ResetClientMachine();
  ResetInput();
  kw::ResetCardGameShell();
  gCaribbeanCfg = CaribbeanCfg{1, 1, {0, 0}};
}

// Every window message goes to the card-game shell along with the Caribbean table.
plat::LRESULT MainWndProc(plat::HWND window, plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) {
  return kw::CardGameWindowMessage(kCaribbeanCardGame, window, message, wParam, lParam);
}

// Byte 0 of "Cpoker.cfg" alone, held as the shell's voice word.
std::uint16_t* VoiceSwitch() { return &kw::gCardGameOptions.voice; }

// Every field set after FillCardGameDefinition overrides what that call wrote.
GameDefinition MakeCaribbeanGame() {
  GameDefinition game;
  kw::FillCardGameDefinition<CaribbeanClientHooks, CreateClientRecord, DestroyClientRecord, ClientRun,
                             CaribbeanServerShell, GameServerRun, GameServerOnRemove>(game);
  game.name = kCaribbeanName;
  game.code = kCaribbeanGameCode;
  game.settingsFile = kSettingsFile;
  game.settings = &gCaribbeanCfg;
  game.settingsSize = sizeof(CaribbeanCfg);
  game.hitMapFile = kHitMapFile;
  game.musicFile = kMusicFile;
  game.alivePeriod = 3000;
  game.idleSleep = 0;
  game.smallFont = gSmallFontGlyphs.data();
  game.layout = kCaribbeanScreenLayout;
  game.ranges = kCaribbeanButtonRanges;
  game.buttons = gCaribbeanButtons;
  game.buttonCount = kCaribbeanButtonCount;
  game.ResetRun = ResetRun;
  game.LoadGameConfig = LoadCaribbeanConfig;
  game.CreateWorkBitmaps = CreateWorkBitmaps;
  game.FreeWorkBitmaps = FreeWorkBitmaps;
  game.RemapBitmaps = RemapBitmaps;
  game.HandleButtonInput = HandleButtonInput;
  game.ButtonInPlace = ButtonInPlace;
  game.MainWndProc = MainWndProc;
  game.VoiceSwitch = VoiceSwitch;
  // The shell treats betting as open only while AntePhaseOpen answers 1, that is, in state 7.
  game.BettingOpen = AntePhaseOpen;
  return game;
}

}  // namespace

const GameDefinition kCaribbeanGame = MakeCaribbeanGame();

int CaribbeanMain(int argc, char** argv) { return RunProgram(argc, argv, kCaribbeanGame); }

}  // namespace gz
