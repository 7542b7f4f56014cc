#include "foundation/msgpack/MsgPackReader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>

#include <msgpack.hpp>

#include "foundation/msgpack/MsgPackErrors.h"

namespace {

constexpr const char* kTruncated = "";
constexpr const char* kBadByte = "unexpected byte";
constexpr const char* kTooDeep = "nesting too deep";

// What a token's first byte says about its form: the length of its header
// (all of the token for the fixed-size forms) and an integer's width.
struct HeaderForm {
  uint8_t length = 1;
  uint8_t width = 0;
};

constexpr std::array<HeaderForm, 256> MakeHeaderForms() {
  std::array<HeaderForm, 256> f{};  // fixnums, nil, bool, fixstr, fixarray, fixmap, fixext
  f[0xc4] = {2, 0};  // bin 8
  f[0xc5] = {3, 0};  // bin 16
  f[0xc6] = {5, 0};  // bin 32
  f[0xc7] = {2, 0};  // ext 8 (the codec counts the type byte in `size`)
  f[0xc8] = {3, 0};  // ext 16
  f[0xc9] = {5, 0};  // ext 32
  f[0xca] = {5, 0};  // float 32
  f[0xcb] = {9, 0};  // float 64
  f[0xcc] = {2, 8};
  f[0xcd] = {3, 16};
  f[0xce] = {5, 32};
  f[0xcf] = {9, 64};
  f[0xd0] = {2, 8};
  f[0xd1] = {3, 16};
  f[0xd2] = {5, 32};
  f[0xd3] = {9, 64};
  f[0xd9] = {2, 0};  // str 8
  f[0xda] = {3, 0};  // str 16
  f[0xdb] = {5, 0};  // str 32
  f[0xdc] = {3, 0};  // array 16
  f[0xdd] = {5, 0};  // array 32
  f[0xde] = {3, 0};  // map 16
  f[0xdf] = {5, 0};  // map 32
  return f;
}

constexpr std::array<HeaderForm, 256> kHeaderForms = MakeHeaderForms();

// Big-endian length fields of a payload's header.
uint64_t LoadLength(const char* p, int bytes) {
  uint64_t v = 0;
  for (int i = 0; i < bytes; ++i) v = v << 8 | static_cast<uint8_t>(p[i]);
  return v;
}

// Collects the tokens the codec's parser reports into the reader's buffer.
//
// The codec hands over an integer's value but not its form, so the
// collector follows the parser through the bytes: every token starts with
// its header byte, whose form gives an integer's width and the header's
// length, and the tokens carry the lengths of the payloads (and where they
// begin). The parser has read each token's bytes before it reports it; the
// bound only keeps a slip here from reading past them. The cursor and the
// nesting depth carry over from window to window with the parser.
class TokenCollector {
 public:
  const char* failure = kTruncated;

  // Where the tokens of the next window go.
  void Start(std::vector<MsgPackToken>& out, const char* data, size_t size) {
    out_ = &out;
    buffer_ = out.data();
    room_ = out.size();
    data_ = data;
    size_ = size;
    count_ = 0;
  }
  // Counts up to `limit` tokens and keeps none of them (looking ahead).
  void StartCounting(const char* data, size_t size, size_t limit) {
    Start(none_, data, size);
    limit_ = limit;
    counting_ = true;
  }
  size_t count() const { return count_; }
  size_t cursor() const { return pos_; }

  [[gnu::always_inline]] bool visit_nil() {
    Next(MsgPackTokenKind::Nil);
    pos_ += 1;
    return More();
  }
  [[gnu::always_inline]] bool visit_boolean(bool v) {
    Next(MsgPackTokenKind::Bool).b = v;
    pos_ += 1;
    return More();
  }
  // The codec calls this for positive fixnums and the uint forms...
  [[gnu::always_inline]] bool visit_positive_integer(uint64_t v) {
    Integer(MsgPackTokenKind::UnsignedInteger).u = v;
    return More();
  }
  // ... and this for negative fixnums and the int forms, whatever the sign.
  [[gnu::always_inline]] bool visit_negative_integer(int64_t v) {
    Integer(MsgPackTokenKind::SignedInteger).i = v;
    return More();
  }
  [[gnu::always_inline]] bool visit_float32(float v) {
    Next(MsgPackTokenKind::Float32).f32 = v;
    pos_ += 5;
    return More();
  }
  [[gnu::always_inline]] bool visit_float64(double v) {
    Next(MsgPackTokenKind::Float64).f64 = v;
    pos_ += 9;
    return More();
  }
  [[gnu::always_inline]] bool visit_str(const char* v, uint32_t size) { return AddBytes(MsgPackTokenKind::String, v, size); }
  [[gnu::always_inline]] bool visit_bin(const char* v, uint32_t size) { return AddBytes(MsgPackTokenKind::Binary, v, size); }
  [[gnu::always_inline]] bool visit_ext(const char* v, uint32_t size) { return AddBytes(MsgPackTokenKind::Extension, v, size); }
  [[gnu::always_inline]] bool start_array(uint32_t n) { return Open(MsgPackTokenKind::ArrayHeader, n); }
  bool start_array_item() { return true; }
  bool end_array_item() { return true; }
  [[gnu::always_inline]] bool end_array() { return Close(); }
  [[gnu::always_inline]] bool start_map(uint32_t n) { return Open(MsgPackTokenKind::MapHeader, n); }
  bool start_map_key() { return true; }
  bool end_map_key() { return true; }
  bool start_map_value() { return true; }
  bool end_map_value() { return true; }
  [[gnu::always_inline]] bool end_map() { return Close(); }
  // The byte no form starts with (0xc1), named with where it stands.
  void parse_error(size_t, size_t error_offset) {
    if (error_offset < size_) {
      std::snprintf(bad_byte_, sizeof(bad_byte_), "unexpected byte 0x%02x at offset %zu",
                    static_cast<unsigned>(static_cast<unsigned char>(data_[error_offset])), error_offset);
      failure = bad_byte_;
    } else {
      failure = kBadByte;
    }
  }
  void insufficient_bytes(size_t, size_t) { failure = kTruncated; }
  bool referenced() const { return false; }
  void set_referenced(bool) {}
  // A new top-level value at `offset`.
  void init(size_t offset) {
    pos_ = offset;
    depth_ = 0;
  }
  void init() {}

  [[gnu::always_inline]] MsgPackToken& Next(MsgPackTokenKind kind) {
    size_t i = count_++;
    MsgPackToken& t = i < room_ ? buffer_[i] : Overflow(i);
    t.kind = kind;
    t.width = 0;
    t.size = 0;
    t.data = nullptr;
    return t;
  }

  // Where the token whose header is at the cursor ends, for a payload
  // longer than a window; 0 when its header is cut short.
  size_t PendingTokenEnd(size_t input_size) const {
    size_t header = Form().length;
    if (pos_ + header > input_size) return 0;
    const char* p = data_ + pos_;
    switch (static_cast<uint8_t>(*p)) {
      case 0xc4: case 0xd9: return pos_ + 2 + LoadLength(p + 1, 1);
      case 0xc5: case 0xda: return pos_ + 3 + LoadLength(p + 1, 2);
      case 0xc6: case 0xdb: return pos_ + 5 + LoadLength(p + 1, 4);
      case 0xc7: return pos_ + 3 + LoadLength(p + 1, 1);  // the type byte follows the length
      case 0xc8: return pos_ + 4 + LoadLength(p + 1, 2);
      case 0xc9: return pos_ + 6 + LoadLength(p + 1, 4);
      default: return pos_ + 32 + 1;  // fixstr, fixext and the fixed forms are short
    }
  }

 private:
  [[gnu::always_inline]] bool More() const { return count_ < limit_; }
  // Past the buffer: a counted token goes nowhere; a kept one grows the
  // buffer (the window keeps that from happening).
  MsgPackToken& Overflow(size_t i) {
    if (counting_) return sink_;
    out_->resize(std::max<size_t>(64, out_->size() * 2));
    buffer_ = out_->data();
    room_ = out_->size();
    return buffer_[i];
  }
  // The form of the token whose header is at the cursor.
  [[gnu::always_inline]] const HeaderForm& Form() const {
    static constexpr HeaderForm beyond{1, 64};
    return pos_ < size_ ? kHeaderForms[static_cast<uint8_t>(data_[pos_])] : beyond;
  }
  [[gnu::always_inline]] MsgPackToken& Integer(MsgPackTokenKind kind) {
    const HeaderForm& form = Form();
    MsgPackToken& t = Next(kind);
    t.width = form.width;
    pos_ += form.length;
    return t;
  }
  [[gnu::always_inline]] bool AddBytes(MsgPackTokenKind kind, const char* v, uint32_t size) {
    // An empty payload may come without a pointer: the header says how far.
    pos_ = size != 0 ? static_cast<size_t>(v - data_) + size : pos_ + Form().length;
    MsgPackToken& t = Next(kind);
    t.data = v;
    t.size = size;
    return More();
  }
  [[gnu::always_inline]] bool Open(MsgPackTokenKind kind, uint32_t n) {
    if (++depth_ > MsgPackReader::max_depth) {
      failure = kTooDeep;
      return false;
    }
    pos_ += Form().length;
    Next(kind).size = n;
    return More();
  }
  [[gnu::always_inline]] bool Close() {
    --depth_;
    return true;
  }

  std::vector<MsgPackToken>* out_ = nullptr;
  MsgPackToken* buffer_ = nullptr;  // out_'s tokens, of which there are room_
  size_t room_ = 0;
  const char* data_ = nullptr;
  size_t size_ = 0;
  size_t pos_ = 0;  // the header of the next token
  size_t count_ = 0;
  uint32_t depth_ = 0;
  bool counting_ = false;
  size_t limit_ = SIZE_MAX;  // tokens to count when looking ahead
  std::vector<MsgPackToken> none_;  // stays empty
  MsgPackToken sink_;
  char bad_byte_[64] = {};  // the text `failure` points at for a bad byte
};

}  // namespace

// The codec's parser state with the collector's, kept from window to window
// and from value to value (a fresh parser per value, as msgpack::parse makes,
// allocates its nesting stack every time).
class MsgPackReader::Parser : public msgpack::detail::context<MsgPackReader::Parser> {
 public:
  TokenCollector& visitor() { return collector; }

  void StartValue(size_t offset) {
    init();
    collector.init(offset);
  }

  // The codec's parse with its helpers and the collector's callbacks
  // inlined into one loop: left to itself the compiler calls them per token.
  [[gnu::flatten]] msgpack::parse_return Parse(const char* data, size_t size, size_t& offset) {
    return execute(data, size, offset);
  }

  TokenCollector collector;
};

MsgPackReader::MsgPackReader() = default;
MsgPackReader::~MsgPackReader() = default;
MsgPackReader::MsgPackReader(MsgPackReader&&) noexcept = default;
MsgPackReader& MsgPackReader::operator=(MsgPackReader&&) noexcept = default;

std::string MsgPackToken::FormatName() const {
  auto sized = [this](const char* name8, const char* name16, const char* name32) {
    return std::string(size < 0x100 ? name8 : size < 0x10000 ? name16 : name32);
  };
  switch (kind) {
    case MsgPackTokenKind::Nil: return "NIL";
    case MsgPackTokenKind::Bool: return b ? "TRUE" : "FALSE";
    case MsgPackTokenKind::UnsignedInteger:
      return width == 0 ? "POSITIVE_FIXNUM" : width == 8 ? "UINT8" : width == 16 ? "UINT16" : width == 32 ? "UINT32" : "UINT64";
    case MsgPackTokenKind::SignedInteger:
      return width == 0 ? "NEGATIVE_FIXNUM" : width == 8 ? "INT8" : width == 16 ? "INT16" : width == 32 ? "INT32" : "INT64";
    case MsgPackTokenKind::Float32: return "FLOAT32";
    case MsgPackTokenKind::Float64: return "FLOAT64";
    case MsgPackTokenKind::String: return sized("STR8", "STR16", "STR32");
    case MsgPackTokenKind::Binary: return sized("BIN8", "BIN16", "BIN32");
    case MsgPackTokenKind::Extension:
      switch (size - 1) {  // the codec counts the type byte in
        case 1: return "FIXEXT1";
        case 2: return "FIXEXT2";
        case 4: return "FIXEXT4";
        case 8: return "FIXEXT8";
        case 16: return "FIXEXT16";
        default: return size - 1 < 0x100 ? "EXT8" : size - 1 < 0x10000 ? "EXT16" : "EXT32";
      }
    case MsgPackTokenKind::ArrayHeader: return size < 16 ? "FIXARRAY" : size < 0x10000 ? "ARRAY16" : "ARRAY32";
    case MsgPackTokenKind::MapHeader: return size < 16 ? "FIXMAP" : size < 0x10000 ? "MAP16" : "MAP32";
    case MsgPackTokenKind::Error: return data;
  }
  return "UNKNOWN";
}

void MsgPackReader::Reset(const char* data, size_t size) {
  data_ = data;
  size_ = size;
  offset_ = 0;
  in_value_ = false;
  token_count_ = 0;
  next_ = 0;
  failed_ = false;
  scratch_.clear();
}

const MsgPackToken* MsgPackReader::PeekBeyond() {
  if (!failed_) Fill();
  if (next_ < token_count_) return &tokens_[next_];
  return failed_ ? &tokens_[token_count_] : nullptr;
}

void MsgPackReader::TakeBeyond() {
  if (!failed_) Fill();
  if (next_ < token_count_) return;
  throw MsgPackFormatError(failed_ ? tokens_[token_count_].data : "");
}

void MsgPackReader::Fill() {
  if (!in_value_ && offset_ >= size_) return;
  next_ = 0;
  token_count_ = 0;
  if (!parser_) parser_ = std::make_unique<Parser>();
  if (!in_value_) {
    parser_->StartValue(offset_);
    in_value_ = true;
  }
  // Room for a window's tokens and an error token, no more than the input needs.
  size_t room = std::min(window_bytes, size_ - offset_) + 2;
  if (tokens_.size() < room) tokens_.resize(room);
  TokenCollector& collector = parser_->collector;
  size_t end = std::min(size_, offset_ + window_bytes);
  for (;;) {
    collector.Start(tokens_, data_, end);
    msgpack::parse_return ret = parser_->Parse(data_, end, offset_);
    if (ret == msgpack::PARSE_SUCCESS) {
      in_value_ = false;
      break;
    }
    if (ret == msgpack::PARSE_CONTINUE && end < size_) {
      if (collector.count() > 0) break;
      // A payload longer than the window: a window of its own, so that
      // the token comes out alone.
      size_t token_end = collector.PendingTokenEnd(size_);
      end = std::min(size_, token_end > end ? token_end : end + window_bytes);
      continue;
    }
    // Whatever was read before the failure stays readable; the failure
    // itself is one last token, and nothing after it is looked at.
    if (ret == msgpack::PARSE_CONTINUE) collector.insufficient_bytes(offset_, offset_);
    collector.Next(MsgPackTokenKind::Error).data = collector.failure;
    failed_ = true;
    offset_ = size_;
    in_value_ = false;
    break;
  }
  token_count_ = collector.count() - (failed_ ? 1 : 0);
}

void MsgPackReader::CheckCountAhead(uint32_t n) {
  size_t buffered = token_count_ - next_;
  // A complete value has a token for every element it announces, so a
  // count beyond the tokens there are means the bytes ran out (or went bad)
  // before the elements did. The error token counts as one.
  if (failed_) {
    if (n <= buffered + 1) return;
    throw MsgPackFormatError(tokens_[token_count_].data);
  }
  if (!in_value_) throw MsgPackFormatError("");
  if (!ahead_) ahead_ = std::make_unique<Parser>();
  *ahead_ = *parser_;
  size_t wanted = n - buffered;
  ahead_->collector.StartCounting(data_, size_, wanted);
  size_t off = offset_;
  msgpack::parse_return ret = ahead_->Parse(data_, size_, off);
  size_t found = ahead_->collector.count();
  if (ret == msgpack::PARSE_STOP_VISITOR && found >= wanted) return;
  if (ret == msgpack::PARSE_SUCCESS) throw MsgPackFormatError("");
  if (found + 1 >= wanted) return;  // the failure is a token too
  if (ret == msgpack::PARSE_CONTINUE) ahead_->collector.insufficient_bytes(off, off);
  throw MsgPackFormatError(ahead_->collector.failure);
}

void MsgPackReader::ThrowNotKey(const MsgPackToken& t) {
  throw MsgPackFormatError("is not integer key : " + t.FormatName());
}
