/*
 * Prepares a small, fully known set of actors, skins, sale windows, season discounts and owned
 * cards, and opens the wardrobe over it. SetUp fills the reference tables, the shared data and the
 * player's data, but builds no screen. A test may then change cards, worn skins or windows through
 * the static helpers, and Open builds the skin information and the four screens from whatever
 * stands at that moment. Changes made after Open reach the screens only by way of a refresh or a
 * server reply, such as the one AnswerEquip prepares. TearDown clears the hooks and the colour
 * loader, which are global and would otherwise carry over into the next test.
 */
#pragma once
// The wardrobe's hero and castle skin tabs on the sample server in process.
// Heroes 1000-1002 are listed; 1003 is kept for a later league and owned as
// a card only; 1004 likewise, but named early access (with 1001, already
// listed). Hero 1000's skins: 100001 on sale for gold at 30 % off, 100002
// preparing (no model), 100003 the store's. Hero 1002 has 100201 for gold.
// The castle: 101 in team colours and 102 plain, both for gold; 103 has no
// tier-2 picture. The player owns heroes 1000 and 1003.

#include <string>
#include <vector>

#include "actors/presentation/TeamColorData.h"
#include "actors/templates/ActorTemplateLoader.h"
#include "engine/rendering/Texture.h"
#include "refdata/constants/ConstKeys.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/collection/CollectionScreenFixture.h"
#include "ui/framework/popup/UIPopup.h"
#include "ui/framework/popup/UIPopup_Button.h"
#include "ui/screens/collection/wardrobe/UICastleSkin_Select.h"
#include "ui/screens/collection/wardrobe/UIEmotion_Select.h"
#include "ui/screens/collection/wardrobe/UIHeroSkin_Select.h"
#include "ui/screens/collection/wardrobe/UIWardrobe.h"
#include "ui/screens/collection/wardrobe/WardrobeHooks.h"
#include "ui/screens/collection/wardrobe/WardrobeSamples.h"
#include "userdata/managers/FakeUtcClock.h"
#include "userdata/managers/cosmetics/SkinManager_Client.h"

namespace collectionscreen {

// One hour in milliseconds, the unit of the sale windows' ticks.
constexpr int64_t kSkinHour = 3'600'000;

// The members of built are filled by Open, so a test must call it before it touches a screen.
class SkinTabsTest : public CollectionScreenTest {
 protected:
  // The order matters: the base set-up comes first, because the tables and the player's data here
  // are laid over it.
  void SetUp() override {
    CollectionScreenTest::SetUp();
    {
      // The braces end the capture right after the templates are loaded, so log lines from the
      // rest of the test are not swallowed.
      engine::LogCapture quiet;  // the skins' models
      ActorTemplateLoader::LoadDirectory(PROJECT_DATA_DIR "/templates", engine.templates());
    }
    // Gives the id of an early access setting as text, to be spliced into the table below: the
    // first names hero 1001 and the second 1004.
    auto key = [](int i) { return std::to_string(Const::MatchConfig_Casual_EarlyAccessCards[static_cast<size_t>(i)]); };
    // The rows hang together by id. Skin 100003 has store product 503, which the purchase row
    // names in product_ref_id and so gives its key "g.skin.blue". Skins 100002 and 103 have no
    // promotion row at all. League 99 is what keeps heroes 1003 and 1004 back, against league 2
    // for the others. Castle skin 102 is listed at 600 gold with a rate of 0.25.
    reftest::LoadTables({
        {"RefActor", R"({"c":["id","type","rarity","unlock_league_ref_id","portrait_main","actor_data","icon","move_speed","scale"],"r":[
          [1,1,0,0,"castle_a","","",0,1],[1000,3,5,2,"p_dereze","hero_dereze","i_dereze",1.5,1],[1001,3,5,2,"p_zovoru","hero_zovoru","i_zovoru",1,1],
          [1002,3,5,2,"p_zoro","hero_zoro","i_zoro",1,1],[1003,3,5,99,"p_late","a_late","i_late",1,1],[1004,3,5,99,"p_early","a_early","i_early",1,1]]})"},
        {"RefMatchConfig", R"({"c":["id","value"],"r":[[)" + key(0) + ",1001.0],[" + key(1) + ",1004.0]]}"},
        {"RefSkin", R"({"c":["skin_id","target_actor","view_sequence","team_color","param1","param2","param3"],"r":[
          [100001,1000,3,false,"hero_dereze","p_dereze_red","i_dereze_red"],[100002,1000,1,false,"","p_dereze_soon","i_soon"],
          [100003,1000,2,false,"hero_dereze","p_dereze_blue","i_dereze_blue"],[100201,1002,1,false,"hero_zoro","p_zoro_red","i_zoro_red"],
          [101,1,1,true,"castle_b","",""],[102,1,2,false,"castle_c","",""],[103,1,3,false,"castle_d","",""]]})"},
        {"RefSkinPromotion", R"({"c":["skin_id","outgame_product_id","ingame_payment_type","ingame_payment_amount","ingame_discount_rate"],"r":[
          [100001,0,1,1000,0.3],[100003,503,0,0,0],[100201,0,1,800,0],[101,0,1,500,0],[102,0,1,600,0.25]]})"},
        {"RefPurchaseInfo", R"({"c":["id","platform","product_type","product_ref_id","price","purchase_key"],"r":[
          [5,"google",12,503,2.99,"g.skin.blue"]]})"},
    });
    // The accessor gives a const reference; the cast lets the fixture fill the shared tables
    // directly instead of through a server message.
    auto& shared = const_cast<SharedDataManager&>(UserDataManager::instance().shared_data_manager());
    // Only skins with a promotion row get a window, and 100003's is the store one.
    SharedDataManager::Update(shared.dic_client_skin, {Window(100001, true), Window(100003, false), Window(100201, true),
                                                       Window(101, true), Window(102, true)});
    // The season here and the one in the player's system row below are the same pair, 2026 and 2;
    // change them together. The two discounted ids are the skins whose promotion rows carry a rate
    // above zero.
    auto discount = std::make_shared<ClientSkinDiscount>();
    discount->season_year = 2026;
    discount->season_seq = 2;
    discount->discount_hero_skin_id = {100001};
    discount->discount_castle_skin_id = {102};
    SharedDataManager::Update(shared.dic_client_skin_dc, {discount});
    Sync(json::parse(R"({"/user": {"/skin": {"/system": {"": {"c": ["season_year","season_seq"], "r": [[2026,2]]}}}}})"));
    Cards("[7001,1000,1,1,0,false],[7001,1003,1,1,0,false]");
    // Starts with no skin owned and none worn.
    Wearing("");
    BuildIcons();
    // Turns a purchase key into a price that can be recognised: "g.skin.blue" becomes
    // "$g.skin.blue".
    WardrobeHooks::Get().store_price = [](const std::string& key) { return "$" + key; };
  }
  void TearDown() override {
    WardrobeHooks::Get() = {};
    TeamColorData::SetLoader(nullptr);
    CollectionScreenTest::TearDown();
  }

  // Sets one pair of ticks, in game or store, and leaves the other at its default. The window
  // begins one hour before tick 0; a test can pass an earlier end to get one that has closed.
  static std::shared_ptr<ClientSkin> Window(int32_t id, bool in_game, int64_t end = kSkinHour) {
    auto row = std::make_shared<ClientSkin>();
    row->skin_id = id;
    (in_game ? row->ingame_promotion_begin_tick : row->outgame_promotion_begin_tick) = -kSkinHour;
    (in_game ? row->ingame_promotion_end_tick : row->outgame_promotion_end_tick) = end;
    return row;
  }
  static void Cards(const std::string& rows) {
    Sync(json::parse(R"({"/user": {"/card": {"": {"c": ["user_id","ref_id","level","count","card_state","book_mark"], "r": [)" +
                     rows + "]}}}}"));
  }
  // Owned skins and the worn ones, as "skin_id" and "slot,actor,skin" rows.
  static void Wearing(const std::string& slots, const std::string& owned = "") {
    // Both tables go into one sync, so leaving out the owned skins sends an empty list of them and
    // does not skip the table.
    Sync(json::parse(R"({"/user": {"/skin": {"/skin": {"": {"c": ["slot_id","skin_id"], "r": [)" + owned +
                     R"(]}}, "/skin_slot": {"": {"c": ["slot_id","target_actor","skin_id"], "r": [)" + slots + "]}}}}}"));
  }
  // The castle pictures at tiers 1-3 of every castle skin but 103's tier 2.
  void BuildIcons() {
    // The object stays inactive until its lists are filled, so whatever the manager does on
    // becoming active finds them complete.
    engine::GameObject* o = engine.CreateGameObject("Icons");
    o->SetActive(false);
    icons = o->AddComponent<Others_IconsData_Manager>();
    for (const std::string name : {"castle_a", "castle_b", "castle_c", "castle_d"}) {
      for (int tier = 1; tier <= 3; ++tier) {
        // Names are the castle's with the tier added, such as "castle_b2"; "castle_d2" is the one
        // left out.
        if (name == "castle_d" && tier == 2) continue;
        icons->sprite_townhall.push_back(std::make_shared<IconSprite>(IconSprite{name + std::to_string(tier)}));
      }
    }
    // Gold stands at index 1, the same number as the payment type of the gold offers in the
    // promotion table.
    icons->sprite_payment = {std::make_shared<IconSprite>(IconSprite{"pay_ruby"}),
                             std::make_shared<IconSprite>(IconSprite{"pay_gold"})};
    o->SetActive(true);
  }
  // Opens the wardrobe built afresh on a tab, after the login's set-up.
  void Open(int tab) {
    // Has to come after the tables, windows and syncs it is built from, and before the screens
    // that show it.
    SkinManager_Client::instance().InitSkinInfoData();
    built = WardrobeSamples::Build(*ui_root);
    // Two loops and not one: all four screens are registered before the first InitUserData, so
    // that step can reach any of the others.
    for (UISingletonBase* s : std::initializer_list<UISingletonBase*>{built.wardrobe, built.heroes, built.castle,
                                                                      built.emoticons}) {
      s->InitSingleton();
    }
    for (UISingletonBase* s : std::initializer_list<UISingletonBase*>{built.wardrobe, built.heroes, built.castle,
                                                                      built.emoticons}) {
      s->InitUserData();
    }
    built.wardrobe->Show(tab);
    Settle();
  }
  // A success carrying the player's skins after it.
  void AnswerEquip(const std::string& slots, const std::string& owned = "") {
    // The rows are captured by value, because the handler runs when the request arrives, after
    // this call has returned.
    answers->SetOverride(MessageID::Skin_Equip, [slots, owned](const MsgPackMessage&) {
      return logintest::Pack(json{{"sync_data", json::parse(R"({"/user": {"/skin": {"/skin": {"": {"c": ["slot_id","skin_id"], "r": [)" +
                                                            owned + R"(]}}, "/skin_slot": {"": {"c": ["slot_id","target_actor","skin_id"], "r": [)" +
                                                            slots + "]}}}}}")}});
    });
  }

  // As a member it exists before SetUp runs and until after TearDown, so the time is under the
  // test's control throughout.
  progresstest::FakeUtcClock clock;
  WardrobeSamples::Screens built;
  Others_IconsData_Manager* icons = nullptr;
};

}  // namespace collectionscreen
