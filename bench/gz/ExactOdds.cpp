/*
 * Works out the exact return of calling with every five-card player hand against every dealer up
 * card, with a dealer who must hold ace-king high or better to qualify. The constructor ranks all
 * five-card hands by the oracle's ordering. It then builds, for every set of zero to four cards,
 * how many hands holding that set fall below each strength: prefix-summed rows for zero to two
 * cards, and strength-sorted runs for three and four cards. CountDealerHands combines these by
 * inclusion–exclusion over the player's cards. ExactReturnsAt spreads one hand per suit pattern
 * over threads. The tables are only read after construction, so the threads share them.
 */
#include "bench/gz/ExactOdds.h"

#include <algorithm>
#include <array>
#include <thread>

#include "gz/HandInfo.h"
#include "gz/Settlement.h"
#include "tests/support/PokerOracle.h"

namespace gz::sim {

namespace {

// One strength in this many of a triple's sorted run is sampled.
constexpr int kSampleStride = 32;

}  // namespace

namespace {

constexpr int kCards = 52;

struct Binomials {
  // c[n][k] is n choose k for k up to 5; it stays 0 where k exceeds n.
  long long c[kCards + 1][6] = {};
  constexpr Binomials() {
    for (int n = 0; n <= kCards; ++n) {
      c[n][0] = 1;
      // Pascal's rule; the guard reads C(n-1, k) as 0 when k equals n.
      for (int k = 1; k <= 5 && k <= n; ++k) c[n][k] = c[n - 1][k - 1] + (k <= n - 1 ? c[n - 1][k] : 0);
    }
  }
};
constexpr Binomials kChoose;

// Colex rank of count ascending cards among the count-subsets of the deck.
long long SubsetRank(const int* cards, int count) {
  long long rank = 0;
  // Cards must be ascending. For example, {0,1,2,3,4} ranks 0 and {0,1,2,3,5} ranks 1, because
  // C(5,5) is 1; ranks run from 0 to C(52, count) - 1.
  for (int i = 0; i < count; ++i) rank += kChoose.c[cards[i]][i + 1];
  return rank;
}

long long KeyOf(const test::PokerKey& key) {
  long long code = key.category;
  // Category is the leading base-15 digit and each rank follows it, so comparing codes compares
  // category first, then the ranks in order, while every rank stays below 15.
  for (int r : key.ranks) code = code * 15 + r;
  return code;
}

template <typename Visit>
void ForEveryHand(Visit visit) {
  int h[5];
  // Each ascending hand is visited exactly once, with h[0] < h[1] < ... < h[4].
  for (h[4] = 4; h[4] < kCards; ++h[4])
    for (h[3] = 3; h[3] < h[4]; ++h[3])
      for (h[2] = 2; h[2] < h[3]; ++h[2])
        for (h[1] = 1; h[1] < h[2]; ++h[1])
          for (h[0] = 0; h[0] < h[1]; ++h[0]) visit(h);
}

// The subsets of five ascending cards of one size, each ascending.
template <typename Visit>
void ForEverySubset(const int* hand, int size, Visit visit) {
  for (int mask = 0; mask < 32; ++mask) {
    // The subset stays ascending because positions are taken in order, which SubsetRank needs.
    if (__builtin_popcount(mask) != size) continue;
    int subset[5];
    int n = 0;
    for (int i = 0; i < 5; ++i) {
      if (mask & (1 << i)) subset[n++] = hand[i];
    }
    visit(subset);
  }
}

}  // namespace

CExactOdds::CExactOdds() : strength_(kAllHands) {
  // Strengths: the oracle's keys, ranked.
  std::vector<long long> keys(kAllHands);
  ForEveryHand([&](const int* h) {
    const std::int32_t ids[5] = {h[0], h[1], h[2], h[3], h[4]};
    keys[SubsetRank(h, 5)] = KeyOf(test::RankHand(ids));
  });
  std::vector<long long> distinct = keys;
  std::sort(distinct.begin(), distinct.end());
  // A strength is the index of a key among the distinct sorted keys, so equal hands share a
  // strength and a better hand has a higher one.
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  strengths_ = static_cast<int>(distinct.size());
  for (int i = 0; i < kAllHands; ++i) {
    strength_[i] = static_cast<std::uint16_t>(
        std::lower_bound(distinct.begin(), distinct.end(), keys[i]) - distinct.begin());
  }
  // The dealer qualifies from ace-king high on: A, K, 4, 3, 2 of mixed suits.
  const std::int32_t aceKing[5] = {12, 11 + 13, 2, 1, 0};
  // Card ids are suit * 13 + rank, as SuitPatterns reads them. A hand qualifies when its strength
  // is at least qualifying_.
  qualifying_ = Strength(aceKing);

  // Column x of a row, for x from 0 to strengths_, is to hold the number of hands with strength
  // below x.
  const int limits = strengths_ + 1;
  belowNone_.assign(limits, 0);
  belowOne_.assign(static_cast<std::size_t>(kCards) * limits, 0);
  belowTwo_.assign(static_cast<std::size_t>(kChoose.c[kCards][2]) * limits, 0);
  // Histograms first (at limit = strength + 1), summed up below.
  ForEveryHand([&](const int* h) {
    const int s = strength_[SubsetRank(h, 5)];
    // A hand of strength s counts at column s + 1; the prefix sum below then includes it in every
    // column above s.
    ++belowNone_[s + 1];
    ForEverySubset(h, 1, [&](const int* t) { ++belowOne_[t[0] * limits + s + 1]; });
    ForEverySubset(h, 2, [&](const int* t) { ++belowTwo_[SubsetRank(t, 2) * limits + s + 1]; });
  });
  auto accumulate = [limits](std::vector<std::int32_t>& table) {
    for (std::size_t row = 0; row < table.size(); row += limits) {
      for (int x = 1; x < limits; ++x) table[row + x] += table[row + x - 1];
    }
  };
  accumulate(belowNone_);
  accumulate(belowOne_);
  accumulate(belowTwo_);
  // Hands in strength order, so each triple's and quadruple's list fills sorted.
  std::vector<int> firstOfStrength(limits, 0);
  for (int i = 0; i < kAllHands; ++i) ++firstOfStrength[strength_[i] + 1];
  // Counting sort: firstOfStrength[x] becomes the index of the first hand of strength x, and the
  // post-increment at placement keeps the order stable.
  for (int x = 1; x < limits; ++x) firstOfStrength[x] += firstOfStrength[x - 1];
  std::vector<std::array<std::uint8_t, 5>> ordered(kAllHands);
  ForEveryHand([&](const int* h) {
    auto& slot = ordered[firstOfStrength[strength_[SubsetRank(h, 5)]]++];
    for (int i = 0; i < 5; ++i) slot[i] = static_cast<std::uint8_t>(h[i]);
  });
  // C(49,2) = 1176 hands hold a given triple, and 48 hold a given quadruple.
  const int perThree = static_cast<int>(kChoose.c[kCards - 3][2]);
  const int perFour = kCards - 4;
  sortedThree_.assign(kChoose.c[kCards][3] * perThree, 0);
  sortedFour_.assign(kChoose.c[kCards][4] * perFour, 0);
  std::vector<int> fillThree(kChoose.c[kCards][3], 0);
  std::vector<int> fillFour(kChoose.c[kCards][4], 0);
  // Hands come in strength order, so each run fills in nondecreasing strength and can be binary
  // searched.
  for (const auto& cards : ordered) {
    const int h[5] = {cards[0], cards[1], cards[2], cards[3], cards[4]};
    const std::uint16_t s = strength_[SubsetRank(h, 5)];
    ForEverySubset(h, 3, [&](const int* t) {
      const long long r = SubsetRank(t, 3);
      sortedThree_[r * perThree + fillThree[r]++] = s;
    });
    ForEverySubset(h, 4, [&](const int* t) {
      const long long r = SubsetRank(t, 4);
      sortedFour_[r * perFour + fillFour[r]++] = s;
    });
  }
  // With 1176 per run, this is 37 samples, sample k being run entry k * 32.
  const int samples = (perThree + kSampleStride - 1) / kSampleStride;
  sampleThree_.resize(fillThree.size() * samples);
  for (std::size_t r = 0; r < fillThree.size(); ++r) {
    for (int k = 0; k < samples; ++k) sampleThree_[r * samples + k] = sortedThree_[r * perThree + k * kSampleStride];
  }
  unqualifiedOne_.resize(kCards);
  // The count below qualifying_ is read once per row here, so CountBelowEach needs no extra
  // lookup.
  for (int card = 0; card < kCards; ++card) unqualifiedOne_[card] = belowOne_[card * limits + qualifying_];
  unqualifiedTwo_.resize(kChoose.c[kCards][2]);
  for (std::size_t pair = 0; pair < unqualifiedTwo_.size(); ++pair) {
    unqualifiedTwo_[pair] = belowTwo_[pair * limits + qualifying_];
  }
  unqualifiedThree_.resize(fillThree.size());
  for (std::size_t r = 0; r < fillThree.size(); ++r) {
    const auto first = sortedThree_.begin() + static_cast<long long>(r) * perThree;
    // The lower bound in a sorted run is the number of hands in it below qualifying_.
    unqualifiedThree_[r] = static_cast<std::int32_t>(std::lower_bound(first, first + perThree, qualifying_) - first);
  }
  unqualifiedFour_.resize(fillFour.size());
  for (std::size_t r = 0; r < fillFour.size(); ++r) {
    const auto first = sortedFour_.begin() + static_cast<long long>(r) * perFour;
    unqualifiedFour_[r] = static_cast<std::int32_t>(std::lower_bound(first, first + perFour, qualifying_) - first);
  }
}

int CExactOdds::Strength(const std::int32_t* ids) const {
  int h[5] = {ids[0], ids[1], ids[2], ids[3], ids[4]};
  // A sorted copy, since callers may pass cards in any order.
  std::sort(h, h + 5);
  return strength_[SubsetRank(h, 5)];
}

int CExactOdds::Category(const std::int32_t* ids) const { return test::RankHand(ids).category; }

// Counts the five-card hands that hold the ascending subset and have strength below limit, with
// limit from 0 to strengths_. A full hand counts 0 or 1, and more than five cards count 0.
long long CExactOdds::CountBelow(const int* subset, int count, int limit) const {
  const int limits = strengths_ + 1;
  switch (count) {
    case 0: return belowNone_[limit];
    case 1: return belowOne_[subset[0] * limits + limit];
    case 2: return belowTwo_[SubsetRank(subset, 2) * limits + limit];
    case 3: {
      const int n = static_cast<int>(kChoose.c[kCards - 3][2]);
      const auto first = sortedThree_.begin() + SubsetRank(subset, 3) * n;
      return std::lower_bound(first, first + n, limit) - first;
    }
    case 4: {
      const int n = kCards - 4;
      const auto first = sortedFour_.begin() + SubsetRank(subset, 4) * n;
      return std::lower_bound(first, first + n, limit) - first;
    }
    case 5: return strength_[SubsetRank(subset, 5)] < limit;
    default: return 0;
  }
}

// Only prefetches the entries the next count will read: the row cell for one or two cards, the
// ends of a triple's sample or of a quadruple's 48-entry run, or a hand's own strength.
void CExactOdds::LookAhead(const int* subset, int count, int strength) const {
  const int limits = strengths_ + 1;
  switch (count) {
    case 1: return __builtin_prefetch(&belowOne_[subset[0] * limits + strength]);
    case 2: return __builtin_prefetch(&belowTwo_[SubsetRank(subset, 2) * limits + strength]);
    case 3: {
      const int samples = (static_cast<int>(kChoose.c[kCards - 3][2]) + kSampleStride - 1) / kSampleStride;
      const std::uint16_t* sample = &sampleThree_[SubsetRank(subset, 3) * samples];
      __builtin_prefetch(sample);
      return __builtin_prefetch(sample + samples - 1);
    }
    case 4: {
      const std::uint16_t* run = &sortedFour_[SubsetRank(subset, 4) * (kCards - 4)];
      __builtin_prefetch(run);
      return __builtin_prefetch(run + kCards - 5);
    }
    case 5: return __builtin_prefetch(&strength_[SubsetRank(subset, 5)]);
    default: return;
  }
}

// Fills below[0] with hands under qualifying_, below[1] with hands under strength, and below[2]
// with hands at or under strength. strength must be below strengths_ so that strength + 1 stays a
// valid column.
void CExactOdds::CountBelowEach(const int* subset, int count, int strength, long long below[3]) const {
  if (count == 1 || count == 2) {
    // The row of a card or a pair: its two counts at the strength lie side
    // by side, and the one below qualifying is worked once.
    const int limits = strengths_ + 1;
    const long long rank = count == 1 ? subset[0] : SubsetRank(subset, 2);
    const std::int32_t* row = (count == 1 ? belowOne_.data() : belowTwo_.data()) + rank * limits;
    below[0] = count == 1 ? unqualifiedOne_[rank] : unqualifiedTwo_[rank];
    below[1] = row[strength];
    below[2] = row[strength + 1];
    return;
  }
  if (count != 3 && count != 4) {
    below[0] = CountBelow(subset, count, qualifying_);
    below[1] = CountBelow(subset, count, strength);
    below[2] = CountBelow(subset, count, strength + 1);
    return;
  }
  const long long rank = SubsetRank(subset, count);
  const int n = count == 3 ? static_cast<int>(kChoose.c[kCards - 3][2]) : kCards - 4;
  const auto first = (count == 3 ? sortedThree_.begin() : sortedFour_.begin()) + rank * n;
  const auto last = first + n;
  below[0] = count == 3 ? unqualifiedThree_[rank] : unqualifiedFour_[rank];
  auto from = first;
  auto to = last;
  if (count == 3) {
    // The triple's run is 2 KB: its sample finds the one block to search,
    // so a search reads two short stretches instead of a dozen far apart.
    const int samples = (n + kSampleStride - 1) / kSampleStride;
    const auto sample = sampleThree_.begin() + rank * samples;
    // block is the first sample not below strength. When it is 0, run[0] already is, so the count
    // is 0. Otherwise the answer lies between samples block - 1 and block; for block 37 that is
    // entries 1152 to 1176.
    const int block = static_cast<int>(std::lower_bound(sample, sample + samples, strength) - sample);
    if (block == 0) {
      to = first;
    } else {
      from = first + (block - 1) * kSampleStride;
      to = first + std::min(n, block * kSampleStride);
    }
  }
  auto at = std::lower_bound(from, to, strength);
  below[1] = at - first;
  while (at != last && *at == strength) ++at;
  below[2] = at - first;
}

// The up card must not be one of the player's cards. The count runs over the dealer hands that
// hold the up card and none of the player's five cards.
DealerCounts CExactOdds::CountDealerHands(const std::int32_t* player, int upCard) const {
  int sortedPlayer[5] = {player[0], player[1], player[2], player[3], player[4]};
  std::sort(sortedPlayer, sortedPlayer + 5);
  const int playerStrength = Strength(player);
  long long below[3] = {};  // the dealer's hands below each limit
  // Every subset first, with a look ahead at the tables each will read:
  // the reads are far apart, and the memory works on them together.
  int subsets[32][6];
  int sizes[32];
  for (int mask = 0; mask < 32; ++mask) {
    int* subset = subsets[mask];
    int n = 0;
    bool placed = false;
    for (int i = 0; i < 5; ++i) {
      if (!(mask & (1 << i))) continue;
      // The up card is merged in at its sorted place, so every subset stays ascending. The full
      // mask gives six cards, which count 0.
      if (!placed && upCard < sortedPlayer[i]) {
        subset[n++] = upCard;
        placed = true;
      }
      subset[n++] = sortedPlayer[i];
    }
    if (!placed) subset[n++] = upCard;
    sizes[mask] = n;
    LookAhead(subset, n, playerStrength);
  }
  for (int mask = 0; mask < 32; ++mask) {
    // Inclusion–exclusion: hands holding the up card, minus those that also hold one player card,
    // plus those that hold two, and so on.
    const int sign = (__builtin_popcount(mask) & 1) ? -1 : 1;
    long long each[3];
    CountBelowEach(subsets[mask], sizes[mask], playerStrength, each);
    for (int i = 0; i < 3; ++i) below[i] += sign * each[i];
  }
  // Every hand holding the up card and none of the player's other cards.
  const long long all = kChoose.c[kCards - 6][4];
  DealerCounts counts;
  counts.notQualified = below[0];
  if (playerStrength < qualifying_) {
    // Every qualifying dealer beats a hand below ace-king.
    counts.dealerWins = all - below[0];
  } else {
    // The player is at least ace-king here, so below[1] ≥ below[0], and the difference is the
    // qualifying dealers that lose.
    counts.playerWins = below[1] - below[0];
    counts.ties = below[2] - below[1];
    counts.dealerWins = all - below[2];
  }
  return counts;
}

double CallReturn(int playerCategory, const DealerCounts& counts, double ante) {
  auto net = [ante](int result) {
    const CaribbeanSettlement s = SettleCall(result, ante);
    // The return is per unit of ante for each outcome, weighted by how many dealer hands give it.
    return (s.credit - s.debit) / ante - 1.0;  // the ante was debited first
  };
  const double total = static_cast<double>(counts.Total());
  return (counts.notQualified * net(kDealerNotQualifiedResult) +
          counts.playerWins * net(playerCategory) + counts.ties * net(kTie) +
          counts.dealerWins * net(-kHighCard)) /
         total;
}

namespace {

// One hand of each suit pattern, with how many hands share it.
struct Pattern {
  std::int32_t ids[5];
  int weight;
};

std::vector<Pattern> SuitPatterns() {
  static constexpr int kPermutations[24][4] = {
      {0, 1, 2, 3}, {0, 1, 3, 2}, {0, 2, 1, 3}, {0, 2, 3, 1}, {0, 3, 1, 2}, {0, 3, 2, 1},
      {1, 0, 2, 3}, {1, 0, 3, 2}, {1, 2, 0, 3}, {1, 2, 3, 0}, {1, 3, 0, 2}, {1, 3, 2, 0},
      {2, 0, 1, 3}, {2, 0, 3, 1}, {2, 1, 0, 3}, {2, 1, 3, 0}, {2, 3, 0, 1}, {2, 3, 1, 0},
      {3, 0, 1, 2}, {3, 0, 2, 1}, {3, 1, 0, 2}, {3, 1, 2, 0}, {3, 2, 0, 1}, {3, 2, 1, 0}};
  // Each hand is mapped under all 24 suit relabelings, and the smallest colex rank names its
  // pattern; starting least at kAllHands puts it above every rank. Each weight counts the hands
  // that share a pattern.
  std::vector<int> patternOf(kAllHands, -1);
  std::vector<Pattern> patterns;
  ForEveryHand([&](const int* h) {
    long long least = kAllHands;
    int leastCards[5] = {};
    for (const auto& p : kPermutations) {
      int mapped[5];
      for (int i = 0; i < 5; ++i) mapped[i] = p[h[i] / 13] * 13 + h[i] % 13;
      std::sort(mapped, mapped + 5);
      const long long rank = SubsetRank(mapped, 5);
      if (rank < least) {
        least = rank;
        std::copy(mapped, mapped + 5, leastCards);
      }
    }
    int& index = patternOf[least];
    if (index < 0) {
      index = static_cast<int>(patterns.size());
      patterns.push_back({{leastCards[0], leastCards[1], leastCards[2], leastCards[3], leastCards[4]}, 0});
    }
    ++patterns[index].weight;
  });
  return patterns;
}

}  // namespace

std::vector<ExactReturns> ExactReturnsAt(const CExactOdds& odds, const std::vector<double>& antes,
                                         int threads) {
  const std::vector<Pattern> patterns = SuitPatterns();
  const int n = static_cast<int>(antes.size());
  std::vector<std::vector<ExactReturns>> sums(threads, std::vector<ExactReturns>(n));
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      // Thread t takes patterns t, t + threads, and so on, and adds into its own sums, so no two
      // threads write the same total.
      for (std::size_t p = t; p < patterns.size(); p += threads) {
        const Pattern& pattern = patterns[p];
        const int category = odds.Category(pattern.ids);
        for (int up = 0; up < kCards; ++up) {
          if (std::find(pattern.ids, pattern.ids + 5, up) != pattern.ids + 5) continue;
          const DealerCounts counts = odds.CountDealerHands(pattern.ids, up);
          for (int a = 0; a < n; ++a) {
            const double call = CallReturn(category, counts, antes[a]);
            sums[t][a].call += pattern.weight * call;
            // best takes the better of calling and surrendering for each hand and up card.
            sums[t][a].best += pattern.weight * std::max(call, kSurrenderReturn);
          }
        }
      }
    });
  }
  for (auto& worker : workers) worker.join();
  std::vector<ExactReturns> returns(n);
  // Each weighted pattern meets 47 up cards, so the weights times 47 add up to every hand times
  // every up card.
  const double deals = static_cast<double>(kAllHands) * (kCards - 5);
  for (int a = 0; a < n; ++a) {
    for (int t = 0; t < threads; ++t) {
      returns[a].call += sums[t][a].call;
      returns[a].best += sums[t][a].best;
    }
    returns[a].call /= deals;
    returns[a].best /= deals;
  }
  return returns;
}

}  // namespace gz::sim
