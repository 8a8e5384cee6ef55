/*
 * Holds a packet as a singly linked list of key/value nodes and converts it to and from the
 * escaped "k=v&k=v" text. Each node copies its texts into a 48-byte room inside itself while they
 * fit, and onto the heap otherwise. It frees only the heap copies. Encode sizes one buffer for the
 * worst case before escaping. Decode cuts a private copy at '&' and at the first '=', and
 * unescapes each piece in place before Add copies it.
 */
#include "framework/link/KeyValueList.h"

#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>

#include "framework/link/Text.h"

// The key is kept before the value, so the key gets the first claim on the room.
CKeyValue::CKeyValue(const char* k, const char* v) : next(nullptr) {
  key = Keep(k);
  value = Keep(v);
}

CKeyValue::~CKeyValue() {
  Release(key);
  Release(value);
}

// The room fills front to back and is never rewound. For example, a 10-character key takes 11
// bytes. A 40-character value then needs 41 more, and 11 + 41 = 52 > 48, so it goes to StrDup on
// the heap.
char* CKeyValue::Keep(const char* text) {
  if (!text) return nullptr;
  const std::size_t size = std::strlen(text) + 1;
  if (size > static_cast<std::size_t>(kRoomSize - roomUsed)) return StrDup(text);
  char* kept = room + roomUsed;
  std::memcpy(kept, text, size);
  roomUsed += static_cast<int>(size);
  return kept;
}

// std::less gives a total order even for pointers outside room, so the range test is defined for
// heap copies too. Only pointers outside room..room+kRoomSize reach free.
void CKeyValue::Release(char* text) {
  const std::less<const char*> before;
  if (before(text, room) || !before(text, room + kRoomSize)) std::free(text);
}

// The room a replaced value held is not reused: a value is set once, when
// its tag is built.
void CKeyValue::SetValue(const char* text) {
  Release(value);
  value = Keep(text);
}

int CKeyValue::ValueIs(const char* text) const { return StrICmp(value, text) == 0 ? 1 : 0; }

CKeyValueList::~CKeyValueList() { Clear(); }

CKeyValue* CKeyValueList::Add(const char* key, const char* value) {
  CKeyValue* node = new (std::nothrow) CKeyValue(key, value);
  if (node) Append(node);
  return node;
}

// Clearing next stops a node that is linked again from bringing its old successors into this list.
void CKeyValueList::Append(CKeyValue* node) {
  node->next = nullptr;
  if (tail) {
    tail->next = node;
  } else {
    head = node;
  }
  tail = node;
}

CKeyValue* CKeyValueList::Find(const char* key, CKeyValue* start) const {
  // A found node passed as start is found again, so a caller walking duplicate keys passes
  // n->next.
  for (CKeyValue* n = start ? start : head; n; n = n->next) {
    if (StrICmp(n->key, key) == 0) return n;
  }
  return nullptr;
}

const char* CKeyValueList::GetValue(const char* key) const {
  CKeyValue* n = Find(key, nullptr);
  return n ? n->value : nullptr;
}

void CKeyValueList::Clear() {
  CKeyValue* n = head;
  while (n) {
    CKeyValue* following = n->next;
    delete n;
    n = following;
  }
  head = tail = nullptr;
}

namespace {

// Space is absent because UrlEncode turns it into '+' before this test.
bool MustEscape(unsigned char c) {
  return c < 0x20 || c >= 0x80 || c == '%' || c == '&' || c == '+' || c == '=';
}

char* UrlEncode(const char* text, char* out) {
  static const char kHex[] = "0123456789ABCDEF";
  if (!text) return out;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
    if (*p == ' ') {
      *out++ = '+';
    } else if (MustEscape(*p)) {
      *out++ = '%';
      *out++ = kHex[*p >> 4];
      *out++ = kHex[*p & 0x0F];
    } else {
      *out++ = static_cast<char>(*p);
    }
  }
  return out;
}

// Digits map through c - '0'. Letters have their lower-case bit cleared, so 'a' and 'A' both give
// 65 - 55 = 10.
int HexValue(signed char c) {
  if (c < 'A') return c - '0';
  return (c & ~0x20) - 55;
}

// Unescapes text in place. A '%' without two characters after it ends the text.
void UrlDecodeInPlace(char* text) {
  char* out = text;
  for (char* p = text; *p; ++p) {
    if (*p == '+') {
      *out++ = ' ';
    } else if (*p == '%') {
      // Stops before reading past the terminator when an escape is cut short.
      if (!p[1] || !p[2]) break;
      *out++ = static_cast<char>((HexValue(p[1]) * 16 + HexValue(p[2])) & 0xFF);
      p += 2;
    } else {
      *out++ = *p;
    }
  }
  *out = '\0';
}

}  // namespace

char* CKeyValueList::Encode() const {
  std::size_t sum = 0;
  // Each pair adds '=' and '&' (+2). Tripling this covers every byte escaped as %XX, and one more
  // byte holds the terminator. For example, "a"="b c" gives sum 6 and 19 bytes, and the output is
  // "a=b+c".
  for (CKeyValue* n = head; n; n = n->next) sum += StrLen(n->key) + StrLen(n->value) + 2;
  char* text = static_cast<char*>(std::malloc(3 * sum + 1));
  if (!text) return nullptr;
  char* out = text;
  for (CKeyValue* n = head; n; n = n->next) {
    if (n != head) *out++ = '&';
    out = UrlEncode(n->key, out);
    *out++ = '=';
    out = UrlEncode(n->value, out);
  }
  *out = '\0';
  return text;
}

int CKeyValueList::Decode(const char* text) { return text ? Decode(text, std::strlen(text)) : 0; }

int CKeyValueList::Decode(const char* text, std::size_t length) {
  if (!text) return 0;
  // strnlen stops at a zero byte inside length, so the copy holds exactly the text.
  length = strnlen(text, length);
  if (length == 0) return 0;
  // Most packets are short: they are cut up on the stack.
  char shortCopy[1024];
  // Text of up to 1023 bytes plus its terminator fits in shortCopy. Longer text is copied to the
  // heap and freed at the end.
  char* copy = length < sizeof shortCopy ? shortCopy : static_cast<char*>(std::malloc(length + 1));
  if (!copy) return 0;
  std::memcpy(copy, text, length);
  copy[length] = '\0';

  int pairs = 0;
  char* piece = copy;
  char* const end = copy + length;
  while (piece < end) {
    // memchr is bounded by end. The '&' it finds becomes '\0', so strchr and the decoder see a
    // single piece.
    char* amp = static_cast<char*>(std::memchr(piece, '&', static_cast<std::size_t>(end - piece)));
    if (amp) *amp = '\0';
    char* value = std::strchr(piece, '=');
    if (value) {
      *value++ = '\0';
    } else {
      // With no '=', value points at the piece's terminator, which is an empty text.
      value = piece + std::strlen(piece);
    }
    UrlDecodeInPlace(piece);
    UrlDecodeInPlace(value);
    if (!Add(piece, value)) break;
    ++pairs;
    // A trailing '&' sets piece to end, so the loop ends without adding an empty pair.
    if (!amp) break;
    piece = amp + 1;
  }
  if (copy != shortCopy) std::free(copy);
  return pairs;
}
