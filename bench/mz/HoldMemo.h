// The best hold of each deal, worked once for each suit pattern: a deal
// and its renamings of the suits have the same best hold, renamed. A
// pattern whose best hold ties another exactly (a renaming of the suits
// turns one into the other) is worked every time, so the hold chosen is
// always BestHold's own.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "bench/mz/DrawOdds.h"

namespace mz::bench {

class CHoldMemo {
 public:
  CHoldMemo(const CDrawTables& tables, int coins) : tables_(tables), coins_(coins) {}

  // The mask of BestHold for hand (five distinct cards, in hand order).
  int BestMask(const int hand[kHandSize]);
  // Learns the best hold of hand's pattern from the odds of its holds.
  void Learn(const int hand[kHandSize], const HoldCounts& holds);

 private:
  const CDrawTables& tables_;
  int coins_;
  // Pattern key -> held ranks of each suit in pattern order, or kWorkIt.
  std::unordered_map<std::uint64_t, std::uint64_t> holds_;

  // Learns and answers the best hold.
  HoldChoice Keep(const int hand[kHandSize], const HoldCounts& holds, std::uint64_t key,
                  const int slotOf[4]);
};

}  // namespace mz::bench
