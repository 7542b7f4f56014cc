#pragma once
// The token reader under the object mapping: a pull interface over the
// codec's parser. The parser is fed the input a window at a time and keeps
// its state between windows, so the reader holds the tokens of one window,
// never of a whole value. No count or length from the input is trusted: a
// value that claims more than remains ends in an error token where the bytes
// run out, and nothing is sized from the claim (see CheckCount).
//
// Working memory, whatever the input's size: at most window_bytes + 1
// tokens (every token takes at least one byte; a longer string or binary
// payload gets a window of its own, holding just that token), the parser's
// nesting stack of at most max_depth levels, and the mapping's scratch
// numbers (two per field of each record being read, nested at most
// max_depth deep). About 50 KiB plus the nesting, beside the decoded result.
//
// The codec reports an integer's value and whether it came in a signed
// form (negative fixnum, int 8 to 64) or an unsigned one (positive fixnum,
// uint 8 to 64), but not its width, so the reader follows the parser
// through the bytes and takes each integer's width from its header byte.
// The form decides, not the value: the fixnums and the 8-, 16- and 32-bit
// forms are 32-bit integers, the 64-bit forms are 64-bit integers whatever
// they hold (a writer sends a 64-bit field in its full form), so a 64-bit
// form reads untyped as an int64 and does not go into a 32-bit or narrower
// field, nor serve as a key.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class MsgPackTokenKind : uint8_t {
  Nil,
  Bool,
  UnsignedInteger,  // positive fixnum, uint 8 to 64: value in `u`
  SignedInteger,    // negative fixnum, int 8 to 64: value in `i`
  Float32,
  Float64,
  String,  // bytes in `data`, `size`
  Binary,
  Extension,
  ArrayHeader,  // element count in `size`
  MapHeader,    // pair count in `size`
  Error,        // the input cannot be read past here; `data` is the reason
};

struct MsgPackToken {
  MsgPackTokenKind kind = MsgPackTokenKind::Nil;
  uint8_t width = 0;  // an integer's form: 8, 16, 32 or 64 bits; 0 for a fixnum
  uint32_t size = 0;
  const char* data = nullptr;
  union {
    uint64_t u;
    int64_t i;
    double f64;
    float f32;
    bool b;
  };

  MsgPackToken() : u(0) {}

  bool IsNil() const { return kind == MsgPackTokenKind::Nil; }
  bool IsInteger() const {
    return kind == MsgPackTokenKind::UnsignedInteger || kind == MsgPackTokenKind::SignedInteger;
  }
  // Positive/negative fixnum or int 8/16/32.
  bool IsSigned32() const {
    return (kind == MsgPackTokenKind::UnsignedInteger && width == 0) ||
           (kind == MsgPackTokenKind::SignedInteger && width <= 32);
  }
  // Positive fixnum or uint 8/16/32.
  bool IsUnsigned32() const { return kind == MsgPackTokenKind::UnsignedInteger && width <= 32; }
  // Any 8-, 16- or 32-bit form or fixnum, signed or not.
  bool IsInteger32() const { return IsInteger() && width <= 32; }
  // The integer as 64 bits (a uint 64 above the signed range wraps): `u`
  // and `i` hold the same bits.
  int64_t AsInt64() const { return i; }
  // The low 32 bits of the integer, as a signed value.
  int32_t AsInt32() const { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(AsInt64()))); }
  std::string_view Text() const { return {data, size}; }
  // The codec's name of the token's form, used in error messages.
  std::string FormatName() const;
};

class MsgPackReader {
 public:
  MsgPackReader();
  ~MsgPackReader();
  MsgPackReader(MsgPackReader&&) noexcept;
  MsgPackReader& operator=(MsgPackReader&&) noexcept;
  explicit MsgPackReader(std::span<const uint8_t> input) : MsgPackReader() { Reset(input); }
  MsgPackReader(const char* data, size_t size) : MsgPackReader() { Reset(data, size); }
  // The reader points into its input: a temporary would be gone at once.
  explicit MsgPackReader(std::vector<uint8_t>&&) = delete;

  // Starts over on new bytes, keeping the storage of earlier reads. The bytes
  // must outlive the reads: string tokens point into them.
  void Reset(std::span<const uint8_t> input) {
    Reset(reinterpret_cast<const char*>(input.data()), input.size());
  }
  void Reset(const char* data, size_t size);

  // The next token without taking it; nullptr at the end of the data. The
  // pointer is good until the next Read or Peek.
  const MsgPackToken* Peek() {
    if (next_ == token_count_) return PeekBeyond();
    return &tokens_[next_];
  }

  // Takes the next token. The end of the data, and any place where the
  // input cannot be read (a bad byte, a value cut short, nesting deeper than
  // any record), is a format error.
  // Returns a copy: a later read may move on to the next window and drop
  // the tokens of this one.
  MsgPackToken Read() { return Take(); }

  // Takes the next token, as Read; the reference is good until the next
  // Read, Take or Peek.
  const MsgPackToken& Take() {
    if (next_ == token_count_) TakeBeyond();
    return tokens_[next_++];
  }

  // Reads one token that must be an integer, as a 32-bit key or hash: the
  // 32-bit forms keep their 32 bits, so a hash written signed or unsigned
  // reads back equal.
  int32_t ReadInt32Key() {
    const MsgPackToken& t = Take();
    if (t.IsInteger32()) return t.AsInt32();
    ThrowNotKey(t);
  }

  bool AtEnd() { return Peek() == nullptr; }

  // Before anything is sized from a count just read: fails unless the value
  // being read holds at least n more tokens. The window answers most
  // counts; a larger one is checked by parsing ahead without keeping the
  // tokens, which costs no more in all than a second parse of the value, as
  // the counts of a complete value add up to its token count.
  void CheckCount(uint32_t n) {
    if (n > token_count_ - next_) CheckCountAhead(n);
  }

  // Scratch numbers for the mapping (column maps, matched-field marks),
  // kept between reads so that warm reads allocate nothing. A user takes a
  // frame of n slots at the current top and gives it back in reverse order.
  size_t PushScratch(size_t n, uint32_t fill) {
    size_t base = scratch_.size();
    scratch_.resize(base + n, fill);
    return base;
  }
  void PopScratch(size_t base) { scratch_.resize(base); }
  uint32_t& Scratch(size_t index) { return scratch_[index]; }

  // Values nest no deeper than this; a deeper input is malformed.
  static constexpr uint32_t max_depth = 128;
  // The bytes the parser is given at a time.
  static constexpr size_t window_bytes = 2048;

 private:
  class Parser;

  // Past the window's tokens: the next window, the error token where the
  // input broke off, or the end.
  const MsgPackToken* PeekBeyond();
  // The same for Take: fills the window, or throws at an error or the end.
  void TakeBeyond();
  void Fill();
  void CheckCountAhead(uint32_t n);
  [[noreturn]] static void ThrowNotKey(const MsgPackToken& t);

  std::unique_ptr<Parser> parser_;  // mid-value between windows
  std::unique_ptr<Parser> ahead_;   // a copy that looks ahead for CheckCount
  const char* data_ = nullptr;
  size_t size_ = 0;
  size_t offset_ = 0;     // what the parser has taken
  bool in_value_ = false;  // the parser is inside a top-level value
  // The first token_count_ are the current window's, followed by the error
  // token when failed_.
  std::vector<MsgPackToken> tokens_;
  size_t token_count_ = 0;
  bool failed_ = false;  // nothing is read past the window's tokens
  size_t next_ = 0;
  std::vector<uint32_t> scratch_;
};
