// The Slot program's names, files and sounds.
#pragma once

namespace jb {

// Names the Slot program and the files it reads: its settings, the picture data, the button hit
// map, the music and the help page. It also names the sound files its buttons, lever and reels
// play. The res paths are relative and use backslashes, and the music and sounds lie one directory
// up.
inline constexpr char kGameName[] = "Slot";
inline constexpr char kSettingsFile[] = "Slot.cfg";
inline constexpr char kDataFile[] = "res\\data.dat";
inline constexpr char kHitMapFile[] = "res\\btn_data.dat";
inline constexpr char kMusicFile[] = "../midi/swing2.mid";
inline constexpr char kHelpPage[] = "jb.htm";
inline constexpr char kSoundCoinIn[] = "../wav/c_Coinin.wav";
inline constexpr char kSoundButton[] = "../wav/c_button.wav";
inline constexpr char kSoundCash[] = "../wav/c_cash.wav";
inline constexpr char kSoundMachineButton[] = "../wav/jb_butt.wav";
inline constexpr char kSoundLever[] = "../wav/jb_lever.wav";
inline constexpr char kSoundSpin[] = "../wav/jb_spin.wav";
inline constexpr char kSoundReelStop[] = "../wav/jb_spins.wav";
inline constexpr char kSoundLastReelStop[] = "../wav/jb_stop.wav";

}  // namespace jb
