// The byte forms the object mapping writes. Peers and stored data depend on
// these exact bytes, so the expectations are golden bytes, not round trips.

#include <gtest/gtest.h>

#include "foundation/msgpack/MsgPackUtil.h"
#include "MsgPackTestRecords.h"

namespace msgpack_test {
namespace {

// The suite set-up runs once, before the first test. The registry is static, so whatever one test
// registers stays visible to the tests after it.
class MsgPackWriterTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterAll(); }
};

// The label is printed on a mismatch, and expected is text for Hex.
struct IntCase {
  const char* what;
  std::vector<uint8_t> bytes;
  const char* expected;
};

// The C++ type picks the family and the value picks the width. Signed 128 does not fit int 8 and
// so takes int 16 (d1 00 80), where an unsigned type could use cc. At the low end -32 still fits
// in one byte, while -33 needs d0 df, as 0xdf is 223 - 256.
TEST_F(MsgPackWriterTest, IntegersUseTheSmallestFormOfTheirSignedness) {
  const IntCase cases[] = {
      {"int 0", Packed(int32_t{0}), "00"},
      {"int 127", Packed(int32_t{127}), "7f"},
      {"int 128", Packed(int32_t{128}), "d1 00 80"},
      {"int 200 is never uint 8", Packed(int32_t{200}), "d1 00 c8"},
      {"int -1", Packed(int32_t{-1}), "ff"},
      {"int -32", Packed(int32_t{-32}), "e0"},
      {"int -33", Packed(int32_t{-33}), "d0 df"},
      {"int -129", Packed(int32_t{-129}), "d1 ff 7f"},
      {"int 40000", Packed(int32_t{40000}), "d2 00 00 9c 40"},
      {"int8 -128", Packed(int8_t{-128}), "d0 80"},
      {"int64 5000000000", Packed(int64_t{5000000000}), "d3 00 00 00 01 2a 05 f2 00"},
      {"int64 small", Packed(int64_t{5}), "05"},
      {"uint8 200", Packed(uint8_t{200}), "cc c8"},
      {"uint32 127", Packed(uint32_t{127}), "7f"},
      {"uint16 40000", Packed(uint16_t{40000}), "cd 9c 40"},
      {"uint32 70000", Packed(uint32_t{70000}), "ce 00 01 11 70"},
      {"uint64 2^40", Packed(uint64_t{1} << 40), "cf 00 00 01 00 00 00 00 00"},
      {"char as uint 16", Packed(char16_t{0x263a}), "cd 26 3a"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.bytes, Hex(c.expected)) << c.what;
}

TEST_F(MsgPackWriterTest, OtherScalars) {
  EXPECT_EQ(Packed(false), Hex("c2"));
  EXPECT_EQ(Packed(true), Hex("c3"));
  EXPECT_EQ(Packed(1.5f), Hex("ca 3f c0 00 00"));
  EXPECT_EQ(Packed(1.5), Hex("cb 3f f8 00 00 00 00 00 00"));
  // Integral values stay floats.
  EXPECT_EQ(Packed(2.0f), Hex("ca 40 00 00 00"));
  EXPECT_EQ(Packed(-1.0), Hex("cb bf f0 00 00 00 00 00 00"));
  // The wrapped value keeps its double kind, so zero still takes nine bytes and not the single
  // byte of integer 0.
  EXPECT_EQ(Packed(MsgPackValue(0.0)), Hex("cb 00 00 00 00 00 00 00 00"));
  EXPECT_EQ(Packed(MsgPackValue()), Hex("c0"));
  EXPECT_EQ(Packed(std::optional<int32_t>()), Hex("c0"));
  // Byte arrays are plain arrays of small integers, not the binary form.
  EXPECT_EQ(Packed(std::vector<uint8_t>{1, 200}), Hex("92 01 cc c8"));
}

// A length up to 31 sits in the first byte: 0xa0 + 31 = 0xbf, 32 bytes in all. Length 32 goes
// straight to da with two length bytes, 3 + 32 = 35; the d9 form would have given 34. Length 65536
// no longer fits 16 bits and takes db with four, 5 + 65536 = 65541.
TEST_F(MsgPackWriterTest, StringHeadersSkipTheEightBitForm) {
  std::string s31(31, 'x'), s32(32, 'x'), s65536(65536, 'x');
  auto b31 = Packed(s31), b32 = Packed(s32), b65536 = Packed(s65536);
  // The sizes are asserted before the bytes are indexed, so a short result ends the test instead
  // of being read past its end.
  ASSERT_EQ(b31.size(), 32u);
  EXPECT_EQ(b31[0], 0xbf);
  ASSERT_EQ(b32.size(), 35u);
  EXPECT_EQ(std::vector<uint8_t>(b32.begin(), b32.begin() + 3), Hex("da 00 20"));
  ASSERT_EQ(b65536.size(), 65541u);
  EXPECT_EQ(std::vector<uint8_t>(b65536.begin(), b65536.begin() + 5), Hex("db 00 01 00 00"));
  EXPECT_EQ(Packed(std::string("\xc3\xa9")), Hex("a2 c3 a9"));  // UTF-8 bytes, counted as bytes
}

TEST_F(MsgPackWriterTest, DateTimesAreUnixMillisecondsRoundedDown) {
  // There are 10000 ticks to a millisecond, so 9000 ticks is 0.9 ms and gives 0.
  EXPECT_EQ(Packed(Util::DateTime(Util::Ticks(9000))), Hex("00"));  // 00:00:00.0009
  // This is -0.5 ms, which rounds down to -1 (ff); rounding towards zero would give 00.
  EXPECT_EQ(Packed(Util::DateTime(Util::Ticks(-5000))), Hex("ff"));  // 23:59:59.9995
  EXPECT_EQ(Packed(Util::DateTime(std::chrono::milliseconds(40000))), Hex("d2 00 00 9c 40"));
}

TEST_F(MsgPackWriterTest, RecordWithNoFieldsIsTheClassPairAlone) {
  // 81 is a map of one pair: the class key and the hash of the name "Empty".
  EXPECT_EQ(Packed(Empty{}), Concat(Hex("81"), Concat(Hex(kClassKey), Hex("d2 03 ff 95 2d"))));
}

TEST_F(MsgPackWriterTest, MessageContainerWithItsDictionary) {
  MsgPackMessage m;
  m.param_map.emplace(1, int32_t{5});
  m.param_map.emplace(2, "a");
  // 82 counts the class pair and param_map. The dictionary is an array of four: key type name,
  // value type name, all keys, then all values. The value type is named "Object" because the
  // values differ in kind, here the integer 5 and the string "a".
  auto expected = Hex(std::string("82") + kClassKey +
                      "d2 a2 0f 19 8d"                        // MsgPackMessage
                      "d2 74 7b de aa"                        // param_map
                      "94 a5 49 6e 74 33 32"                  // "Int32"
                      "a6 4f 62 6a 65 63 74"                  // "Object"
                      "92 01 02 92 05 a1 61");
  EXPECT_EQ(Packed(m), expected);
}

TEST_F(MsgPackWriterTest, ObjectFormKeysEveryFieldByItsNameHash) {
  CardInfo c;
  c.card_id = 200;
  c.levels = {1, -1};
  // 84 is the class pair and three fields. The absent name keeps its key and gets nil (c0), so the
  // count does not depend on which optionals are set.
  auto expected = Hex(std::string("84") + kClassKey +
                      "d2 03 57 af fe"             // CardInfo
                      "d2 21 04 5c aa d1 00 c8"    // card_id: 200
                      "d2 00 33 7a 8b c0"          // name: absent
                      "d2 be 11 d5 6f 92 01 ff");  // levels
  EXPECT_EQ(Packed(c), expected);
}

TEST_F(MsgPackWriterTest, RecordArraysAreWrittenColumnByColumn) {
  // The three pairs are the element class, the list of field hashes and the data. Names appear
  // once in this head, and each record then becomes a bare array in the order of that list: 93 07
  // a1 78 90 is card_id 7, name "x" and no levels.
  std::string head = std::string("83") + kArrayKey + "d2 03 57 af fe" + kFieldsKey +
                     "93 d2 21 04 5c aa d2 00 33 7a 8b d2 be 11 d5 6f" + kDataKey;
  std::vector<CardInfo> one(1);
  one[0].card_id = 7;
  one[0].name = "x";
  EXPECT_EQ(Packed(one), Hex(head + "91 93 07 a1 78 90"));
  // An empty sequence still names its fields.
  EXPECT_EQ(Packed(std::vector<CardInfo>{}), Hex(head + "90"));
}

TEST_F(MsgPackWriterTest, SelfSerializingRecordsWriteTheirOwnBody) {
  SelfPacked s;
  s.id = 3;
  s.blob = {0xaa};
  // The header counts the listed fields (2 + 1) though only the body follows.
  EXPECT_EQ(Packed(s), Hex(std::string("83") + kClassKey + "d2 27 93 3b 04 03 c4 01 aa"));
  // Columns: 3 pairs announced, 2 written.
  std::vector<SelfPacked> two(2, s);
  // The two bodies follow each other directly, with no array header around each one.
  EXPECT_EQ(Packed(two), Hex(std::string("83") + kArrayKey + "d2 27 93 3b 04" + kDataKey +
                             "92 03 c4 01 aa 03 c4 01 aa"));
}

TEST_F(MsgPackWriterTest, DerivedRecordsCarryTheirBaseFields) {
  CardInfoEx c;
  c.grade = 2;
  // 85 is the class pair, the three inherited fields and grade. The class hash is that of
  // CardInfoEx, not of its base.
  EXPECT_EQ(Packed(c), Hex(std::string("85") + kClassKey +
                           "d2 8c 2b b1 51"  // CardInfoEx
                           "d2 21 04 5c aa 00 d2 00 33 7a 8b c0 d2 be 11 d5 6f 90"
                           "d2 05 e0 bf d7 02"));  // grade
}

TEST_F(MsgPackWriterTest, UntypedValuesAreWrittenByTheirOwnKind) {
  auto records = std::make_shared<MsgPackArray>();
  // Takes the variant index from a sample value, so the test does not depend on the order of the
  // alternatives. This kind and the entry below make the array go out in the record form.
  records->kind = MsgPackValue::Storage(MsgPackRecordRef{}).index();
  records->record_entry = MsgPackReflectionCache::Find("Empty");
  records->items.push_back(MsgPackValue::Record(std::make_shared<Empty>()));
  // Empty lists no fields, so the field list is 90 and the one row is an empty array: 91 90.
  EXPECT_EQ(Packed(MsgPackValue(records)),
            Hex(std::string("83") + kArrayKey + "d2 03 ff 95 2d" + kFieldsKey + "90" + kDataKey + "91 90"));

  // With no kind or entry set, the items go out as a plain array, each in its own form.
  auto mixed = std::make_shared<MsgPackArray>();
  mixed->items = {MsgPackValue(int64_t{1}), MsgPackValue("b"), MsgPackValue()};
  EXPECT_EQ(Packed(MsgPackValue(mixed)), Hex("93 01 a1 62 c0"));

  records->items.push_back(MsgPackValue());  // an absent row
  // In the record form a row has no way to be absent, so packing throws instead of writing nil.
  // The row is added to the same array as above, which is why this check comes after the good one.
  EXPECT_THROW(Packed(MsgPackValue(records)), MsgPackFormatError);

  // A record reference without an object, of no class or of a known one, is
  // no value: nil on the wire, no record when read back, named without a class.
  for (MsgPackValue none : {MsgPackValue(MsgPackRecordRef{}),
                            MsgPackValue(MsgPackRecordRef{MsgPackReflectionCache::Find("Empty"), nullptr})}) {
    EXPECT_TRUE(none.IsNull());
    EXPECT_EQ(Packed(none), Hex("c0"));
    EXPECT_EQ(none.AsRecord<Empty>(), nullptr);
  }
  EXPECT_EQ(MsgPackValue(MsgPackRecordRef{}).KindName(), "null");
}

// Must stay out of every Register call, or the first half of the next test no longer throws.
struct Unregistered {
  static constexpr std::string_view msgpack_name = "Unregistered";
};

// Uses try and catch because the message is checked as well as the type; FAIL covers the case
// where nothing is thrown.
TEST_F(MsgPackWriterTest, UnsupportedKindsFailWithTheClassName) {
  try {
    Packed(Unregistered{});
    FAIL();
  } catch (const MsgPackUnsupportedTypeError& e) {
    EXPECT_STREQ(e.what(), "Unregistered");
  }
  try {
    // Rated itself is registered, so the error names the type of its field that cannot be written.
    Packed(Rated{});
    FAIL();
  } catch (const MsgPackUnsupportedTypeError& e) {
    EXPECT_STREQ(e.what(), "IntFloat");
  }
}

// "Aa" and "BB" share one 31-hash.
struct Aa {
  static constexpr std::string_view msgpack_name = "Aa";
};
// 31 * 65 + 97 and 31 * 66 + 66 are both 2112.
struct BB {
  static constexpr std::string_view msgpack_name = "BB";
};
namespace other {
// Has the wire name of the outer Empty but is another type with another field list, so the two can
// be told apart.
struct Empty {
  int32_t x = 0;
  static constexpr std::string_view msgpack_name = "Empty";
  static void MsgPackFields(auto& f) { f("x", &Empty::x); }
};
}  // namespace other

TEST_F(MsgPackWriterTest, RegistrationKeepsTheFirstClassOfANameAndRejectsHashClashes) {
  static_assert(Util::MakeHashCode("Aa") == Util::MakeHashCode("BB"));
  // A name already taken does not throw: the first class stays, and this one remains unknown to
  // the writer, as the checks below show.
  MsgPackReflectionCache::Register<other::Empty>();
  EXPECT_EQ(MsgPackReflectionCache::Find("Empty")->type, typeid(Empty));
  EXPECT_THROW(Packed(other::Empty{}), MsgPackUnsupportedTypeError);
  EXPECT_TRUE(MsgPackUtil::IsCustomClass<other::Empty>());  // by its name
  EXPECT_FALSE(MsgPackUtil::IsCustomClass<int32_t>());

  MsgPackReflectionCache::Register<Aa>();
  // Different names with one hash could not be told apart on the wire, so this does throw. Aa has
  // to be registered first for the clash to arise.
  EXPECT_THROW(MsgPackReflectionCache::Register<BB>(), MsgPackRegistrationError);
  // The rejected class left no trace: the shared hash still leads to Aa.
  EXPECT_EQ(MsgPackReflectionCache::Find(Util::MakeHashCode("BB"))->name, "Aa");
}

}  // namespace
}  // namespace msgpack_test
