#include "foundation/MsgPackReader.h"

#include <algorithm>
#include <array>

#include <msgpack.hpp>

#include "foundation/MsgPackErrors.h"

namespace {

constexpr const char* kTruncated = "";
constexpr const char* kBadByte = "NEVER_USED";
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

// Collects the tokens of one top-level value from the codec's parser into
// the reader's token buffer, which keeps its size from value to value.
//
// The codec hands over an integer's value but not its form, so the
// collector follows the parser through the bytes: every token starts with
// its header byte, whose form gives an integer's width and the header's
// length, and the tokens carry the lengths of the payloads (and where they
// begin). The parser has read each token's bytes before it reports it; the
// bound only keeps a slip here from reading past them.
class TokenCollector {
 public:
  TokenCollector(std::vector<MsgPackToken>& out, const char* data, size_t size, size_t offset)
      : out_(out), data_(data), size_(size), pos_(offset) {}

  const char* failure = kTruncated;
  size_t count() const { return count_; }

  bool visit_nil() {
    Next(MsgPackTokenKind::Nil);
    pos_ += 1;
    return true;
  }
  bool visit_boolean(bool v) {
    Next(MsgPackTokenKind::Bool).b = v;
    pos_ += 1;
    return true;
  }
  // The codec calls this for positive fixnums and the uint forms...
  bool visit_positive_integer(uint64_t v) {
    Integer(MsgPackTokenKind::UnsignedInteger).u = v;
    return true;
  }
  // ... and this for negative fixnums and the int forms, whatever the sign.
  bool visit_negative_integer(int64_t v) {
    Integer(MsgPackTokenKind::SignedInteger).i = v;
    return true;
  }
  bool visit_float32(float v) {
    Next(MsgPackTokenKind::Float32).f32 = v;
    pos_ += 5;
    return true;
  }
  bool visit_float64(double v) {
    Next(MsgPackTokenKind::Float64).f64 = v;
    pos_ += 9;
    return true;
  }
  bool visit_str(const char* v, uint32_t size) { return AddBytes(MsgPackTokenKind::String, v, size); }
  bool visit_bin(const char* v, uint32_t size) { return AddBytes(MsgPackTokenKind::Binary, v, size); }
  bool visit_ext(const char* v, uint32_t size) { return AddBytes(MsgPackTokenKind::Extension, v, size); }
  bool start_array(uint32_t n) { return Open(MsgPackTokenKind::ArrayHeader, n); }
  bool start_array_item() { return true; }
  bool end_array_item() { return true; }
  bool end_array() { return Close(); }
  bool start_map(uint32_t n) { return Open(MsgPackTokenKind::MapHeader, n); }
  bool start_map_key() { return true; }
  bool end_map_key() { return true; }
  bool start_map_value() { return true; }
  bool end_map_value() { return true; }
  bool end_map() { return Close(); }
  void parse_error(size_t, size_t) { failure = kBadByte; }
  void insufficient_bytes(size_t, size_t) { failure = kTruncated; }
  bool referenced() const { return false; }
  void set_referenced(bool) {}
  void init() {}

  MsgPackToken& Next(MsgPackTokenKind kind) {
    if (count_ == out_.size()) out_.resize(std::max<size_t>(64, out_.size() * 2));
    MsgPackToken& t = out_[count_++];
    t.kind = kind;
    t.width = 0;
    t.size = 0;
    t.data = nullptr;
    return t;
  }

 private:
  // The form of the token whose header is at the cursor.
  const HeaderForm& Form() const {
    static constexpr HeaderForm beyond{1, 64};
    return pos_ < size_ ? kHeaderForms[static_cast<uint8_t>(data_[pos_])] : beyond;
  }
  MsgPackToken& Integer(MsgPackTokenKind kind) {
    const HeaderForm& form = Form();
    MsgPackToken& t = Next(kind);
    t.width = form.width;
    pos_ += form.length;
    return t;
  }
  bool AddBytes(MsgPackTokenKind kind, const char* v, uint32_t size) {
    // An empty payload may come without a pointer: the header says how far.
    pos_ = size != 0 ? static_cast<size_t>(v - data_) + size : pos_ + Form().length;
    MsgPackToken& t = Next(kind);
    t.data = v;
    t.size = size;
    return true;
  }
  bool Open(MsgPackTokenKind kind, uint32_t n) {
    if (++depth_ > MsgPackReader::max_depth) {
      failure = kTooDeep;
      return false;
    }
    pos_ += Form().length;
    Next(kind).size = n;
    return true;
  }
  bool Close() {
    --depth_;
    return true;
  }

  std::vector<MsgPackToken>& out_;
  const char* data_;
  size_t size_;
  size_t pos_;  // the header of the next token
  size_t count_ = 0;
  uint32_t depth_ = 0;
};


}  // namespace

// The codec's parser state, kept from value to value: a fresh one per value
// (as msgpack::parse makes) allocates its nesting stack every time.
class MsgPackReader::Parser : public msgpack::detail::context<MsgPackReader::Parser> {
 public:
  TokenCollector& visitor() const { return *collector_; }

  // One top-level value from `off`; false when the input is cut short or
  // bad, or nests too deep.
  bool Parse(const char* data, size_t size, size_t& off, TokenCollector& collector) {
    collector_ = &collector;
    init();
    msgpack::parse_return ret = execute(data, size, off);
    if (ret == msgpack::PARSE_CONTINUE) collector.insufficient_bytes(off, off);
    return ret == msgpack::PARSE_SUCCESS;
  }

 private:
  TokenCollector* collector_ = nullptr;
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
  token_count_ = 0;
  next_ = 0;
  scratch_.clear();
}

bool MsgPackReader::Fill() {
  if (offset_ >= size_) return false;
  next_ = 0;
  TokenCollector collector(tokens_, data_, size_, offset_);
  if (!parser_) parser_ = std::make_unique<Parser>();
  if (!parser_->Parse(data_, size_, offset_, collector)) {
    // Whatever was read before the failure stays readable; the failure
    // itself is one last token, and nothing after it is looked at.
    collector.Next(MsgPackTokenKind::Error).data = collector.failure;
    offset_ = size_;
  }
  token_count_ = collector.count();
  return true;
}

MsgPackToken MsgPackReader::Read() {
  const MsgPackToken* t = Peek();
  if (t == nullptr) throw MsgPackFormatError("");
  if (t->kind == MsgPackTokenKind::Error) throw MsgPackFormatError(t->data);
  ++next_;
  return *t;
}

int32_t MsgPackReader::ReadInt32Key() {
  MsgPackToken t = Read();
  if (t.IsSigned32() || t.IsUnsigned32()) return t.AsInt32();
  throw MsgPackFormatError("is not integer key : " + t.FormatName());
}

void MsgPackReader::CheckCount(uint32_t n) {
  if (n <= token_count_ - next_) return;
  // A complete value has a token for every element it announces, so a
  // count beyond the tokens there are means the bytes ran out (or went bad)
  // before the elements did.
  const MsgPackToken& last = tokens_[token_count_ - 1];
  throw MsgPackFormatError(last.kind == MsgPackTokenKind::Error ? last.data : "");
}
