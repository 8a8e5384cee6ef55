#include "tests/support/DesktopRestore.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <set>
#include <thread>

#include "artwork/Generator.h"
#include "mainclient/AccountStore.h"

namespace {

using Clock = std::chrono::steady_clock;

// A state that has not come for this long will not come: the program hangs.
constexpr auto kHang = std::chrono::seconds(30);
// The latest kill moment after a round's save point, and the longest a
// player reads a box before answering it.
constexpr int kKillSpreadMs = 2500;
constexpr int kReadBoxMs = 1500;
constexpr auto kPoll = std::chrono::milliseconds(20);

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

}  // namespace

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

CDesktopRestoreRun::CDesktopRestoreRun(const DesktopGame& game, std::uint32_t seed)
    : game_(game), seed_(seed), random_(seed), player_(game.program, game.title) {
  artwork::RenderPicture(game.sheet(), picture_);
}

void CDesktopRestoreRun::Fault(DesktopTally* tally, const std::string& what) {
  const std::string name = std::string(game_.program) + "-" + std::to_string(seed_) + "-" + std::to_string(tally->kills);
  tally->faults += std::string(game_.program) + " (seed " + std::to_string(seed_) + ", kill " +
                   std::to_string(tally->kills) + "): " + what + "\n";
  // What the screen showed, for the one who looks into the fault.
  if (const char* shots = std::getenv("CASINO_DESKTOP_SHOTS")) {
    RunTool({"import", "-window", "root", std::string(shots) + "/" + name + ".png"}, nullptr);
  }
}

bool CDesktopRestoreRun::ShowsEnabled(int button) {
  place_ = player_.GameWindow();
  if (!place_.id || !player_.TakeScreen(&shot_)) return false;
  return CDesktopPlayer::ShowsFace(shot_, place_, picture_, game_.buttons[button], kButtonStateEnabled);
}

bool CDesktopRestoreRun::RoundOver() { return ShowsEnabled(game_.over); }

std::vector<std::uint32_t> CDesktopRestoreRun::StatusLine() {
  place_ = player_.GameWindow();
  if (!place_.id || !player_.TakeScreen(&shot_)) return {};
  const ButtonEntry& line = game_.buttons[game_.status];
  return CDesktopPlayer::AreaPixels(shot_, place_, line.x, line.y, line.width, line.height);
}

int CDesktopRestoreRun::WaitForBets() {
  player_.MoveAway();
  const Clock::time_point hang = Clock::now() + kHang;
  while (game_.clearsItself ? !RoundOver() : StatusLine() != asksForBets_) {
    if (Clock::now() >= hang) return 0;
    AnswerQuestion();
    std::this_thread::sleep_for(kPoll);
  }
  return 1;
}

int CDesktopRestoreRun::AnswerQuestion() {
  if (!game_.question) return 0;
  const unsigned long box = player_.VisibleWindow(game_.question);
  if (!box) return 0;
  player_.AnswerBox(box, game_.answer);
  const Clock::time_point hang = Clock::now() + kHang;
  while (player_.VisibleWindow(game_.question) == box && Clock::now() < hang) std::this_thread::sleep_for(kPoll);
  return 1;
}

bool CDesktopRestoreRun::HasNoFace(int button) const {
  const ButtonEntry& entry = game_.buttons[button];
  return entry.kind == kButtonHitOnly || entry.source[kButtonStateEnabled].x == kNoSource;
}

int CDesktopRestoreRun::ClickWhenEnabled(int button, Clock::time_point until, bool unlessOver,
                                         const std::vector<int>& meanwhile) {
  // A bet area has no face: it takes a click whenever the table takes bets.
  const ButtonEntry& entry = game_.buttons[button];
  if (HasNoFace(button)) return player_.ClickButton(entry);
  const Clock::time_point hang = Clock::now() + kHang;
  for (;;) {
    AnswerQuestion();
    if (ShowsEnabled(button)) {
      const ButtonSource pressed = entry.source[kButtonStatePressed];
      if (pressed.x == kNoSource || pressed.x == entry.source[kButtonStateEnabled].x) {
        return player_.ClickButton(entry);
      }
      // Held down until it shows pressed: the click is then taken, even by
      // a button that shows enabled again after it (a quick click may come
      // and go between two looks).
      if (!player_.PressButton(entry, true)) return 0;
      while (Clock::now() < hang) {
        place_ = player_.GameWindow();
        if (player_.TakeScreen(&shot_) &&
            CDesktopPlayer::ShowsFace(shot_, place_, picture_, entry, kButtonStatePressed)) {
          break;
        }
        std::this_thread::sleep_for(kPoll);
      }
      return player_.PressButton(entry, false);
    }
    if (unlessOver && CDesktopPlayer::ShowsFace(shot_, place_, picture_, game_.buttons[game_.over],
                                                kButtonStateEnabled)) {
      return 0;
    }
    if (Clock::now() >= until || Clock::now() >= hang) return 0;
    for (int area : meanwhile) player_.ClickButton(game_.buttons[area]);
    std::this_thread::sleep_for(kPoll);
  }
}

int CDesktopRestoreRun::Start() {
  if (!player_.Ready() || !player_.StartMainClient()) return 0;
  money_ = {{kStartBalanceCents, 0}};
  // The table takes bets once the main client's record has come: the
  // status line then asks for them (the same two looks in a row: drawn).
  const ButtonEntry& line = game_.buttons[game_.status];
  std::vector<std::uint32_t> blank;
  for (int y = line.y; y < line.y + line.height; ++y) {
    for (int x = line.x; x < line.x + line.width; ++x) {
      const artwork::Rgb c = picture_.palette[picture_.At(x, y)];
      blank.push_back((std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b);
    }
  }
  const Clock::time_point hang = Clock::now() + kHang;
  while (!player_.GameWindow().id && Clock::now() < hang) std::this_thread::sleep_for(kPoll);
  if (game_.clearsItself) return WaitForBets();
  player_.MoveAway();
  std::vector<std::uint32_t> last;
  while (Clock::now() < hang) {
    const std::vector<std::uint32_t> now = StatusLine();
    if (!now.empty() && now != blank && now == last) {
      asksForBets_ = now;
      return 1;
    }
    last = now;
    std::this_thread::sleep_for(kPoll);
  }
  return 0;
}

int CDesktopRestoreRun::BeginRound(Clock::time_point until) {
  // The table of the round before is cleared first; bets go on the cleared table.
  if (!game_.clearsItself && RoundOver()) {
    if (!player_.ClickButton(game_.buttons[game_.over])) return 0;
    const Clock::time_point hang = Clock::now() + kHang;
    while (RoundOver()) {
      if (Clock::now() >= hang) return 0;
      std::this_thread::sleep_for(kPoll);
    }
  }
  if (!WaitForBets()) return 0;
  for (int button : game_.bet) {
    if (!ClickWhenEnabled(button, until, false)) return 0;
  }
  if (!ClickWhenEnabled(game_.start, until, false)) return 0;
  // The round has begun once its save point is written (a table that
  // clears itself wrote it before the bets: once it takes no more).
  const Clock::time_point hang = Clock::now() + kHang;
  while (game_.clearsItself ? RoundOver() : player_.SavedGameStamp() == stamp_) {
    if (Clock::now() >= hang) return 0;
    std::this_thread::sleep_for(kPoll);
  }
  stamp_ = player_.SavedGameStamp();
  ++rounds_;
  roundRuns_ = true;
  return 1;
}

void CDesktopRestoreRun::PlayOn(Clock::time_point until) {
  // Areas of the round (cards to choose) take a click only once the table
  // is ready for them; the player clicks them again at every look until
  // the next button shows enabled (an area chosen twice stays chosen).
  std::vector<int> areas;
  for (int button : game_.play) {
    if (HasNoFace(button)) {
      areas.push_back(button);
      continue;
    }
    if (!ClickWhenEnabled(button, until, true, areas) && Clock::now() >= until) return;
    areas.clear();
  }
  while (Clock::now() < until) {
    AnswerQuestion();
    if (RoundOver()) roundRuns_ = false;
    if (!roundRuns_ && until == Clock::time_point::max()) return;
    std::this_thread::sleep_for(kPoll);
  }
}

int CDesktopRestoreRun::KillAndRestore(DesktopTally* tally) {
  if (!roundRuns_ && !BeginRound(Clock::now() + kHang)) {
    Fault(tally, "the round could not be begun");
    return 0;
  }
  std::uniform_int_distribution<int> moment(0, kKillSpreadMs);
  PlayOn(Clock::now() + std::chrono::milliseconds(moment(random_)));
  if (!player_.KillGame()) {
    Fault(tally, "no game to kill");
    return 0;
  }
  ++tally->kills;
  CheckMoney(tally, false);
  return Restore(tally);
}

int CDesktopRestoreRun::Restore(DesktopTally* tally) {
  if (!player_.StartMainClient()) {
    Fault(tally, "the main client did not start");
    return 0;
  }
  std::uniform_int_distribution<int> reading(0, kReadBoxMs);
  Clock::time_point answered{};
  Clock::time_point hang = Clock::now() + kHang;
  int boxes = 0;
  for (;;) {
    if (const unsigned long box = player_.VisibleWindow("^INFO$")) {
      std::this_thread::sleep_for(std::chrono::milliseconds(reading(random_)));
      player_.AnswerBox(box);
      answered = Clock::now();
      ++boxes;
      while (player_.VisibleWindow("^INFO$") == box && Clock::now() < answered + kHang) std::this_thread::sleep_for(kPoll);
      hang = Clock::now() + kHang;
      continue;
    }
    // The replay asks the round's questions again.
    if (AnswerQuestion()) {
      answered = Clock::now();
      hang = answered + kHang;
      continue;
    }
    if (player_.GameWindow().id && !player_.VisibleWindow("^Restoring$")) break;
    if (Clock::now() >= hang) {
      ++tally->hung;
      Fault(tally, "hung after " + std::to_string(boxes) + " box(es) answered");
      player_.KillGame();
      return 0;
    }
    std::this_thread::sleep_for(kPoll);
  }
  if (boxes == 0) Fault(tally, "restarted without restoring");
  if (boxes > 0) tally->toTable.push_back(Seconds(Clock::now() - answered));
  ++tally->restored;
  // The table is back as it was at the kill.
  roundRuns_ = !RoundOver();
  stamp_ = player_.SavedGameStamp();
  return boxes > 0 ? 1 : 0;
}

int CDesktopRestoreRun::Finish(DesktopTally* tally) {
  if (roundRuns_) PlayOn(Clock::time_point::max());
  const Clock::time_point hang = Clock::now() + kHang;
  while (!RoundOver()) {
    AnswerQuestion();
    if (Clock::now() >= hang) {
      Fault(tally, "the round did not end");
      return 0;
    }
    std::this_thread::sleep_for(kPoll);
  }
  // The program asks before it ends; its question bears its title.
  const unsigned long table = player_.GameWindow().id;
  if (!player_.ClickButton(game_.buttons[game_.exit])) return 0;
  const Clock::time_point asked = Clock::now() + kHang;
  while (!player_.WaitMainClientEnd(0)) {
    for (unsigned long box : player_.VisibleWindows(std::string("^") + game_.title)) {
      if (box != table) player_.AnswerBox(box);
    }
    if (Clock::now() >= asked) {
      Fault(tally, "the program did not end by its exit button");
      return 0;
    }
    std::this_thread::sleep_for(kPoll);
  }
  CheckMoney(tally, true);
  return 1;
}

void CDesktopRestoreRun::CheckMoney(DesktopTally* tally, bool sessionEnded) {
  const std::int64_t stored = player_.AccountCents();
  // The store books a round's stake at its save point and its pay by the
  // next booking (a restored round books as it goes); whatever it holds is
  // the balance after some prefix of the stakes and pays since the last
  // reading, and after all of them once the session has ended.
  std::set<std::pair<std::int64_t, int>> reach = money_;
  std::set<std::pair<std::int64_t, int>> front = money_;
  while (!front.empty()) {
    std::set<std::pair<std::int64_t, int>> next;
    for (const auto& [value, place] : front) {
      if (place >= 2 * rounds_) continue;
      if (place % 2 == 0) {
        next.insert({value - game_.stake, place + 1});
      } else {
        for (std::int64_t pay : game_.pays) next.insert({value + pay, place + 1});
      }
    }
    reach.insert(next.begin(), next.end());
    front = next;
  }
  std::set<std::pair<std::int64_t, int>> kept;
  for (const auto& state : reach) {
    if (state.first == stored && (!sessionEnded || state.second == 2 * rounds_)) kept.insert(state);
  }
  if (kept.empty()) {
    ++tally->moneyMismatches;
    Fault(tally, "the account store holds " + std::to_string(stored) + " cents, not a balance that " +
                     std::to_string(rounds_) + " round(s) of the run can leave" + (sessionEnded ? " at its end" : ""));
    kept = {{stored, 2 * rounds_ - 1}, {stored, 2 * rounds_}};
  }
  money_ = kept;
}
