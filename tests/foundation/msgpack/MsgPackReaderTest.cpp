// The strict reader of the object mapping: the forms it accepts, the kinds
// it converts, and its errors on malformed input.

#include <gtest/gtest.h>

#include <cstdio>

#include "foundation/msgpack/MsgPackUtil.h"
#include "MsgPackTestRecords.h"

namespace msgpack_test {
namespace {

class MsgPackReaderTest : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite, so all tests share one registration of the
  // record kinds.
  static void SetUpTestSuite() { RegisterAll(); }
};

// Reads into a value-initialized target and lets exceptions through, so the error tests can wrap
// it in ErrorOf.
template <class T>
T ReadAs(const std::vector<uint8_t>& bytes) {
  T value{};
  MsgPackUtil::Unpack(bytes, value);
  return value;
}

// The message of what `read` throws, and of its nested cause when it has one.
template <class F>
std::string ErrorOf(F read) {
  // Only one level of nesting is followed, joined with " / ". An exception with an empty message
  // gives an empty string, which stays distinct from "(no error)"; some tests below rely on that
  // difference.
  try {
    read();
  } catch (const std::exception& e) {
    std::string text = e.what();
    try {
      std::rethrow_if_nested(e);
    } catch (const std::exception& cause) {
      text += " / " + std::string(cause.what());
    }
    return text;
  }
  return "(no error)";
}

// Each constant is an int 32 token: d2, then four big-endian bytes. CardInfo's hash 03 57 af fe is
// 56078334 in decimal, the number that the mismatch error below prints.
const std::string kCardHead = std::string(kClassKey) + "d2 03 57 af fe";
const std::string kCardId = "d2 21 04 5c aa";
const std::string kName = "d2 00 33 7a 8b";
const std::string kLevels = "d2 be 11 d5 6f";

TEST_F(MsgPackReaderTest, EveryKindReadsBackWhatWasWritten) {
  Kinds k;
  k.i8 = -100;
  k.u8 = 250;
  k.i16 = -30000;
  k.u16 = 60000;
  k.ch = u'\u263a';
  k.i32 = -2000000000;
  k.u32 = 4000000000u;
  k.i64 = -5000000000;
  k.u64 = 1ull << 63;
  k.flag = true;
  k.f32 = 0.25f;
  k.f64 = -1e300;
  // 40 characters are more than the 31 that a fixstr header can count, so the text needs a longer
  // header form.
  k.text = std::string(40, 'q');
  k.when = Util::DateTime(std::chrono::milliseconds(1700000000123));
  k.cards.resize(2);
  k.cards[1].card_id = 9;
  k.cards[1].name = "nine";
  k.cards[1].levels = {1, 2, 3};
  k.best = k.cards[1];
  k.bytes = {0, 255};

  Kinds back = ReadAs<Kinds>(Packed(k));
  // Comparing packed bytes covers all written fields at once. The direct checks that follow would
  // notice a value that was lost in the same way on both sides.
  EXPECT_EQ(Packed(back), Packed(k));
  EXPECT_EQ(back.u64, 1ull << 63);
  EXPECT_EQ(back.when, k.when);
  ASSERT_TRUE(back.best.has_value());
  EXPECT_EQ(back.best->name, "nine");
  EXPECT_FALSE(back.cards[0].name.has_value());
}

TEST_F(MsgPackReaderTest, PairsMayComeInAnyOrderAndARepeatedKeyLeavesAFieldAtItsDefault) {
  // 84 opens a map of four pairs: the class pair and three fields, here in the order levels, name,
  // card_id. 91 05 is the array [5] and a1 7a the text "z".
  auto in_order = Hex("84" + kCardHead + kLevels + "91 05" + kName + "a1 7a" + kCardId + "07");
  CardInfo c = ReadAs<CardInfo>(in_order);
  EXPECT_EQ(c.card_id, 7);
  EXPECT_EQ(c.name, "z");
  EXPECT_EQ(c.levels, std::vector<int32_t>{5});

  // rate twice, level missing: the last rate stands, level keeps the
  // default of a new record even when read into a used one.
  Rated used;
  used.level = 3;
  // Three pairs are the class pair plus two fields, so the count check passes although one key
  // repeats. The two rates are the floats 1.5 and 2.5; an IntFloat holds ten thousandths, so 2.5
  // is stored as 25000.
  auto repeated = Hex(std::string("83") + kClassKey + "d2 04 b1 5f 64" + "d2 00 35 4c e0 ca 3f c0 00 00" +
                      "d2 00 35 4c e0 ca 40 20 00 00");
  MsgPackUtil::Unpack(repeated, used);
  EXPECT_EQ(used.rate.value, 25000);
  EXPECT_EQ(used.level, 7);
}

TEST_F(MsgPackReaderTest, ObjectFormErrors) {
  auto read_card = [](const std::string& hex) { return ErrorOf([&] { ReadAs<CardInfo>(Hex(hex)); }); };
  // The reported count leaves out the class pair: a header of 83 means two fields and 85 means
  // four.
  EXPECT_EQ(read_card("83" + kCardHead + kCardId + "01" + kName + "c0"),
            "field count is not matched : CardInfo (in class) : 3 <> (in data) : 2");
  EXPECT_EQ(read_card("85" + kCardHead + kCardId + "01" + kName + "c0" + kLevels + "90 01 02"),
            "field count is not matched : CardInfo (in class) : 3 <> (in data) : 4");
  // An unknown key is not matched, and its value is taken as the next key.
  EXPECT_EQ(read_card("84" + kCardHead + kCardId + "01 d1 03 e7 05" + kLevels + "90"),
            "field structure is different : CardInfo forged:1<> (in data):3");
  // The first key must be the class key; here it is the integer 1.
  EXPECT_EQ(read_card("84 01 02"), "key_class_name_hashcode is not found");
  // The right key with the hash of another class: 04 52 47 3f is 72501055.
  EXPECT_EQ(read_card(std::string("81") + kClassKey + "d2 04 52 47 3f"),
            "class name hashcode is different : name: CardInfo hashcode: 72501055 <> 56078334");
  EXPECT_EQ(read_card("92 01 02"), "is not map header");
  // The text "x" stands where card_id needs an integer. The outer exception names the class and
  // field, and the nested one gives the reason, so the expected text has both halves.
  EXPECT_EQ(read_card("84" + kCardHead + kCardId + "a1 78" + kName + "c0" + kLevels + "90"),
            "exception in UnpackCustomClass: class[CardInfo], field[card_id] / can't store String as Int32");
  // An IntFloat field takes float tokens but not integers, so the fixnum 2 is refused.
  EXPECT_EQ(ErrorOf([] { ReadAs<Rated>(Hex(std::string("83") + kClassKey + "d2 04 b1 5f 64 d2 00 35 4c e0 02"
                                                                             "d2 06 21 9b 84 01")); }),
            "exception in UnpackCustomClass: class[Rated], field[rate] / can't store Int32 as IntFloat");
}

TEST_F(MsgPackReaderTest, HashesReadEqualInSignedAndUnsignedForms) {
  // The class key and CardInfo's hash as uint 32, card_id's as int 32.
  auto bytes = Hex("84 ce e0 6c 9e 80 ce 03 57 af fe" + kCardId + "01" + kName + "c0" + kLevels + "c0");
  // The class key's first byte, e0, has its top bit set. As a uint 32 it is larger than any int32,
  // so it matches the signed key only when both are taken as the same 32 bits.
  EXPECT_EQ(ReadAs<CardInfo>(bytes).card_id, 1);
}

// A nil reads as the empty or default value of the requested kind, not as an error, for optionals,
// scalars, texts, times and arrays alike.
TEST_F(MsgPackReaderTest, NilGivesNoValue) {
  EXPECT_FALSE(ReadAs<std::optional<CardInfo>>(Hex("c0")).has_value());
  EXPECT_TRUE(ReadAs<MsgPackValue>(Hex("c0")).IsNull());
  auto nil = Hex("c0");
  MsgPackReader r(nil);
  EXPECT_TRUE(MsgPackUtil::UnpackCustomClass(r, "CardInfo").IsNull());
  EXPECT_EQ(ReadAs<std::string>(Hex("c0")), "");
  EXPECT_EQ(ReadAs<int32_t>(Hex("c0")), 0);
  EXPECT_EQ(ReadAs<Util::DateTime>(Hex("c0")), Util::DateTime{});
  EXPECT_TRUE(ReadAs<std::vector<int32_t>>(Hex("c0")).empty());
  EXPECT_EQ(ReadAs<std::string>(Hex("d9 01 61")), "a");  // str 8 is read, though never written
}

// One row of the tables below. Results of all kinds are widened to double so that they fit one
// table; the expected integers are below 2^53 and thus exact.
struct ScalarCase {
  const char* what;
  bool failed;
  double value;
  double expected;
};

template <class T>
ScalarCase Scalar(const char* what, const char* hex, double expected) {
  T value{};
  bool failed = ErrorOf([&] { MsgPackUtil::Unpack(Hex(hex), value); }) != "(no error)";
  double as_double;
  // Takes the raw stored number, so that 1.5 appears as 15000.
  if constexpr (std::is_same_v<T, IntFloat>) {
    as_double = static_cast<double>(value.value);
  } else {
    as_double = static_cast<double>(value);
  }
  return {what, failed, as_double, expected};
}

TEST_F(MsgPackReaderTest, ScalarKindsAcceptTheirTokensAndWidenOnlyToFloats) {
  // Three rows lose information by rule: 16777217 becomes 16777216 because a float has 24
  // significant bits, 300 (01 2c) becomes 300 - 256 = 44 as a byte, and ff ff ff ff becomes -1 as
  // an int32.
  const ScalarCase ok[] = {
      Scalar<IntFloat>("IntFloat <- float 32 1.5", "ca 3f c0 00 00", 15000),
      Scalar<IntFloat>("IntFloat <- float 64 1.5", "cb 3f f8 00 00 00 00 00 00", 15000),
      Scalar<double>("double <- float 32", "ca 3f c0 00 00", 1.5),
      Scalar<double>("double <- int", "d1 01 00", 256),
      Scalar<float>("float <- int", "d2 01 00 00 01", 16777216),  // nearest float
      Scalar<int64_t>("int64 <- uint 32", "ce ff ff ff ff", 4294967295.0),
      Scalar<int32_t>("int32 <- uint 32 keeps 32 bits", "ce ff ff ff ff", -1),
      Scalar<int64_t>("int64 <- bool is 0", "c3", 0),
      Scalar<int64_t>("int64 <- float is 0", "ca 3f c0 00 00", 0),
      Scalar<int64_t>("int64 <- negative int 64", "d3 ff ff ff fe d5 fa 0e 00", -5000000000.0),
      Scalar<int64_t>("int64 <- positive int 64", "d3 00 00 60 30 00 2d ff e8", 105759277711336.0),
      Scalar<int16_t>("int16 <- int 16", "d1 00 c8", 200),
      Scalar<uint8_t>("byte <- low 8 bits", "cd 01 2c", 44),
      Scalar<uint32_t>("uint32 <- uint 32", "ce ff ff ff ff", 4294967295.0),
      Scalar<bool>("bool <- true", "c3", 1),
  };
  for (const auto& c : ok) {
    EXPECT_FALSE(c.failed) << c.what;
    EXPECT_EQ(c.value, c.expected) << c.what;
  }
  // Only the failure counts here, not the value. The uint 8 form of 200 is refused as an int16,
  // although the int 16 form of the same number is accepted above.
  const ScalarCase failing[] = {
      Scalar<IntFloat>("IntFloat <- int", "02", 0),
      Scalar<float>("float <- float 64", "cb 3f f8 00 00 00 00 00 00", 0),
      Scalar<int32_t>("int32 <- float", "ca 3f c0 00 00", 0),
      Scalar<uint8_t>("byte <- negative", "ff", 0),
      Scalar<int16_t>("int16 <- uint 8", "cc c8", 0),
      Scalar<int32_t>("int32 <- int 64", "d3 00 00 60 30 00 2d ff e8", 0),
      Scalar<uint32_t>("uint32 <- negative", "ff", 0),
      Scalar<bool>("bool <- int", "01", 0),
      Scalar<int32_t>("end of data", "", 0),
  };
  for (const auto& c : failing) EXPECT_TRUE(c.failed) << c.what;
}

// Integers by their wire form, not their value: the fixnums and the 8-, 16-
// and 32-bit forms are 32-bit integers, the 64-bit forms 64-bit integers
// even when the value would fit a smaller one.
TEST_F(MsgPackReaderTest, IntegerFormsDecideTheKindsThatAcceptThem) {
  // The two flags drive the expectations: wide marks the 64-bit forms, and unsigned_form marks the
  // forms that cannot hold a negative number.
  struct Case {
    const char* form;
    const char* hex;
    int64_t value;
    bool unsigned_form;
    bool wide;
  } cases[] = {
      {"POSITIVE_FIXNUM", "05", 5, true, false},
      {"UINT8", "cc 05", 5, true, false},
      {"UINT16", "cd 00 05", 5, true, false},
      {"UINT32", "ce 00 00 00 05", 5, true, false},
      {"UINT64", "cf 00 00 00 00 00 00 00 05", 5, true, true},
      {"NEGATIVE_FIXNUM", "fb", -5, false, false},
      {"INT8", "d0 05", 5, false, false},
      {"INT16", "d1 ff fb", -5, false, false},
      {"INT32", "d2 00 00 00 05", 5, false, false},
      {"INT64", "d3 ff ff ff ff ff ff ff fb", -5, false, true},
  };
  for (const auto& c : cases) {
    auto bytes = Hex(c.hex);
    EXPECT_EQ(MsgPackReader(bytes).Read().FormatName(), c.form);
    EXPECT_EQ(ReadAs<int64_t>(bytes), c.value) << c.form;
    MsgPackValue untyped = ReadAs<MsgPackValue>(bytes);
    // A 64-bit form holding 5 still reads untyped as an Int64, and both the Int32 read and the key
    // read refuse it.
    if (c.wide) {
      ASSERT_NE(untyped.Get<int64_t>(), nullptr) << c.form;
      EXPECT_EQ(*untyped.Get<int64_t>(), c.value) << c.form;
      EXPECT_EQ(ErrorOf([&] { ReadAs<int32_t>(bytes); }), "can't store Int64 as Int32") << c.form;
      EXPECT_THROW(MsgPackReader(bytes).ReadInt32Key(), MsgPackFormatError) << c.form;
    } else {
      ASSERT_NE(untyped.Get<int32_t>(), nullptr) << c.form;
      EXPECT_EQ(*untyped.Get<int32_t>(), c.value) << c.form;
      EXPECT_EQ(ReadAs<int32_t>(bytes), c.value) << c.form;
      EXPECT_EQ(MsgPackReader(bytes).ReadInt32Key(), c.value) << c.form;
    }
    bool uint32_reads = c.unsigned_form && !c.wide;
    // The inner check compares the number when the read succeeds; the outer one checks whether it
    // succeeded. A signed form is refused even when it holds 5, as d0 05 does.
    EXPECT_EQ(ErrorOf([&] { EXPECT_EQ(ReadAs<uint32_t>(bytes), c.value); }) == "(no error)", uint32_reads) << c.form;
    // A narrower signed kind takes the fixnums and the signed 32-bit forms.
    EXPECT_EQ(ErrorOf([&] { ReadAs<int16_t>(bytes); }) == "(no error)",
              !c.wide && (!c.unsigned_form || std::string(c.form) == "POSITIVE_FIXNUM"))
        << c.form;
  }
  // A uint 64 above the signed range reads untyped as the same 64 bits.
  EXPECT_EQ(*ReadAs<MsgPackValue>(Hex("cf ff ff ff ff ff ff ff ff")).Get<int64_t>(), -1);
}

// The forms are found by following the bytes token by token, so every
// header length and payload in front of an integer must be stepped over.
TEST_F(MsgPackReaderTest, IntegerFormsAreFoundBehindEveryOtherForm) {
  // An int 64 after each form serves as a marker: had the form before it been stepped over by a
  // wrong length, the next token would hardly read as INT64.
  const std::string wide_one = " d3 00 00 00 00 00 00 00 01";
  // Zero-length payloads are included beside filled ones, and the arrays and maps are empty so
  // that no elements come between them and the marker.
  const char* before[] = {
      "d9 01 61", "d9 00", "a0", "da 00 01 61", "c4 01 00", "c4 00", "c5 00 01 00",
      "d4 01 00", "d8 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00", "c7 01 01 00", "c7 00 05",
      "dc 00 00", "de 00 00", "90", "80", "ca 3f 80 00 00", "cb 3f f0 00 00 00 00 00 00", "c0", "c3",
      "cc ff", "d1 00 01",
  };
  char count[8];
  // Fills in the low byte of the array 16 count, two tokens per form: 21 forms give 42, written as
  // 2a. Two digits are enough up to 127 forms.
  std::snprintf(count, sizeof count, "%02zx", std::size(before) * 2);
  std::string hex = std::string("dc 00 ") + count;
  for (const char* b : before) hex += std::string(" ") + b + wide_one;
  auto bytes = Hex(hex);
  MsgPackReader r(bytes);
  // Consumes the outer array header, so that the loop starts at the first form.
  r.Read();
  for (const char* b : before) {
    r.Read();
    EXPECT_EQ(r.Read().FormatName(), "INT64") << "behind " << b;
  }
  EXPECT_TRUE(r.AtEnd());
}

// The parser gets the input a window at a time and picks up where it left
// off: forms and payloads cut by a window's end, and payloads longer than a
// window, read as if the input came whole.
TEST_F(MsgPackReaderTest, TokensCarryOverFromWindowToWindow) {
  const char* forms[] = {"d9 01 61", "c4 01 00", "c7 01 01 00", "ca 3f 80 00 00", "cb 3f f0 00 00 00 00 00 00",
                         "c3", "cc ff", "d1 00 01", "d3 00 00 00 00 00 00 00 01", "cf 00 00 00 00 00 00 00 02",
                         "ce 00 00 00 03", "dc 00 00"};
  // The lengths lie just below, at and above one window, then at three windows. 70000 is more than
  // 65535, so its header needs a 32-bit length.
  const size_t long_lengths[] = {MsgPackReader::window_bytes - 3, MsgPackReader::window_bytes,
                                 MsgPackReader::window_bytes + 1, 3 * MsgPackReader::window_bytes, 70000};
  // The array 32 header starts with a count of zero, which is patched once the elements have been
  // counted.
  std::vector<uint8_t> bytes = Hex("dd 00 00 00 00");
  uint32_t count = 0;
  // The texts of changing length shift the forms against the window ends, so that cuts can fall at
  // different places within a form.
  for (int rep = 0; rep < 60; ++rep) {
    for (const char* f : forms) {
      bytes = Concat(bytes, Hex(f));
      ++count;
    }
    std::string text(long_lengths[static_cast<size_t>(rep) % std::size(long_lengths)], 'x');
    bytes = Concat(bytes, Packed(text));
    ++count;
  }
  // Writes the count big-endian into bytes 1 to 4. Twelve forms and one text in 60 rounds make
  // 780, stored as 00 00 03 0c.
  for (int i = 0; i < 4; ++i) bytes[static_cast<size_t>(1 + i)] = static_cast<uint8_t>(count >> (24 - 8 * i));
  MsgPackReader r(bytes);
  EXPECT_EQ(r.Read().size, count);
  for (int rep = 0; rep < 60; ++rep) {
    for (const char* f : forms) {
      auto alone = Hex(f);
      // A reader over the form alone gives the reference, since it starts at the beginning of its
      // own input.
      MsgPackToken expected = MsgPackReader(alone).Read();
      MsgPackToken t = r.Read();
      ASSERT_EQ(t.FormatName(), expected.FormatName()) << f << " in repetition " << rep;
      if (t.IsInteger()) {
        EXPECT_EQ(t.AsInt64(), expected.AsInt64()) << f;
      }
      if (t.kind == MsgPackTokenKind::Float64) {
        EXPECT_EQ(t.f64, expected.f64) << f;
      }
      EXPECT_EQ(t.size, expected.size) << f;
      EXPECT_EQ(t.Text(), expected.Text()) << f;
    }
    MsgPackToken text = r.Read();
    ASSERT_EQ(text.kind, MsgPackTokenKind::String) << rep;
    EXPECT_EQ(text.size, long_lengths[static_cast<size_t>(rep) % std::size(long_lengths)]) << rep;
    // A payload longer than a window has to come back whole, with no foreign byte where its pieces
    // meet.
    EXPECT_EQ(text.Text().find_first_not_of('x'), std::string_view::npos) << rep;
  }
  EXPECT_TRUE(r.AtEnd());
}

// A count beyond the tokens at hand is checked by looking ahead, with the
// same outcome as if every token of the value were at hand: the error of
// the place where the value breaks off.
TEST_F(MsgPackReaderTest, CountsBeyondTheWindowFailWithTheErrorWhereTheValueBreaksOff) {
  // Builds an array 32 header that claims one count, followed by another number of one-byte
  // elements and a tail. Claimed and present are separate so that the value can break off early.
  auto ints = [](size_t claimed, size_t present, const char* tail) {
    std::vector<uint8_t> bytes = Hex("dd");
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(claimed >> (24 - 8 * i)));
    bytes.insert(bytes.end(), present, 0x01);
    return Concat(bytes, Hex(tail));
  };
  size_t n = 3 * MsgPackReader::window_bytes;
  // With matching numbers the long array reads whole, so length alone is not the error.
  EXPECT_EQ(ReadAs<std::vector<int32_t>>(ints(n, n, "")).size(), n);
  // Elements start at offset 5, so n - 1 of them end at n + 3 and the bad byte sits at n + 4.
  // Where the input simply ends, also inside the string opened by a1, the exception has an empty
  // message.
  struct Case {
    std::vector<uint8_t> bytes;
    std::string error;
  } cases[] = {
      // The header is 5 bytes, each element 1.
      {ints(n, n - 1, "c1"), "unexpected byte 0xc1 at offset " + std::to_string(n + 4)},
      {ints(n, n - 2, "c1"), "unexpected byte 0xc1 at offset " + std::to_string(n + 3)},
      {ints(n, n - 1, ""), ""},
      {ints(n, n / 2, ""), ""},
      {ints(n, n - 1, "a1"), ""},
  };
  for (const auto& c : cases) {
    // The typed and the untyped read must report the same place.
    EXPECT_EQ(ErrorOf([&] { ReadAs<std::vector<int32_t>>(c.bytes); }), c.error) << c.bytes.size();
    EXPECT_EQ(ErrorOf([&] { ReadAs<MsgPackValue>(c.bytes); }), c.error) << c.bytes.size();
  }
  // The nesting depth carries over from window to window too.
  std::string deep;
  // The first element fills several windows, so the nesting begins only after the parser has moved
  // on and must still be counted.
  for (int i = 0; i < 200; ++i) deep += "91 ";
  auto nested = Concat(Concat(Hex("92"), ints(n, n, "")), Hex(deep + "01"));
  EXPECT_EQ(ErrorOf([&] { ReadAs<MsgPackValue>(nested); }), "nesting too deep");
}

TEST_F(MsgPackReaderTest, DateTimesFromMillisecondsAndTheEpochForOtherScalars) {
  EXPECT_EQ(ReadAs<Util::DateTime>(Hex("00")), Util::timestamp_origin);
  EXPECT_EQ(ReadAs<Util::DateTime>(Hex("ca 3f c0 00 00")), Util::timestamp_origin);
  // The uint 32 is taken as unsigned here, about 49.7 days after the epoch, whereas an Int32 read
  // of the same bytes gives -1.
  EXPECT_EQ(ReadAs<Util::DateTime>(Hex("ce ff ff ff ff")),
            Util::DateTime(std::chrono::milliseconds(4294967295LL)));
  // The largest int 64 as milliseconds must be reported as malformed instead of giving some
  // wrapped time.
  EXPECT_THROW(ReadAs<Util::DateTime>(Hex("d3 7f ff ff ff ff ff ff ff")), MsgPackFormatError);
}

TEST_F(MsgPackReaderTest, UntypedArraysTakeTheKindOfTheirFirstElement) {
  auto ints = ReadAs<MsgPackValue>(Hex("93 01 02 03"));
  ASSERT_NE(ints.AsArray(), nullptr);
  EXPECT_EQ(ints.KindName(), "Int32[]");
  EXPECT_EQ(*ints.AsArray()->items[2].Get<int32_t>(), 3);
  // The first element makes this an Int32[], so the text that follows cannot be stored.
  EXPECT_THROW(ReadAs<MsgPackValue>(Hex("92 01 a1 61")), MsgPackCastError);
  // An empty array has no first element to take a kind from, so the untyped read refuses it.
  EXPECT_EQ(ErrorOf([] { ReadAs<MsgPackValue>(Hex("90")); }), "can't unpacker zero-length array");
  EXPECT_EQ(ErrorOf([] { ReadAs<MsgPackValue>(Hex("dd ff ff ff ff")); }), "check array header fail");
  EXPECT_EQ(ErrorOf([] { ReadAs<MsgPackValue>(Hex("df ff ff ff ff")); }), "check map header fail");
  // Binary and extension forms have no untyped kind; the error is just the name of the form.
  EXPECT_EQ(ErrorOf([] { ReadAs<MsgPackValue>(Hex("c4 01 00")); }), "BIN8");
  EXPECT_EQ(ErrorOf([] { ReadAs<MsgPackValue>(Hex("d4 01 00")); }), "FIXEXT1");
  EXPECT_EQ(ErrorOf([] { ReadAs<MsgPackValue>(Hex("c1")); }), "unexpected byte 0xc1 at offset 0");
  EXPECT_EQ(ErrorOf([] { ReadAs<MsgPackValue>(Hex("93 01 02 c1")); }), "unexpected byte 0xc1 at offset 3");
  EXPECT_EQ(*ReadAs<MsgPackValue>(Hex("cf 00 00 00 01 00 00 00 00")).Get<int64_t>(), 4294967296LL);
  EXPECT_EQ(*ReadAs<MsgPackValue>(Hex("ce ff ff ff ff")).Get<int32_t>(), -1);
  EXPECT_EQ(*ReadAs<MsgPackValue>(Hex("d3 00 00 60 30 00 2d ff e8")).Get<int64_t>(), 105759277711336LL);
}

// Whatever the untyped read accepts, the writer's bytes read back to the
// same numbers: the writer puts each integer in its smallest form, so an
// Int64[] comes back with 32-bit forms among its 64-bit ones, in any order.
TEST_F(MsgPackReaderTest, UntypedArraysOfBothIntegerWidthsReadAsInt64AndWriteBack) {
  const std::string big = "d3 01 00 00 00 00 00 00 00";  // 2^56
  const std::string five = "d3 00 00 00 00 00 00 00 05";
  struct Case {
    std::string hex;
    // Holds the expected numbers up to the first nil, which may be fewer than the array's items.
    std::vector<int64_t> values;
  } cases[] = {
      {"92 " + big + five, {int64_t{1} << 56, 5}},  // the fuzzer's crash
      {"92 " + five + big, {5, int64_t{1} << 56}},
      {"93 " + big + "05 c0", {int64_t{1} << 56, 5}},  // a nil stays no value
      {"93 05 c0 " + big, {5}},
      {"92 " + big + "ce ff ff ff ff", {int64_t{1} << 56, -1}},  // a uint 32 keeps its 32-bit reading
  };
  for (const auto& c : cases) {
    MsgPackValue first = ReadAs<MsgPackValue>(Hex(c.hex));
    // The bytes may differ from the input: the 5 that came in nine bytes is written in one. So the
    // second read meets mixed widths even where the first did not.
    auto written = Packed(first);
    MsgPackValue again = ReadAs<MsgPackValue>(written);
    for (const MsgPackValue* v : {&first, &again}) {
      ASSERT_NE(v->AsArray(), nullptr) << c.hex;
      EXPECT_EQ(v->KindName(), "Int64[]") << c.hex;
      // Each listed item must be held as an Int64, also one that came in a 32-bit form, so that
      // the array keeps a single kind.
      for (size_t i = 0; i < c.values.size(); ++i) {
        ASSERT_NE(v->AsArray()->items[i].Get<int64_t>(), nullptr) << c.hex << " @" << i;
        EXPECT_EQ(*v->AsArray()->items[i].Get<int64_t>(), c.values[i]) << c.hex << " @" << i;
      }
    }
    // Once written in the smallest forms, the array must pack to the same bytes again.
    EXPECT_EQ(Packed(again), written) << c.hex;
  }
  // What would lose stays refused.
  EXPECT_EQ(ErrorOf([&] { ReadAs<MsgPackValue>(Hex("92 " + big + "ca 3f 80 00 00")); }), "can't store Single in Int64[]");
  // The reverse order of kinds: a Double cannot join an Int32[], although this one holds exactly
  // 1.
  EXPECT_EQ(ErrorOf([] { ReadAs<MsgPackValue>(Hex("92 01 cb 3f f0 00 00 00 00 00 00")); }), "can't store Double in Int32[]");
  // An absent record cannot be written as a row of the column form.
  auto records = Concat(Hex("92"), Concat(Packed(CardInfo{}), Hex("c0")));
  EXPECT_EQ(ErrorOf([&] { ReadAs<MsgPackValue>(records); }), "can't store null in CardInfo[]");
}

TEST_F(MsgPackReaderTest, UntypedMapsAreRecordsOrRecordArraysByTheirClassHash) {
  CardInfo c;
  c.card_id = 4;
  // No type is named here: the class hash in the bytes selects the record, and AsRecord then
  // refuses any other type.
  auto one = ReadAs<MsgPackValue>(Packed(c));
  EXPECT_EQ(one.AsRecord<CardInfo>()->card_id, 4);
  EXPECT_THROW(one.AsRecord<Kinds>(), MsgPackCastError);

  auto many = ReadAs<MsgPackValue>(Packed(std::vector<CardInfo>(3, c)));
  ASSERT_NE(many.AsArray(), nullptr);
  EXPECT_EQ(many.KindName(), "CardInfo[]");
  EXPECT_EQ(many.AsArray()->items[2].AsRecord<CardInfo>()->card_id, 4);
  // The untyped array must pack to the same bytes as the typed vector it came from.
  EXPECT_EQ(Packed(many), Packed(std::vector<CardInfo>(3, c)));

  // The class key is right, but no class is registered under the hash 7b, which is 123.
  EXPECT_EQ(ErrorOf([] { ReadAs<MsgPackValue>(Hex(std::string("81") + kClassKey + "7b")); }),
            "can't find entry : 123");
  EXPECT_EQ(ErrorOf([] { ReadAs<MsgPackValue>(Hex("81 01 02")); }), "unsupport map format");
}

TEST_F(MsgPackReaderTest, DictionariesReadTheirFourItemForm) {
  DictHolder d;
  d.counts.emplace("a", 1);
  d.counts.emplace("b", 2);
  // An entry without a value has to survive the round trip as a key with a null, not vanish.
  d.extras.emplace("none", MsgPackValue());
  d.extras.emplace("text", "t");
  DictHolder back = ReadAs<DictHolder>(Packed(d));
  EXPECT_EQ(back.counts.at("b"), 2);
  EXPECT_TRUE(back.extras.at("none").IsNull());
  EXPECT_EQ(*back.extras.at("text").Get<std::string>(), "t");
  EXPECT_EQ(Packed(back), Packed(d));

  using Dict = MsgPackDictionary<std::string, std::string>;
  // Even a nil is refused for a dictionary type that was not registered.
  EXPECT_EQ(ErrorOf([] { ReadAs<Dict>(Hex("c0")); }), "not registered dictionary type : String,String");
  using Counts = MsgPackDictionary<std::string, int32_t>;
  // The third and fourth items are the keys and the values, paired by position: here "a" and "a"
  // with 1 and 2. The next line has two keys but only one value.
  EXPECT_THROW(ReadAs<Counts>(Hex("94 a0 a0 92 a1 61 a1 61 92 01 02")), MsgPackFormatError);  // repeated key
  EXPECT_THROW(ReadAs<Counts>(Hex("94 a0 a0 92 a1 61 a1 62 91 01")), MsgPackFormatError);     // missing value
}

TEST_F(MsgPackReaderTest, ColumnArraysMapColumnsByTheirFieldHashes) {
  // The column form is a map of three pairs: the class hash, the array of field hashes, and the
  // array of rows. Rows carry only values, so the field hashes alone decide where each value goes.
  std::string head = std::string("83") + kArrayKey + "d2 03 57 af fe" + kFieldsKey;
  // Columns levels, card_id, name.
  auto reordered = Hex(head + "93" + kLevels + kCardId + kName + kDataKey + "92 93 90 01 a1 61 93 91 02 02 c0");
  // The first row is [[], 1, "a"] and the second [[2], 2, nil], in the order levels, card_id,
  // name. Reading by the class's own field order would put the values into the wrong fields.
  auto cards = ReadAs<std::vector<CardInfo>>(reordered);
  ASSERT_EQ(cards.size(), 2u);
  EXPECT_EQ(cards[0].card_id, 1);
  EXPECT_EQ(cards[0].name, "a");
  EXPECT_EQ(cards[1].levels, std::vector<int32_t>{2});
  EXPECT_EQ(cards[1].card_id, 2);

  auto read = [](const std::string& hex) { return ErrorOf([&] { ReadAs<std::vector<CardInfo>>(Hex(hex)); }); };
  // These inputs break off right after the faulty part, so each error must be raised before the
  // reader goes on to the next part.
  EXPECT_EQ(read(head + "92" + kCardId + kName), "field count is not matched : CardInfo (in class) : 3 <> (in data) : 2");
  EXPECT_EQ(read(head + "93" + kCardId + "01" + kLevels), "can't find field : CardInfo field : name");
  EXPECT_EQ(read(std::string("83 01 02")), "key_class_array_name is not found");
  EXPECT_EQ(read(std::string("83") + kArrayKey + "d2 03 57 af fe 01"), "key_class_field_array_hashcode is not found");
  EXPECT_EQ(read(head + "93" + kCardId + kName + kLevels + "01"), "key_class_data_array_hashcode is not found");
  // A self-serializing class has no field array, so the data key is expected directly after the
  // class hash.
  EXPECT_EQ(ErrorOf([] { ReadAs<std::vector<SelfPacked>>(Hex(std::string("83") + kArrayKey + "d2 27 93 3b 04 01")); }),
            "key_class_data_array_hashcode is not found : type[SelfPacked]");
}

TEST_F(MsgPackReaderTest, SelfSerializingRecordsReadTheirOwnBody) {
  SelfPacked s;
  s.id = 300;
  s.blob = {1, 2, 3};
  SelfPacked back = ReadAs<SelfPacked>(Packed(s));
  EXPECT_EQ(back.id, 300);
  EXPECT_EQ(back.blob, s.blob);
  // With two bodies in a row, the second reads correctly only if the first consumed exactly its
  // own bytes.
  auto many = ReadAs<std::vector<SelfPacked>>(Packed(std::vector<SelfPacked>(2, s)));
  ASSERT_EQ(many.size(), 2u);
  EXPECT_EQ(many[1].blob, s.blob);
  auto untyped = ReadAs<MsgPackValue>(Packed(s));
  EXPECT_EQ(untyped.AsRecord<SelfPacked>()->id, 300);
}

TEST_F(MsgPackReaderTest, ListsNeedARegisteredListKind) {
  auto bytes = Concat(Hex("92"), Concat(Packed(CardInfo{}), Hex("c0")));
  std::vector<CardInfo> list;
  MsgPackReader r(bytes);
  // The refusal has to be checked before the registration below, which changes what the shared
  // cache knows.
  EXPECT_EQ(ErrorOf([&] { MsgPackUtil::UnpackList(r, list); }), "not registered list type : CardInfo");
  MsgPackReflectionCache::RegisterList<CardInfo>();
  // A new reader starts again at the first byte, whatever the refused read consumed.
  MsgPackReader again(bytes);
  MsgPackUtil::UnpackList(again, list);
  // The nil element still takes a place in the list, so the size is 2.
  EXPECT_EQ(list.size(), 2u);
}

TEST_F(MsgPackReaderTest, CountsAndLengthsBeyondTheInputAreMalformedNotAllocated) {
  // 7f ff ff ff is still positive as a signed 32-bit number, so a sign check alone lets these
  // claims through; they have to be compared with the input that is left.
  const char* claims[] = {
      "dd 7f ff ff ff 01",   // an array of 2^31 - 1 ints
      "db 7f ff ff ff 61",   // a string of 2 GiB
      "c6 7f ff ff ff 00",   // binary
  };
  for (const char* hex : claims) {
    // Expecting this exact exception type matters: a failed allocation would throw std::bad_alloc
    // and fail the test.
    EXPECT_THROW(ReadAs<std::vector<int32_t>>(Hex(hex)), MsgPackFormatError) << hex;
    EXPECT_THROW(ReadAs<std::string>(Hex(hex)), MsgPackFormatError) << hex;
    EXPECT_THROW(ReadAs<MsgPackValue>(Hex(hex)), MsgPackFormatError) << hex;
  }
  // The same claim on the row count of the column form, with only one row present.
  std::string rows = std::string("83") + kArrayKey + "d2 03 57 af fe" + kFieldsKey + "93" + kCardId + kName +
                     kLevels + kDataKey + "dd 7f ff ff ff 93 01 c0 90";
  EXPECT_THROW(ReadAs<std::vector<CardInfo>>(Hex(rows)), MsgPackFormatError);
  EXPECT_THROW(ReadAs<MsgPackValue>(Hex(rows)), MsgPackFormatError);
}

TEST_F(MsgPackReaderTest, EveryTruncationOfAValidRecordFailsCleanly) {
  Kinds k;
  k.text = "some text";
  k.cards.resize(3);
  // Puts a nested record into the bytes, so that some cuts fall inside it.
  k.best.emplace();
  auto bytes = Packed(k);
  // Runs from the empty input to one byte short of the whole. The base class is expected because
  // the error may differ with the place of the cut.
  for (size_t n = 0; n < bytes.size(); ++n) {
    std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<long>(n));
    EXPECT_THROW(ReadAs<Kinds>(cut), std::runtime_error) << n;
    EXPECT_THROW(ReadAs<MsgPackValue>(cut), std::runtime_error) << n;
  }
}

TEST_F(MsgPackReaderTest, DeepNestingIsMalformed) {
  std::string hex;
  // A thousand one-element arrays inside each other must end in an error and not exhaust the
  // stack.
  for (int i = 0; i < 1000; ++i) hex += "91 ";
  hex += "01";
  EXPECT_EQ(ErrorOf([&] { ReadAs<MsgPackValue>(Hex(hex)); }), "nesting too deep");
}

TEST_F(MsgPackReaderTest, OneReaderReadsValuesInSequence) {
  auto bytes = Concat(Packed(int32_t{5}), Concat(Packed(std::string("x")), Packed(CardInfo{})));
  MsgPackReader r(bytes);
  // Each read has to leave the reader exactly behind its value, since the next one starts there
  // without any separator; AtEnd confirms it for the last.
  EXPECT_EQ(MsgPackUtil::UnpackObject<int32_t>(r), 5);
  EXPECT_EQ(MsgPackUtil::UnpackObject<std::string>(r), "x");
  EXPECT_EQ(MsgPackUtil::UnpackObject<CardInfo>(r).card_id, 0);
  EXPECT_TRUE(r.AtEnd());
}

}  // namespace
}  // namespace msgpack_test
