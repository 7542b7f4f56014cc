#include "foundation/MsgPackReader.h"

#include <algorithm>

#include <msgpack.hpp>

#include "foundation/MsgPackErrors.h"

namespace {

constexpr const char* kTruncated = "";
constexpr const char* kBadByte = "NEVER_USED";
constexpr const char* kTooDeep = "nesting too deep";

// Collects the tokens of one top-level value from the codec's parser into
// the reader's token buffer, which keeps its size from value to value.
class TokenCollector {
 public:
  explicit TokenCollector(std::vector<MsgPackToken>& out) : out_(out) {}

  const char* failure = kTruncated;
  size_t count() const { return count_; }

  bool visit_nil() {
    Next(MsgPackTokenKind::Nil);
    return true;
  }
  bool visit_boolean(bool v) {
    Next(MsgPackTokenKind::Bool).b = v;
    return true;
  }
  // The codec calls this for positive fixnums and the uint forms...
  bool visit_positive_integer(uint64_t v) {
    Next(MsgPackTokenKind::UnsignedInteger).u = v;
    return true;
  }
  // ... and this for negative fixnums and the int forms, whatever the sign.
  bool visit_negative_integer(int64_t v) {
    Next(MsgPackTokenKind::SignedInteger).i = v;
    return true;
  }
  bool visit_float32(float v) {
    Next(MsgPackTokenKind::Float32).f32 = v;
    return true;
  }
  bool visit_float64(double v) {
    Next(MsgPackTokenKind::Float64).f64 = v;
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
    t.size = 0;
    t.data = nullptr;
    return t;
  }

 private:
  bool AddBytes(MsgPackTokenKind kind, const char* v, uint32_t size) {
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
    Next(kind).size = n;
    return true;
  }
  bool Close() {
    --depth_;
    return true;
  }

  std::vector<MsgPackToken>& out_;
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
      return u <= 127 ? "POSITIVE_FIXNUM" : u <= 0xff ? "UINT8" : u <= 0xffff ? "UINT16" : u <= 0xffffffffu ? "UINT32" : "UINT64";
    case MsgPackTokenKind::SignedInteger:
      if (i >= -32 && i < 0) return "NEGATIVE_FIXNUM";
      if (i >= -128 && i <= 127) return "INT8";
      if (i >= -32768 && i <= 32767) return "INT16";
      return IsSigned32() ? "INT32" : "INT64";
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
  TokenCollector collector(tokens_);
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
  if (t.IsSigned32() || t.IsUnsigned32()) {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(t.AsInt64())));
  }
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
