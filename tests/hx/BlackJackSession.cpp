/*
 * Runs the main client session with the server's random draws taken from the test's decks. Run
 * turns the decks into a draw list, then points a file-level pointer at this session so the static
 * Draw, installed as serverRandom, can reach it, and clears the pointer after the run. Draw deals
 * that list in order.
 */
#include "tests/hx/BlackJackSession.h"

#include "framework/link/RestoreWindow.h"
#include "hx/BlackJackClient.h"
#include "hx/BlackJackProgram.h"
#include "hx/art/BlackJackSheet.h"
#include "tests/hx/BlackJackRun.h"

namespace {
// Only set during Run; Draw returns 0 whenever it is null.
BlackJackSession* gSession = nullptr;
}  // namespace

BlackJackSession::BlackJackSession(std::string root)
    : CMainClientSession(std::move(root), hx::kBlackJackGame, "blackjack", hx::art::BlackJackSheet()) {
  serverRandom = Draw;
  describe = [] {
    const hx::BlackJackClientRecord* r = hx::BlackJackClientHooks::Current();
    if (r == nullptr) return std::string(", no client");
    return ", client state " + std::to_string(r->state) + ", split " + std::to_string(r->splitState) + ", cards " +
           std::to_string(r->current.count) + ", double " + std::to_string(r->doubleState) + ", restoring " +
           std::to_string(IsRestoring());
  };
}

int BlackJackSession::Run(int hidden) {
  gSession = this;
  draws_ = DrawsForDecks(decks);
  next_ = 0;
  const int code = CMainClientSession::Run(hidden);
  gSession = nullptr;
  return code;
}

int BlackJackSession::Draw() {
  BlackJackSession* s = gSession;
  if (s == nullptr) return 0;
  // Past the last draw the session records ranOut and deals 0 rather than reading out of range.
  if (s->next_ >= s->draws_.size()) {
    s->ranOut = true;
    return 0;
  }
  return s->draws_[s->next_++];
}
