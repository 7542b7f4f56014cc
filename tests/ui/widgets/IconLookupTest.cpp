// Icons by name from the sprite packs (family fallbacks, remembered misses,
// a pack missing from the build) and the fixed sprite lists.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/log/Log.h"
#include "engine/assets/Resources.h"
#include "engine/assets/ResourcesCache.h"
#include "refdata/actors/RefActor.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/widgets/icons/IconSpriteLookup.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/framework/widgets/icons/SpritePack.h"

namespace {

std::string PackList() {
  std::ifstream in(std::string(PROJECT_DATA_DIR) + "/icons/sprite_packs.json");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class IconLookupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Resources::Clear();
    ResourcesCache::Clear();
    IconSpriteLookup::Reset();
    // The event pack is listed but missing from the build.
    ASSERT_TRUE(SpritePacks::AddBuiltIn(PackList(), {"pack_event"}));
    // Reached only if the pack list was accepted: a failed ASSERT returns from SetUp, and gtest
    // then skips the test body.
    IconSpriteLookup::Install();
  }
  void TearDown() override {
    // The lookup is global, so it is taken out first and the state behind it is cleared
    // afterwards.
    IconData::Install(nullptr);
    IconSpriteLookup::Reset();
    engine::Resources::Clear();
    ResourcesCache::Clear();
  }
  static std::string Name(std::string_view asked) {
    auto sprite = IconData::GetSprite(asked);
    return sprite != nullptr ? sprite->name : "<none>";
  }
};

TEST_F(IconLookupTest, NamesFallBackToTheirFamilyByPrefixInOrder) {
  struct Case {
    const char* asked;
    const char* shown;
  };
  // The fallback may come from another family: icon_skill_fire has no skill icon to fall back on
  // and gives the random hero card. A name that starts with no known prefix, such as icon_misc,
  // gives none.
  const Case cases[] = {
      {"icon_card_archer", "icon_card_archer"},            // listed
      {"icon_card_hero_knight", "icon_card_hero_knight"},  // listed, hero prefix
      {"icon_card_hero_gone", "icon_card_hero_random"},    // the hero prefix before the card prefix
      {"icon_card_hero_", "icon_card_hero_random"},        // exactly the prefix
      {"icon_card_gone", "icon_card_unknown"},
      {"icon_profile_99", "icon_profile_01"},
      {"icon_skill_fire", "icon_card_hero_random"},
      {"icon_guild_bg7", "icon_guild_bg01"},
      {"icon_guild_symbol7", "icon_guild_symbol01"},
      {"icon_card", "<none>"},  // shorter than any prefix
      {"icon_misc", "<none>"},
      {"", "<none>"},
  };
  for (const Case& c : cases) EXPECT_EQ(Name(c.asked), c.shown) << c.asked;
}

// Four lookups leave one error. The second icon_card_gone still gets its fallback but reports
// nothing, and the empty name is silent from its first lookup on.
TEST_F(IconLookupTest, AMissIsReportedOnceAndRemembered) {
  engine::LogCapture log;
  EXPECT_EQ(Name("icon_card_gone"), "icon_card_unknown");
  EXPECT_EQ(Name("icon_card_gone"), "icon_card_unknown");
  EXPECT_EQ(Name(""), "<none>");
  EXPECT_EQ(Name(""), "<none>");
  const auto errors = log.texts(engine::LogLevel::kError);
  ASSERT_EQ(errors.size(), 1u);
  // The message names the icon that was asked for, not the fallback that was shown.
  EXPECT_EQ(errors[0], "can't find icon sprite : icon_card_gone");
}

TEST_F(IconLookupTest, AMissingPackGivesNoneForEachOfItsNamesOnce) {
  engine::LogCapture log;
  EXPECT_EQ(Name("icon_event_lantern"), "<none>");
  EXPECT_EQ(Name("icon_event_lantern"), "<none>");
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "load fail sprite pack : pack_event"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "load sprite pack fail : pack_event"));
  const auto errors = log.texts(engine::LogLevel::kError);
  // Counts this one text, not all errors, so a further error about the icon itself would not fail
  // the test. Two lookups and a count of 1 mean the load is not reported again.
  EXPECT_EQ(std::count(errors.begin(), errors.end(), "load fail sprite pack : pack_event"), 1);
  // The other packs are unharmed.
  EXPECT_EQ(Name("icon_coin_snow"), "icon_coin_snow");
}

TEST_F(IconLookupTest, AnUnreadablePackListEntersNothing) {
  // SetUp has already entered a good list. Without this clear the last check would find that map
  // and say nothing about the bad ones.
  engine::Resources::Clear();
  // In turn: an array where an object belongs, a pack whose value is a string instead of a list, a
  // list holding a number, and text that does not parse.
  for (const char* bad : {"[1, 2]", "{\"p\": \"icon\"}", "{\"p\": [3]}", "{not json"}) {
    EXPECT_FALSE(SpritePacks::AddBuiltIn(bad)) << bad;
  }
  EXPECT_EQ(engine::Resources::Load<SpritePackMap>(SpritePacks::kMapPath), nullptr);
}

using Sprite = Others_IconsData_Manager::Sprite;
// A sprite with nothing but a name, which is enough to tell which list entry an accessor picked.
Sprite S(const std::string& name) { return std::make_shared<IconSprite>(IconSprite{name}); }
std::string N(const Sprite& s) { return s != nullptr ? s->name : "<none>"; }

class FixedSpritesTest : public IconLookupTest {
 protected:
  void SetUp() override {
    IconLookupTest::SetUp();
    // The position in each list is what the accessors choose by, so the order here is part of the
    // test: pay_key is entry 2 and pay_gold_bundle entry 3.
    m.sprite_payment = {S("pay_ruby"), S("pay_gold"), S("pay_key"), S("pay_gold_bundle")};
    m.sprite_notice_icon = {S("notice_1"), S("notice_2"), S("notice_3")};
    m.sprite_shop_img = {S("shop_0"), S("shop_1")};
    for (const char* f : {"frame_normal", "frame_rare", "frame_unique", "frame_legend", "frame_hero"}) {
      m.sprite_card_frame.push_back(S(f));
    }
    // The same goes for the unit marks: reordering these names would change what the unit type
    // test sees.
    for (const char* t : {"melee", "ranged", "air", "hero", "structure", "spell", "random", "artifact"}) {
      m.sprite_actor_type.push_back(S(t));
    }
    // Also the answer for reward types that have no icon of their own.
    m.sprite_log_global = S("logo_global");
    // Entry 0 is the edition's general logo, entry 1 the one for ZH_TW.
    m.sprite_logo_brenlow = {S("logo_region"), S("logo_region_tw")};
  }
  void TearDown() override {
    // The hooks and the language are static and outlive the fixture, so they are put back here,
    // where a failed expectation cannot skip it.
    Others_IconsData_Manager::hooks() = {};
    StringManager::set_cur_language_type(StringManager::EN);
    IconLookupTest::TearDown();
  }
  Others_IconsData_Manager m;
};

TEST_F(FixedSpritesTest, AccessorsClampOrGiveNoneAsTheirTablesSay) {
  // Notice icons count from 1, and a number past either end gives the first, not the nearest: 4
  // gives notice_1. Shop images count from 0. Payment type 70 gives entry 2 without the flag and
  // none with it, while type 10 with the flag gives entry 3. Names starting with icon_ come from
  // the packs and need the installed lookup.
  const std::vector<std::pair<Sprite, std::string>> cases = {
      {m.GetUINoticeIcon(0), "notice_1"},   {m.GetUINoticeIcon(3), "notice_3"},
      {m.GetUINoticeIcon(4), "notice_1"},   {m.GetShopImg(-1), "shop_0"},
      {m.GetShopImg(1), "shop_1"},          {m.GetCardFrame("icon_shop_herocard"), "frame_hero"},
      {m.GetCardFrame("icon_shop_epiccard"), "<none>"},
      {m.GetPaymentIcon(70, false), "pay_key"},
      {m.GetPaymentIcon(70, true), "<none>"},
      {m.GetPaymentIcon(10, true), "pay_gold_bundle"},
      {m.GetPaymentIcon(30, true), "icon_shop_ruby_04"},
      {m.GetPaymentIcon_RefID(10, 2), "icon_card_gold"},
      {m.GetPaymentIcon_RefID(10, 1), "pay_gold_bundle"},
      {m.GetPaymentIcon_RefID(30, 2), "icon_shop_ruby_02"},
      {m.GetPaymentIcon_RefID(130, 5), "icon_card_hero_random"},  // no skin of that id
      {m.GetCardPowderIcon(3), "icon_essence_unique"},
      {m.GetCardPowderIcon(6), "<none>"},
      {m.GetBtnFrame(99), "<none>"},
      {m.GetTeamBanner(0), "<none>"},  // the list is absent
  };
  // Many cases share this line, so the index is what identifies a failing one.
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(N(cases[i].first), cases[i].second) << "case " << i;
}

TEST_F(FixedSpritesTest, TypesWithoutAnIconOfTheirOwnGiveTheLogoWithAWarning) {
  engine::LogCapture log;
  EXPECT_EQ(N(m.GetPaymentIcon_RefID(110, 1)), "logo_global");
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, "reward_type default"));
  // The capture still holds the first warning, but the two texts differ, so each check belongs to
  // its own call.
  EXPECT_EQ(N(m.GetPaymentIcon_RefID(0, 0)), "logo_global");
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, "reward_type none"));
}

TEST_F(FixedSpritesTest, UnitTypeMarksFollowTypeAirAndRange) {
  // Sets just the three fields that the mark depends on here; the rest keep their defaults.
  auto actor = [](int32_t type, bool air, int range) {
    RefActor a;
    a.type = type;
    a.is_air_unit = air;
    a.attack_range = IntFloat(range);
    return a;
  };
  // The cast gives the null a pointer type, so the call is resolved for a RefActor.
  EXPECT_EQ(N(m.GetUnitType(static_cast<const RefActor*>(nullptr))), "<none>");
  // Each actor changes what decides. Among type 2, flying wins over range: air has range 3 and
  // still is not "ranged". For the other types the type alone decides: the building keeps its mark
  // despite range 5, and type 100 keeps its own although it flies.
  const RefActor melee = actor(2, false, 0), ranged = actor(2, false, 3), air = actor(2, true, 3),
                 hero = actor(3, false, 0), building = actor(1, false, 5), random = actor(100, true, 0);
  EXPECT_EQ(N(m.GetUnitType(&melee)), "melee");  // a range of exactly zero
  EXPECT_EQ(N(m.GetUnitType(&ranged)), "ranged");
  EXPECT_EQ(N(m.GetUnitType(&air)), "air");
  EXPECT_EQ(N(m.GetUnitType(&hero)), "hero");
  EXPECT_EQ(N(m.GetUnitType(&building)), "structure");
  EXPECT_EQ(N(m.GetUnitType(&random)), "random");
}

TEST_F(FixedSpritesTest, TheRegionalEditionShowsItsOwnLogoAndSwapsTwoEssences) {
  // The hook alone turns the edition on; the language then only picks between its two logos.
  Others_IconsData_Manager::hooks().ui_brenlow = [] { return true; };
  StringManager::set_cur_language_type(StringManager::ZH_TW);
  EXPECT_EQ(N(m.GetOrdovaneLogo()), "logo_region_tw");
  StringManager::set_cur_language_type(StringManager::EN);
  EXPECT_EQ(N(m.GetOrdovaneLogo()), "logo_region");
  // Without the hook, 3 gives icon_essence_unique, as the accessor test expects. Here 3 and 4
  // change places.
  EXPECT_EQ(N(m.GetCardPowderIcon(3)), "icon_essence_legend");
  EXPECT_EQ(N(m.GetCardPowderIcon(4)), "icon_essence_unique");
  // With no regional logo listed, the global one is used even though the hook still says true.
  m.sprite_logo_brenlow.clear();
  EXPECT_EQ(N(m.GetOrdovaneLogo()), "logo_global");
}

}  // namespace
