// A Black Jack session against the real stand-in main client
// (MainClientSession.h), the server dealing the decks the test gives.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "tests/support/MainClientSession.h"

class BlackJackSession : public CMainClientSession {
 public:
  explicit BlackJackSession(std::string root);

  // The decks the server deals, in order ("AS KH 9D": the player's two
  // cards, the dealer's up card, then the draws).
  std::vector<std::string> decks;
  // Runs the program dealing from the first deck (CMainClientSession::Run).
  int Run(int hidden);
  // The server drew past the last deck.
  bool ranOut = false;

 private:
  static int Draw();
  std::vector<int> draws_;
  std::size_t next_ = 0;
};
