/*
 * Checks the message container end to end: hashed keys, typed entries, wire bytes and debug text,
 * along with the small helpers around it. String keys and integer keys meet in one int32 key
 * space, because names are hashed before lookup, so the tests mix both freely. Most message tests
 * build a message, turn it into bytes with Write and judge either the bytes or what Read makes of
 * them. Some patch or cut those bytes by hand to reach forms that Write does not produce here.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <msgpack.hpp>

#include "engine/log/Log.h"
#include "net/Base64.h"
#include "net/http/MsgPackMessage.h"
#include "net/constants/NetConst.h"
#include "net/NetUtil.h"
#include "net/http/ProtocolDate.h"

namespace {

// The hash is h = h * 31 + c over the characters, kept in 32 bits. For "abc" that is 97, then 97 *
// 31 + 98 = 3105, then 3105 * 31 + 99 = 96354. Such values are the keys on the wire, so a
// different hash would make both ends miss each other's entries.
TEST(NetUtil, HashOfKeyNames) {
  EXPECT_EQ(NetUtil::MakeHashCode(""), 0);
  EXPECT_EQ(NetUtil::MakeHashCode("a"), 97);
  EXPECT_EQ(NetUtil::MakeHashCode("abc"), 96354);
  // Wraps as 32-bit multiplication and addition do.
  uint32_t h = 0;
  // Unsigned arithmetic is used because its wrap-around is defined in C++, while signed overflow
  // is not; the cast to int32_t afterwards gives the constant's signed form.
  for (char c : std::string("refdata_revision")) h = h * 31u + static_cast<unsigned char>(c);
  EXPECT_EQ(NetConst::Message_RefDataRevision, static_cast<int32_t>(h));
  // The format arguments are filled in before hashing, so a key built from parts equals the key of
  // the finished text.
  EXPECT_EQ(NetUtil::MakeHashCode("slot_{0}_{1}", 3, "x"), NetUtil::MakeHashCode("slot_3_x"));
}

// Values up to 127 take one byte. Larger ones take two, high part first, with the top bit of the
// first byte set as the marker: 300 is 0x012C, so 0x01 becomes 0x81 and 0x2C follows. That leaves
// 15 bits for the value, hence the limit of 32767.
TEST(NetUtil, CompactU16) {
  struct Case {
    int value;
    std::vector<uint8_t> bytes;
  } cases[] = {{0, {0x00}}, {127, {0x7F}}, {128, {0x80, 0x80}}, {300, {0x81, 0x2C}}, {32767, {0xFF, 0xFF}}};
  for (const auto& c : cases) {
    std::vector<uint8_t> out;
    EXPECT_EQ(NetUtil::WriteCompactU16(out, c.value), static_cast<int>(c.bytes.size()));
    EXPECT_EQ(out, c.bytes);
    int value = -1;
    EXPECT_EQ(NetUtil::ReadCompactU16(out, 0, static_cast<int>(out.size()), value), static_cast<int>(out.size()));
    EXPECT_EQ(value, c.value);
  }
  engine::LogCapture log;
  std::vector<uint8_t> out;
  // A value that does not fit returns 0 and leaves the output untouched, so a caller can tell
  // failure from the one or two bytes of a success.
  EXPECT_EQ(NetUtil::WriteCompactU16(out, 32768), 0);
  EXPECT_TRUE(out.empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "WriteCompactU16 fail : value > 32767"));
  int value = 5;
  // 0x81 announces a second byte that is not there. The reader reports 0 bytes consumed and leaves
  // value at 5, which lets a stream reader wait for more input.
  std::vector<uint8_t> half = {0x81};
  EXPECT_EQ(NetUtil::ReadCompactU16(half, 0, 1, value), 0);
  EXPECT_EQ(value, 5);
}

TEST(ProtocolDate, NewestFirst) {
  EXPECT_EQ(ProtocolDate::Init(), 20191216);
  EXPECT_EQ(ProtocolDate::GetLastDate(), 20191216);
  EXPECT_EQ(ProtocolDate::list_date.back(), 20181218);
}

// Lookups on a message without entries give null, false or 0, and removing an absent key does
// nothing. Asking for the outcome is stricter: without a result entry succeeded throws, so a
// missing result cannot pass for a failure code.
TEST(MsgPackMessage, EmptyAndFailureMessages) {
  MsgPackMessage empty;
  EXPECT_EQ(empty.get("x"), nullptr);
  EXPECT_FALSE(empty.contains("x"));
  EXPECT_EQ(empty.getLong("x"), 0);
  empty.remove(1);
  EXPECT_THROW((void)empty.succeeded(), MsgPackMessageError);
  EXPECT_EQ(empty.ToString(), "{\n}\n");

  auto fail = MsgPackMessage::createFail(72, "msg_ack is null");
  EXPECT_FALSE(fail->succeeded());
  EXPECT_EQ(fail->error_code(), 72);
  EXPECT_EQ(fail->error_message(), "msg_ack is null");
  // Doubled braces are fmt's escape for literal ones. The expected text has one entry a line, the
  // hashed key before the colon and strings in quotes.
  EXPECT_EQ(fail->ToString(), fmt::format("{{\n{} : 72,\n{} : \"msg_ack is null\"\n}}\n", NetConst::Message_Result,
                                          NetConst::Message_ErrorMessage));
}

TEST(MsgPackMessage, PutGetAndRemove) {
  MsgPackMessage m;
  m.put("a", 5);
  m.put("b", int64_t{1} << 40);
  m.put("c", true);
  EXPECT_NE(m.get("a")->Get<int32_t>(), nullptr);
  // A key can be put only once; replacing a value takes a remove first, as done with "a" below.
  EXPECT_THROW(m.put("a", 6), std::invalid_argument);
  EXPECT_EQ(m.getLong("a"), 5);
  EXPECT_EQ(m.getLong("b"), int64_t{1} << 40);
  // "c" holds a bool, which getLong does not convert: the answer is 0, the same as for a missing
  // key.
  EXPECT_EQ(m.getLong("c"), 0);
  m.remove(NetUtil::MakeHashCode("a"));
  m.put("a", 7);
  // Put order is kept: "a" now comes last.
  EXPECT_EQ(m.param_map()->back().first, NetUtil::MakeHashCode("a"));
}

// Puts one value of each supported kind, nested message and null included, and checks that each
// comes back with its own type. Since the wire carries no field declarations, the type on reading
// follows from the encoded form.
TEST(MsgPackMessage, WireFormRoundTrip) {
  auto request = MsgPackMessage::createReq(9);
  request->put("i", -200);
  // 2^40 does not fit in 32 bits, so it has to travel in a 64-bit form and comes back as int64_t.
  request->put("l", int64_t{1} << 40);
  request->put("f", 1.5f);
  request->put("d", 2.25);
  request->put("s", "text");
  request->put("t", Util::DateTimeFromUnixTimestamp(1577836800000LL));
  request->put("ia", std::vector<int32_t>{1, 2});
  request->put("n", MsgPackValue());
  auto inner = std::make_shared<MsgPackMessage>();
  inner->put("x", 1);
  request->put("m", inner);

  std::vector<uint8_t> bytes = request->Write();
  auto reply = MsgPackMessage::Read(bytes);
  EXPECT_EQ(reply->getLong(NetConst::Message_ID), 9);
  EXPECT_EQ(*reply->get("i")->Get<int32_t>(), -200);
  EXPECT_EQ(*reply->get("l")->Get<int64_t>(), int64_t{1} << 40);
  EXPECT_EQ(*reply->get("f")->Get<float>(), 1.5f);
  EXPECT_EQ(*reply->get("d")->Get<double>(), 2.25);
  EXPECT_EQ(*reply->get("s")->Get<std::string>(), "text");
  EXPECT_EQ(reply->getDateTime("t"), Util::DateTimeFromUnixTimestamp(1577836800000LL));
  ASSERT_NE(reply->get("ia")->AsArray(), nullptr);
  EXPECT_EQ(reply->get("ia")->AsArray()->items.size(), 2u);
  EXPECT_TRUE(reply->get("n")->IsNull());
  ASSERT_NE(reply->getMessage("m"), nullptr);
  EXPECT_EQ(reply->getMessage("m")->getLong("x"), 1);
  // Entries come back in put order.
  EXPECT_EQ(reply->param_map()->begin()->first, NetConst::Message_ID);

  // Head of the bytes: a 2-pair map, then the class-name pair.
  msgpack::object_handle handle = msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  // The map's pointers lead into memory owned by handle, so handle has to stay alive while map is
  // used.
  const auto& map = handle.get().via.map;
  ASSERT_EQ(map.size, 2u);
  // Even the two outer keys and the class name travel as hashes; only the type names inside
  // param_map are text.
  EXPECT_EQ(map.ptr[0].key.as<int32_t>(), Util::MakeHashCode("custom_class_name"));
  EXPECT_EQ(map.ptr[0].val.as<int32_t>(), Util::MakeHashCode("MsgPackMessage"));
  EXPECT_EQ(map.ptr[1].key.as<int32_t>(), Util::MakeHashCode("param_map"));
  EXPECT_EQ(map.ptr[1].val.via.array.ptr[0].as<std::string>(), "Int32");
  EXPECT_EQ(map.ptr[1].val.via.array.ptr[1].as<std::string>(), "Object");
}

// The result by its wire form: any integer form of 32 bits or fewer is an
// int32; a 64-bit form, whatever its value, and a float are not a result.
TEST(MsgPackMessage, ResultByWireForm) {
  std::vector<uint8_t> bytes = MsgPackMessage::createFail(1, std::nullopt)->Write();
  // The values of the entries sit together in one array, apart from their keys. 0x92 opens an
  // array of two, 0x01 is the result and 0xC0 the absent error text, which makes the sequence easy
  // to find.
  const std::vector<uint8_t> values = {0x92, 0x01, 0xC0};  // [1, nil]
  auto at = std::search(bytes.begin(), bytes.end(), values.begin(), values.end());
  ASSERT_NE(at, bytes.end());
  auto with = [&](std::vector<uint8_t> form) {
    // Keeps everything through 0x92, puts the given form in place of the single byte 0x01, and
    // goes on from the nil. The array count stays right because one value replaces one value.
    std::vector<uint8_t> patched(bytes.begin(), at + 1);
    patched.insert(patched.end(), form.begin(), form.end());
    patched.insert(patched.end(), at + 2, bytes.end());
    return MsgPackMessage::Read(patched);
  };
  for (auto form : std::vector<std::vector<uint8_t>>{{0x01},
                                                      {0xCC, 0x01},
                                                      {0xCD, 0x00, 0x01},
                                                      {0xCE, 0, 0, 0, 1},
                                                      {0xD0, 0x01},
                                                      {0xD1, 0x00, 0x01},
                                                      {0xD2, 0, 0, 0, 1}}) {
    // Result 1 counts as success, although the message came from createFail; the code decides, not
    // the way the message was made.
    EXPECT_TRUE(with(form)->succeeded());
    EXPECT_EQ(with(form)->error_code(), 1);
  }
  for (auto form : std::vector<std::vector<uint8_t>>{{0xCF, 0, 0, 0, 0, 0, 0, 0, 1},
                                                      {0xD3, 0, 0, 0, 0, 0, 0, 0, 1},
                                                      {0xCA, 0x3F, 0x80, 0, 0}}) {
    auto reply = with(form);
    EXPECT_THROW((void)reply->succeeded(), MsgPackMessageError);
    EXPECT_THROW((void)reply->error_code(), MsgPackMessageError);
  }
  // getLong is more lenient than error_code: it also reads the 64-bit form refused above.
  EXPECT_EQ(with({0xD3, 0, 0, 0, 0, 0, 0, 0, 1})->getLong(NetConst::Message_Result), 1);
}

TEST(MsgPackMessage, EmptyMessageWritesNilParams) {
  std::vector<uint8_t> bytes = MsgPackMessage().Write();
  EXPECT_EQ(bytes.back(), 0xC0);  // param_map: nil
  EXPECT_TRUE(MsgPackMessage::Read(bytes)->param_map() == nullptr ||
              MsgPackMessage::Read(bytes)->param_map()->empty());
}

// Covers no input at all, a map with too few pairs, a map header claiming 4294967295 pairs, and a
// valid message that lacks its last byte. The exception type is left open.
TEST(MsgPackMessage, MalformedBytesAreFormatErrors) {
  std::vector<uint8_t> good = MsgPackMessage::createFail(1, "x")->Write();
  std::vector<std::vector<uint8_t>> bad = {
      {},
      {0x81, 0x01, 0x02},                       // one pair
      {0xDF, 0xFF, 0xFF, 0xFF, 0xFF},           // a count beyond the data
      std::vector<uint8_t>(good.begin(), good.end() - 1),
  };
  for (const auto& bytes : bad) EXPECT_ANY_THROW(MsgPackMessage::Read(bytes));
}

}  // namespace

namespace {

// The bytes of the one value of a message with one entry.
std::vector<uint8_t> ValueBytes(const MsgPackMessage& message) {
  std::vector<uint8_t> bytes = message.Write();
  // The nil message serves as a ruler: without its final byte, its length is where the value
  // starts. For 200 the two messages end in cc c8 and c0, so cutting there returns cc c8.
  MsgPackMessage empty_value;
  empty_value.put(1, MsgPackValue());
  std::vector<uint8_t> nil = empty_value.Write();
  // Both messages have key 1 and differ only in the last value: nil (c0)
  // against the value's bytes.
  return std::vector<uint8_t>(bytes.begin() + static_cast<std::ptrdiff_t>(nil.size() - 1), bytes.end());
}

}  // namespace

TEST(MsgPackMessage, UnsignedValuesTravelInTheUnsignedForm) {
  struct Case {
    uint32_t value;
    std::vector<uint8_t> bytes;
  } cases[] = {{5u, {0x05}},
               {200u, {0xcc, 0xc8}},
               {0x80000000u, {0xce, 0x80, 0x00, 0x00, 0x00}},
               {0xffffffffu, {0xce, 0xff, 0xff, 0xff, 0xff}}};
  for (const Case& c : cases) {
    MsgPackMessage message;
    message.put(1, c.value);
    EXPECT_EQ(ValueBytes(message), c.bytes) << c.value;
    // Read back by its form: a 32-bit form gives the same 32 bits.
    auto read = MsgPackMessage::Read(message.Write());
    // 0xffffffff comes back as the int32_t -1, and the cast restores 4294967295. Readers of
    // unsigned values need this cast.
    EXPECT_EQ(static_cast<uint32_t>(*read->get(1)->Get<int32_t>()), c.value);
  }
}

TEST(MsgPackMessage, DebugTextMasksSecretsNestedToo) {
  auto nested = std::make_shared<MsgPackMessage>();
  // The receipt sits one level down, so it stays hidden only if masking is applied inside nested
  // messages too.
  nested->put("receipt", MsgPackValue("store-receipt"));
  nested->put("count", MsgPackValue(int32_t{4}));
  MsgPackMessage message;
  for (const char* key : {"session_id", "uuid", "pid", "fb_id", "firebase_token", "friend_firebase_token",
                          "purchase_key", "link_code", "email_address"}) {
    // Every masked value starts with the same prefix, so one search of the text covers all nine
    // keys.
    message.put(key, MsgPackValue(std::string("secret-") + key));
  }
  message.put("pid_type", MsgPackValue(int32_t{3}));
  message.put("dynm_params", nested);
  std::string text = message.ToString();
  EXPECT_EQ(text.find("secret-"), std::string::npos) << text;
  EXPECT_EQ(text.find("store-receipt"), std::string::npos) << text;
  EXPECT_NE(text.find(std::to_string(NetUtil::MakeHashCode("session_id")) + " : ***"), std::string::npos);
  // Masking goes by the whole key: "pid" is hidden while "pid_type" still shows its value. Keys
  // print as hashes, so the expected text is built from the hash.
  EXPECT_NE(text.find(std::to_string(NetUtil::MakeHashCode("pid_type")) + " : 3"), std::string::npos);
  EXPECT_NE(text.find(std::to_string(NetUtil::MakeHashCode("count")) + " : 4"), std::string::npos);
}

TEST(Base64, EncodesWhatDecodeReads) {
  struct Case {
    std::vector<uint8_t> bytes;
    // The lengths cover both paddings and none. The last case yields the 6-bit groups 62, 63 and
    // 60, which pins the standard alphabet with + and /.
    std::string text;
  } cases[] = {{{}, ""}, {{'f'}, "Zg=="}, {{'f', 'o'}, "Zm8="}, {{'f', 'o', 'o'}, "Zm9v"}, {{0xfb, 0xff}, "+/8="}};
  for (const Case& c : cases) {
    EXPECT_EQ(EncodeBase64(c.bytes), c.text);
    EXPECT_EQ(DecodeBase64(c.text), c.bytes);
  }
}
