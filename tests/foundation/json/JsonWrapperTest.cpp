#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/json/JsonArray.h"
#include "foundation/json/JsonObject.h"

namespace {

std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const JsonError& e) {
    return e.what();
  }
  return "(no error)";
}

TEST(JsonObject, NumericGettersNarrowAndTruncate) {
  JsonObject o(R"({"a": 2.9, "b": -2.9, "c": 4294967297, "d": 7, "e": 1e2, "f": 1e300, "g": "x", "h": null})");
  struct Case {
    const char* key;
    int32_t integer;
    double as_double;
  } cases[] = {{"a", 2, 2.9}, {"b", -2, -2.9}, {"c", 1, 4294967297.0},
               {"d", 7, 7.0}, {"e", 100, 100.0}, {"f", INT32_MIN, 1e300}};
  for (const auto& c : cases) {
    EXPECT_EQ(o.getInteger(c.key), c.integer) << c.key;
    EXPECT_EQ(o.getDouble(c.key), c.as_double) << c.key;
    EXPECT_EQ(o.getFloat(c.key), static_cast<float>(c.as_double)) << c.key;
  }
  EXPECT_EQ(ErrorOf([&] { o.getInteger("zz"); }), "getInteger fail : can't find key : zz");
  EXPECT_EQ(ErrorOf([&] { o.getFloat("zz"); }), "getFloat fail : can't find key : zz");
  EXPECT_EQ(ErrorOf([&] { o.getInteger("g"); }), "getInteger fail : unknown type - string");
  EXPECT_EQ(ErrorOf([&] { o.getFloat("h"); }), "getFloat fail : unknown type - null");
  EXPECT_THROW(o.getDouble("zz"), JsonError);
  EXPECT_THROW(o.getDouble("g"), JsonError);
}

TEST(JsonObject, KindedGetters) {
  JsonObject o(R"({"n": 3, "s": "text", "t": true, "m": {"k": 1}, "l": [1, 2]})");
  EXPECT_EQ(o.getString("s"), "text");
  EXPECT_EQ(o.getString("n"), std::nullopt);  // not an error here
  EXPECT_EQ(o.getString("missing"), std::nullopt);
  EXPECT_TRUE(o.getBool("t"));
  EXPECT_EQ(ErrorOf([&] { o.getBool("missing"); }), "getBool fail : can't find key : missing");
  EXPECT_THROW(o.getBool("n"), JsonError);
  ASSERT_TRUE(o.getJsonObject("m"));
  EXPECT_EQ(o.getJsonObject("m")->getInteger("k"), 1);
  EXPECT_FALSE(o.getJsonObject("l"));
  EXPECT_FALSE(o.getJsonArray("m"));
  EXPECT_EQ(o.getJsonArray("l")->size(), 2);
  EXPECT_TRUE(o.contains("m"));
  EXPECT_FALSE(o.contains("x"));
}

TEST(JsonObject, PutReplacesAndKeepsInsertionOrder) {
  JsonObject o;
  o.put("z", 1);
  o.put("a", 2.5f);
  o.put("flag", true);
  o.put("none", nullptr);
  o.put("text", "hi");
  o.put("z", "second");  // the old entry goes, the key moves to the end
  EXPECT_EQ(o.encode(), R"({"a":2.5,"flag":true,"none":null,"text":"hi","z":"second"})");
  EXPECT_EQ(o.getMap()->size(), 5u);
  EXPECT_EQ(ErrorOf([&] { o.put("big", int64_t{1}); }), "not supported value : int64");
}

TEST(JsonArray, GettersAndTheirErrors) {
  JsonArray a(R"([2.9, -2.9, 4294967297, "s", null, {"k": true}, [5], true])");
  EXPECT_EQ(a.size(), 8);
  EXPECT_EQ(a.getInteger(0), 2);
  EXPECT_EQ(a.getInteger(1), -2);
  EXPECT_EQ(a.getInteger(2), 1);
  EXPECT_EQ(a.getDouble(2), 4294967297.0);
  EXPECT_EQ(a.getFloat(0), 2.9f);
  EXPECT_EQ(a.getString(3), "s");
  EXPECT_EQ(a.getString(4), std::nullopt);
  EXPECT_THROW(a.getString(0), JsonError);  // unlike JsonObject, a cast error
  EXPECT_TRUE(a.getJsonObject(5)->getBool("k"));
  EXPECT_FALSE(a.getJsonObject(6));
  EXPECT_EQ(a.getJsonArray(6)->getInteger(0), 5);
  EXPECT_FALSE(a.getJsonArray(5));

  for (int pos : {-1, 8}) {
    EXPECT_EQ(ErrorOf([&] { a.getInteger(pos); }), "getInteger fail : index out of range");
    EXPECT_EQ(ErrorOf([&] { a.getFloat(pos); }), "getFloat fail : index out of range");
    EXPECT_EQ(ErrorOf([&] { a.getDouble(pos); }), "getDouble fail : index out of range");
    EXPECT_EQ(ErrorOf([&] { a.getJsonObject(pos); }), "getJsonObject fail : index out of range");
    EXPECT_EQ(ErrorOf([&] { a.getJsonArray(pos); }), "getJsonArray fail : index out of range");
    EXPECT_THROW(a.getString(pos), JsonError);
  }
  EXPECT_EQ(ErrorOf([&] { a.getInteger(3); }), "getInteger fail : unknown type - string");
  EXPECT_EQ(ErrorOf([&] { a.getFloat(7); }), "getFloat fail : unknown type - bool");
  EXPECT_EQ(ErrorOf([&] { a.getDouble(4); }), "getDouble fail : unknown type - null");
}

TEST(JsonArray, AddTakesOnlyItsKinds) {
  JsonArray a;
  a.add(1);
  a.add(0.5f);
  a.add(0.1);
  a.add("s");
  a.add(JsonArray("[1]"));
  a.add(JsonObject(R"({"k":2})"));
  EXPECT_EQ(a.encode(), R"([1.0,0.5,0.1,"s",[1],{"k":2}])");
  EXPECT_EQ(ErrorOf([&] { a.add(true); }), "not supported value : bool");
  EXPECT_EQ(ErrorOf([&] { a.add(nullptr); }), "not supported value : null");
  EXPECT_EQ(ErrorOf([&] { a.add(int64_t{3}); }), "not supported value : int64");
  EXPECT_EQ(a.size(), 6);
}

TEST(JsonWrappers, ElementsAreSharedNotCopied) {
  JsonObject root(R"({"inner": {"v": 1}, "list": []})");
  JsonObject inner = *root.getJsonObject("inner");
  inner.put("v", 2);
  root.getJsonArray("list")->add(3);
  EXPECT_EQ(root.encode(), R"({"inner":{"v":2.0},"list":[3.0]})");
  // A put over a key leaves the old value alive for whoever still holds it.
  root.put("inner", "gone");
  EXPECT_EQ(inner.getDouble("v"), 2.0);
  // A container cannot take itself in, directly or through a child.
  JsonArray list = *root.getJsonArray("list");
  EXPECT_THROW(list.add(list), JsonError);
  JsonArray child;
  list.add(child);
  EXPECT_THROW(child.add(list), JsonError);
  EXPECT_THROW(inner.put("self", inner), JsonError);
}

TEST(JsonWrappers, TextOfTheWrongKindOrMalformedHoldsNothing) {
  const char* texts[] = {"[1,2]", "{\"a\":1}", "42", "", "{\"a\":", "[1] x", "{\"a\":1,}", "nul"};
  for (const char* text : texts) {
    JsonObject o(text);
    JsonArray a(text);
    bool is_object = std::string(text) == "{\"a\":1}";
    bool is_array = std::string(text) == "[1,2]";
    EXPECT_EQ(o.getMap() != nullptr, is_object) << text;
    EXPECT_EQ(a.getList() != nullptr, is_array) << text;
    if (!is_object) {
      EXPECT_THROW(o.contains("a"), JsonError) << text;
      EXPECT_THROW(o.put("a", 1), JsonError) << text;
      EXPECT_THROW(o.encode(), JsonError) << text;
    }
    if (!is_array) {
      EXPECT_THROW(a.size(), JsonError) << text;
      EXPECT_THROW(a.add(1), JsonError) << text;
    }
  }
  EXPECT_FALSE(JsonObject::parse(""));
  EXPECT_TRUE(JsonObject::parse("{}")->getMap());
  EXPECT_FALSE(JsonObject::parse("[]")->getMap());
  // Nesting deeper than the reader takes is refused, not a stack overflow.
  std::string deep(100000, '[');
  EXPECT_EQ(JsonArray(deep + std::string(100000, ']')).getList(), nullptr);
  std::string ok(JsonValue::kMaxDepth, '[');
  EXPECT_NE(JsonArray(ok + std::string(JsonValue::kMaxDepth, ']')).getList(), nullptr);
}

TEST(JsonWrappers, EncodeParsesBackToTheSameText) {
  const std::string text = R"({"b":[1,-2,3.25,"\u00e9\n",null,true,{}],"a":{"x":9223372036854775807}})";
  JsonObject o(text);
  EXPECT_EQ(o.encode(), JsonObject(o.encode()).encode());
  EXPECT_EQ(o.getJsonArray("b")->getString(3), "\xC3\xA9\n");
  EXPECT_EQ(o.getJsonObject("a")->getDouble("x"), 9223372036854775807.0);
  EXPECT_EQ(o.encode().substr(0, 5), R"({"b":)");  // key order as read
}

}  // namespace
