/*
 * Caches the best hold for each suit pattern so that deals differing only in suit names are worked
 * once. PatternOf orders the suits by their rank bit sets, largest first, and packs the sets into
 * a 52-bit key. Keep stores the chosen hold as rank bits in that slot order. BestMask maps a
 * stored hold back onto the cards of any deal with the same key through that deal's slotOf. A
 * pattern whose best hold ties exactly is stored as kWorkIt, and BestMask recomputes it with
 * CountHolds every time.
 */
#include "bench/mz/HoldMemo.h"

#include <algorithm>

namespace mz::bench {
namespace {

constexpr int kSuits = 4;
constexpr int kRankBits = 13;
// A stored hold uses at most 52 bits, so it can never equal this all-ones marker.
constexpr std::uint64_t kWorkIt = ~std::uint64_t{0};

// The suits of a deal ordered by their rank sets, largest first: the
// pattern's key packs the sets in that order.
struct Pattern {
  int order[kSuits];  // order[slot] = suit
  int slotOf[kSuits];
  std::uint64_t key = 0;
};

Pattern PatternOf(const int hand[kHandSize]) {
  std::uint64_t ranks[kSuits] = {};
  for (int i = 0; i < kHandSize; ++i) ranks[SuitOf(hand[i])] |= std::uint64_t{1} << (ValueOf(hand[i]) - 1);
  Pattern p;
  for (int s = 0; s < kSuits; ++s) p.order[s] = s;
  // Suits with equal rank sets keep their relative order. Since their sets are identical, either
  // order packs the same key.
  std::stable_sort(p.order, p.order + kSuits, [&ranks](int a, int b) { return ranks[a] > ranks[b]; });
  for (int slot = 0; slot < kSuits; ++slot) {
    p.slotOf[p.order[slot]] = slot;
    p.key |= ranks[p.order[slot]] << (kRankBits * slot);
  }
  return p;
}

// 1 when another hold equals the best on every count BestHold compares.
int TiesExactly(const HoldCounts& holds, const HoldChoice& best, int coins) {
  for (int mask = 0; mask < kHolds; ++mask) {
    // Only holds keeping the same number of cards as the best are compared.
    if (mask == best.mask || HeldCards(mask) != HeldCards(best.mask)) continue;
    if (holds[mask] == holds[best.mask] && HoldValue(holds[mask], HeldCards(mask), coins) == best.value) {
      return 1;
    }
  }
  return 0;
}

}  // namespace

int CHoldMemo::BestMask(const int hand[kHandSize]) {
  const Pattern p = PatternOf(hand);
  const auto found = holds_.find(p.key);
  // A stored hold is decoded per card: card i is held when its rank bit is set in its suit's slot.
  if (found != holds_.end() && found->second != kWorkIt) {
    int mask = 0;
    for (int i = 0; i < kHandSize; ++i) {
      const int slot = p.slotOf[SuitOf(hand[i])];
      if (found->second >> (kRankBits * slot + ValueOf(hand[i]) - 1) & 1) mask |= 1 << i;
    }
    return mask;
  }
  HoldCounts holds;
  tables_.CountHolds(hand, &holds);
  return Keep(hand, holds, p.key, p.slotOf).mask;
}

void CHoldMemo::Learn(const int hand[kHandSize], const HoldCounts& holds) {
  const Pattern p = PatternOf(hand);
  Keep(hand, holds, p.key, p.slotOf);
}

HoldChoice CHoldMemo::Keep(const int hand[kHandSize], const HoldCounts& holds, std::uint64_t key,
                           const int slotOf[kSuits]) {
  const HoldChoice best = BestHold(holds, coins_);
  std::uint64_t held = 0;
  for (int i = 0; i < kHandSize; ++i) {
    if (best.mask >> i & 1) held |= std::uint64_t{1} << (kRankBits * slotOf[SuitOf(hand[i])] + ValueOf(hand[i]) - 1);
  }
  // emplace leaves an existing entry unchanged, so the first answer stored for a key stays.
  holds_.emplace(key, TiesExactly(holds, best, coins_) ? kWorkIt : held);
  return best;
}

}  // namespace mz::bench
