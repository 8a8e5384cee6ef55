// Texts, packet lists and their text form, and the pointer list.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "framework/link/KeyValueList.h"
#include "framework/link/PtrList.h"
#include "framework/link/Text.h"
#include "framework/link/WholeNumbers.h"

namespace {

// Encode returns a heap text that is released with free. A null result shows as "<null>", so it
// cannot be mistaken for an empty encoding.
std::string EncodeOf(const CKeyValueList& list) {
  char* text = list.Encode();
  std::string s = text ? text : "<null>";
  std::free(text);
  return s;
}

struct Pair {
  std::string key;
  std::string value;
};

std::vector<Pair> PairsOf(const CKeyValueList& list) {
  std::vector<Pair> pairs;
  for (CKeyValue* n = list.head; n; n = n->Next()) pairs.push_back({n->key, n->value});
  return pairs;
}

// Decode answers the number of pairs it added, so the check holds whenever the list starts empty.
std::vector<Pair> Decoded(const char* text) {
  CKeyValueList list;
  int n = list.Decode(text);
  std::vector<Pair> pairs = PairsOf(list);
  EXPECT_EQ(n, static_cast<int>(pairs.size()));
  return pairs;
}

std::string DecodedValue(const char* text) {
  CKeyValueList list;
  list.Decode(text);
  return list.head && list.head->value ? list.head->value : "<none>";
}

}  // namespace

// Both bytes are compared with bit 0x20 cleared, so '@' (0x40) equals '`' (0x60) and 0x01 equals
// '!' (0x21). The answer is the difference of the unfolded bytes at the first folded mismatch:
// "abc" against "ab" gives 'c' - 0. A null on either side answers -1.
TEST(StrICmp, FoldsBit20ButAnswersRawDifference) {
  EXPECT_EQ(StrICmp("COMMAND", "command"), 0);
  EXPECT_EQ(StrICmp("@", "`"), 0);
  EXPECT_EQ(StrICmp("[\\]^_", "{|}~\x7f"), 0);
  EXPECT_EQ(StrICmp("\x01", "!"), 0);
  EXPECT_EQ(StrICmp("a", "b"), -1);
  EXPECT_EQ(StrICmp("b", "a"), 1);
  EXPECT_EQ(StrICmp("abc", "ab"), 'c');
  EXPECT_EQ(StrICmp("ab", "abc"), -'c');
  // Stops at b/C (folded 0x62 vs 0x63) and answers 'b' - 'C', not 'b' - 'c'.
  EXPECT_EQ(StrICmp("Ab", "aC"), 'b' - 'C');
  EXPECT_EQ(StrICmp("", ""), 0);
  // A trailing blank folds onto the other text's zero byte: never read past it.
  EXPECT_EQ(StrICmp("ab ", "ab"), ' ');
  EXPECT_EQ(StrICmp("ab", "ab "), -' ');
  EXPECT_EQ(StrICmp(nullptr, "x"), -1);
  EXPECT_EQ(StrICmp("x", nullptr), -1);
}

// StrDup returns a heap copy that is released with free, and null gives null. StrLen of null is 0.
TEST(StrDup, CopiesAndKeepsNull) {
  char* copy = StrDup("abc");
  ASSERT_NE(copy, nullptr);
  EXPECT_STREQ(copy, "abc");
  std::free(copy);
  EXPECT_EQ(StrDup(nullptr), nullptr);
  EXPECT_EQ(StrLen(nullptr), 0u);
  EXPECT_EQ(StrLen("four"), 4u);
}

// Pairs are joined as key=value with '&' between them. A space becomes '+'. '&', '=', '%', '+',
// newline and bytes above 0x7F become %XX in upper-case hex. Characters such as / ? : # ; " ~ pass
// unchanged.
TEST(PacketEncode, WorkedExamples) {
  CKeyValueList list;
  EXPECT_EQ(EncodeOf(list), "");
  list.Add("command", "CLIENTINIT");
  EXPECT_EQ(EncodeOf(list), "command=CLIENTINIT");
  list.Add("v", "a b&c=d%");
  EXPECT_EQ(EncodeOf(list), "command=CLIENTINIT&v=a+b%26c%3Dd%25");

  CKeyValueList bytes;
  bytes.Add("k", "x\ny\xE9+");
  EXPECT_EQ(EncodeOf(bytes), "k=x%0Ay%E9%2B");

  CKeyValueList plain;
  plain.Add("URL", "/?:#;\"Az~");
  EXPECT_EQ(EncodeOf(plain), "URL=/?:#;\"Az~");

  // A null value encodes like an empty one, and an '=' inside a key is escaped so that decoding
  // does not split there.
  CKeyValueList nullValue;
  nullValue.Add("k", nullptr);
  nullValue.Add("m=1", "");
  EXPECT_EQ(EncodeOf(nullValue), "k=&m%3D1=");
}

// Every byte from 1 to 255, in both key and value, survives Encode followed by Decode.
TEST(PacketEncode, EveryByteRoundTrips) {
  std::string all;
  for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
  CKeyValueList list;
  list.Add(all.c_str(), all.c_str());
  char* text = list.Encode();
  ASSERT_NE(text, nullptr);
  CKeyValueList back;
  EXPECT_EQ(back.Decode(text), 1);
  std::free(text);
  EXPECT_EQ(std::string(back.head->key), all);
  EXPECT_EQ(std::string(back.head->value), all);
}

TEST(PacketDecode, PiecesAndSplitting) {
  // Each '&' ends a pair, so "&&" yields an empty pair and a leading '&' adds one. A trailing '&'
  // adds nothing, and empty text adds no pairs.
  auto p = Decoded("x=1&&y=2");
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[0].key, "x");
  EXPECT_EQ(p[0].value, "1");
  EXPECT_EQ(p[1].key, "");
  EXPECT_EQ(p[1].value, "");
  EXPECT_EQ(p[2].key, "y");
  EXPECT_EQ(p[2].value, "2");

  EXPECT_EQ(Decoded("x=1&").size(), 1u);
  EXPECT_EQ(Decoded("").size(), 0u);
  EXPECT_EQ(Decoded("&x=1").size(), 2u);

  // A piece without '=' becomes a key with an empty value. Only the first '=' splits, so later
  // ones stay in the value.
  p = Decoded("flag");
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].key, "flag");
  EXPECT_EQ(p[0].value, "");

  p = Decoded("k=a=b");
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].key, "k");
  EXPECT_EQ(p[0].value, "a=b");

  EXPECT_EQ(DecodedValue("v=a+b%26c%3Dd%25"), "a b&c=d%");
}

TEST(PacketDecode, HexDigitsAreNotChecked) {
  // The lower-case 'b' folds to 'B', so both escapes give 0x2B '+'.
  EXPECT_EQ(DecodedValue("k=%2b%2B"), "++");
  // 'G': 0x47 - 55 = 16, so 16 * 16 + 1 = 257 -> 0x01.
  EXPECT_EQ(DecodedValue("k=%G1"), "\x01");
  // 'z': (0x7A & ~0x20) - 55 = 35, 35 * 16 + 35 = 595 -> 83 'S'.
  EXPECT_EQ(DecodedValue("k=%zz"), "S");
  // 0xE9 is below 'A' as a signed byte: -23 - 48 = -71; -71 * 16 + 1 = -1135 -> 0x91.
  EXPECT_EQ(DecodedValue("k=%\xE9" "1"), "\x91");
}

// A '%' with fewer than two characters after it is dropped together with its single digit rather
// than reading past the end, both in values and in keys.
TEST(PacketDecode, TruncatedEscapeStaysInsideTheText) {
  EXPECT_EQ(DecodedValue("k=ab%"), "ab");
  EXPECT_EQ(DecodedValue("k=ab%4"), "ab");
  auto p = Decoded("k%4=v&x%=1");
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].key, "k");
  EXPECT_EQ(p[0].value, "v");
  EXPECT_EQ(p[1].key, "x");
}

// With a length, Decode reads only that many bytes, so 3 bytes give just "a=1". It appends to the
// existing nodes, giving old, a, a and b.
TEST(PacketDecode, BoundedByLengthAndAppendsToWhatIsThere) {
  CKeyValueList list;
  list.Add("old", "1");
  const char unterminated[] = {'a', '=', '1', '&', 'b', '=', '2'};
  EXPECT_EQ(list.Decode(unterminated, 3), 1);
  EXPECT_EQ(list.Decode(unterminated, sizeof unterminated), 2);
  auto p = PairsOf(list);
  ASSERT_EQ(p.size(), 4u);
  EXPECT_EQ(p[0].key, "old");
  EXPECT_EQ(p[3].key, "b");
  EXPECT_EQ(p[3].value, "2");
}

// Duplicate keys are all kept in order, and GetValue returns the first one that matches without
// regard to case. Find searches from the given node, including that node itself. ValueIs compares
// the whole value without regard to case.
TEST(PacketLookup, DuplicatesKeptFirstWinsCaseIgnored) {
  CKeyValueList list;
  list.Add("command", "A");
  CKeyValue* second = list.Add("COMMAND", "B");
  list.Add("x", "");
  EXPECT_STREQ(list.GetValue("Command"), "A");
  EXPECT_EQ(list.Find("command", second), second);
  EXPECT_EQ(list.Find("command", second->Next()), nullptr);
  EXPECT_EQ(list.GetValue("missing"), nullptr);
  EXPECT_EQ(list.head->ValueIs("a"), 1);
  EXPECT_EQ(list.head->ValueIs("ab"), 0);
  list.head->SetValue("changed");
  EXPECT_STREQ(list.head->value, "changed");
  list.Clear();
  EXPECT_EQ(list.head, nullptr);
  EXPECT_EQ(list.tail, nullptr);
  EXPECT_EQ(EncodeOf(list), "");
}

// Short texts live inside the node and long ones on the heap: every length
// around the edge, and a value set again and again, keeps its text and frees
// only what it owns (the sanitizer build checks the frees).
TEST(PacketLookup, TextsOfEveryLengthKeepTheirValueWhenSetAgain) {
  // Keys take lengths 0, 7, ... 56 and values 0 to 69. Each value is then set to lengths
  // (valueLength * 3 + again * 11) % 70, which moves it back and forth between short and long.
  CKeyValueList list;
  for (int keyLength = 0; keyLength < 60; keyLength += 7) {
    for (int valueLength = 0; valueLength < 70; ++valueLength) {
      const std::string key(static_cast<std::size_t>(keyLength), 'k');
      const std::string value(static_cast<std::size_t>(valueLength), 'v');
      CKeyValue* node = list.Add(key.c_str(), value.c_str());
      ASSERT_NE(node, nullptr);
      EXPECT_EQ(std::string(node->key), key);
      EXPECT_EQ(std::string(node->value), value);
      for (int again = 0; again < 4; ++again) {
        const std::string next(static_cast<std::size_t>((valueLength * 3 + again * 11) % 70), 'n');
        node->SetValue(next.c_str());
        EXPECT_EQ(std::string(node->value), next);
        EXPECT_EQ(std::string(node->key), key);
      }
      // SetValue(nullptr) stores a null value rather than an empty text.
      node->SetValue(nullptr);
      EXPECT_EQ(node->value, nullptr);
    }
  }
  list.Clear();
}

// The edges of an int, and the numbers glibc's scanf would have wrapped
// into small valid ones (2^32 + 1 read as 1).
TEST(WholeNumbers, AnIntIsReadAndWhatLiesBeyondItIsRefused) {
  struct Case {
    const char* text;
    int base;
    int ok;
    std::int32_t value;
    int used;
  };
  // Each case gives the text, the base (0 picks it from the prefix: "0x" means hex and a leading 0
  // means octal), whether reading succeeds, the value, and how many characters are used. Blanks
  // and a sign are accepted, and reading stops at the first non-digit, so "  +7x" uses 4 and
  // "0x1f" in base 10 reads just "0". On failure the value and the pointer stay untouched.
  const Case cases[] = {
      {"2147483647", 10, 1, 2147483647, 10},   {"-2147483648,", 10, 1, INT32_MIN, 11},
      {"2147483648", 10, 0, 0, 0},             {"-2147483649", 10, 0, 0, 0},
      {"4294967297", 0, 0, 0, 0},              {"99999999999999999999999", 0, 0, 0, 0},
      {"  +7x", 10, 1, 7, 4},                  {"0x1f,", 0, 1, 31, 4},
      {"0x1f", 10, 1, 0, 1},                   {"010", 0, 1, 8, 3},
      {"010", 10, 1, 10, 3},                   {"", 0, 0, 0, 0},
      {"-", 0, 0, 0, 0},                       {",5", 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const char* at = c.text;
    std::int32_t value = -99;
    EXPECT_EQ(ReadWholeNumber(&at, c.base, &value), c.ok) << c.text;
    EXPECT_EQ(value, c.ok ? c.value : -99) << c.text;
    EXPECT_EQ(at - c.text, c.used) << c.text;
  }
}

// The long overload checks against the range of long rather than int, and leaves the pointer at
// the blank that follows.
TEST(WholeNumbers, ALongTakesItsOwnRange) {
  const char* at = "-9223372036854775808 ";
  long value = 0;
  ASSERT_EQ(ReadWholeNumber(&at, 10, &value), 1);
  EXPECT_EQ(value, LONG_MIN);
  EXPECT_STREQ(at, " ");
  for (const char* bad : {"9223372036854775808", "-9223372036854775809", "x"}) {
    const char* p = bad;
    EXPECT_EQ(ReadWholeNumber(&p, 10, &value), 0) << bad;
    EXPECT_EQ(p, bad) << bad;
  }
}

// Exactly the given count of numbers is read, separated by commas. A blank after a comma is
// skipped as the number's leading blank, but a blank before a comma fails. Too few numbers,
// another separator, an empty slot or a number out of range answers 0 and leaves the pointer where
// it was. After the third number the rest, ",4", is left.
TEST(WholeNumbers, AListTakesCommasBetweenAndLeavesWhatFollows) {
  std::int32_t v[3] = {};
  const char* at = "1, -2,3,4";
  ASSERT_EQ(ReadWholeNumberList(&at, 10, v, 3), 1);
  EXPECT_EQ(v[0], 1);
  EXPECT_EQ(v[1], -2);
  EXPECT_EQ(v[2], 3);
  EXPECT_STREQ(at, ",4");
  for (const char* bad : {"1,2", "1;2;3", "1,,3", "1,2,4294967296", "1 ,2,3"}) {
    const char* p = bad;
    EXPECT_EQ(ReadWholeNumberList(&p, 0, v, 3), 0) << bad;
    EXPECT_EQ(p, bad) << bad;
  }
}

// On an empty list, First and Next answer 0 and Current is null. Only the first Append puts the
// cursor on its node, and later ones leave it there.
TEST(PtrList, AppendSetsCursorOnlyOnFirstNode) {
  int a = 1, b = 2;
  CPtrList list;
  EXPECT_EQ(list.First(), 0);
  EXPECT_EQ(list.Next(), 0);
  EXPECT_EQ(list.Current(), nullptr);
  EXPECT_EQ(list.Append(&a), 1);
  EXPECT_EQ(list.Current(), &a);
  EXPECT_EQ(list.Append(&b), 1);
  EXPECT_EQ(list.Current(), &a);
  EXPECT_EQ(list.tail->prev, list.head);
  EXPECT_EQ(list.Next(), 1);
  EXPECT_EQ(list.Current(), &b);
  EXPECT_EQ(list.Next(), 0);
  EXPECT_EQ(list.HasCurrent(), 0);
}

// RemoveCurrent relinks its neighbours, moves the cursor to the following node and answers 1 when
// one follows.
TEST(PtrList, RemoveRelinksAndMovesCursor) {
  int a = 1, b = 2, c = 3;
  CPtrList list;
  list.Append(&a);
  list.Append(&b);
  list.Append(&c);
  list.First();
  list.Next();
  EXPECT_EQ(list.RemoveCurrent(), 1);
  EXPECT_EQ(list.Current(), &c);
  EXPECT_EQ(list.head->next, list.tail);
  EXPECT_EQ(list.tail->prev, list.head);

  // Remove answers whether the pointer was found. A miss leaves no current node, as does removing
  // the tail.
  EXPECT_EQ(list.Remove(&b), 0);
  EXPECT_EQ(list.HasCurrent(), 0);
  EXPECT_EQ(list.Remove(&c), 1);  // the tail: cursor runs off, a remains
  EXPECT_EQ(list.HasCurrent(), 0);
  EXPECT_EQ(list.tail, list.head);
  EXPECT_EQ(list.head->next, nullptr);

  list.First();
  // Removing the only node answers 0 and leaves the head, the tail and the cursor all null, and
  // removing again answers 0.
  EXPECT_EQ(list.RemoveCurrent(), 0);  // the only node
  EXPECT_EQ(list.head, nullptr);
  EXPECT_EQ(list.tail, nullptr);
  EXPECT_EQ(list.cursor, nullptr);
  EXPECT_EQ(list.RemoveCurrent(), 0);
}

// Removing the head clears the new head's prev link and moves the cursor onto it.
TEST(PtrList, RemoveHeadRelinks) {
  int a = 1, b = 2;
  CPtrList list;
  list.Append(&a);
  list.Append(&b);
  list.First();
  EXPECT_EQ(list.RemoveCurrent(), 1);
  EXPECT_EQ(list.head->data, &b);
  EXPECT_EQ(list.head->prev, nullptr);
  EXPECT_EQ(list.Current(), &b);
}

// DeleteAll releases each data block with free, so it may only hold heap blocks. RemoveAll unlinks
// the nodes and leaves the data alone.
TEST(PtrList, DeleteAllFreesDataRemoveAllKeepsIt) {
  CPtrList owned;
  owned.Append(std::malloc(8));
  owned.Append(std::malloc(8));
  owned.DeleteAll();  // the leak checker sees any block left
  EXPECT_EQ(owned.head, nullptr);

  int a = 1;
  CPtrList borrowed;
  borrowed.Append(&a);
  borrowed.RemoveAll();
  EXPECT_EQ(borrowed.head, nullptr);
  EXPECT_EQ(a, 1);
}
