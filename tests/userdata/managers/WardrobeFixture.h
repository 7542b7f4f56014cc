#pragma once
// The wardrobe's player and tables for the catalogue tests: the castle (1)
// with two skins, a listed hero (1101, owned) with two skins, a hero kept
// for later leagues (1102, owned) and one neither listed nor owned (1103);
// four emoticons (3 and 7 on sale for gold, 5 given away, 9 in the store);
// promotions, "google" store rows, the skin season 2026/2 and its
// discounts, on a clock that stands still.

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "refdata/RefTablesFixture.h"
#include "userdata/LocalPref.h"
#include "userdata/SyncTestTree.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/BuffSkinSkillData.h"
#include "userdata/managers/FakeUtcClock.h"

namespace wardrobetest {

constexpr int64_t kHour = 3'600'000;
constexpr int32_t kCastle = 1;
constexpr int32_t kHero = 1101;

inline void LoadTables() {
  reftest::LoadFresh({
      {"RefActor", R"({"c":["id","type","rarity","unlock_league_ref_id","portrait_main","actor_data","icon"],"r":[
        [1,1,0,0,"castle_a","",""],[1101,3,5,2,"p_knight","a_knight","i_knight"],
        [1102,3,5,99,"p_late","a_late","i_late"],[1103,3,5,99,"p_far","a_far","i_far"],[2001,2,1,0,"p_unit","",""]]})"},
      {"RefSkin", R"({"c":["skin_id","target_actor","promotion_type","param1","param2","param3"],"r":[
        [101,1,0,"castle_b","",""],[102,1,1,"castle_c","",""],
        [110101,1101,0,"a_knight_red","p_knight_red","i_knight_red"],[110102,1101,0,"","p_knight_soon","i_soon"]]})"},
      {"RefSkinPromotion", R"({"c":["skin_id","outgame_product_id","ingame_payment_type","ingame_payment_amount","ingame_discount_rate"],"r":[
        [101,501,1,1000,0.3],[102,502,2,500,0.3],[110101,503,1,1000,0.3],[110102,504,1,0,0]]})"},
      {"RefEmoticon", R"({"c":["emoticon_id","promotion_type","param1"],"r":[[3,0,"emo_wave"],[5,1,"emo_free"],[7,0,"emo_cry"],[9,0,"emo_store"]]})"},
      {"RefEmoticonPromotion", R"({"c":["emoticon_id","outgame_product_id","ingame_payment_type","ingame_payment_amount","ingame_discount_rate"],"r":[
        [3,0,1,200,0.5],[5,0,1,0,0],[7,0,2,30,0],[9,509,0,0,0]]})"},
      {"RefPurchaseInfo", R"({"c":["id","platform","product_type","product_ref_id","price","purchase_key"],"r":[
        [1,"apple",12,501,9.99,"a.skin"],[2,"google",12,501,4.99,"g.skin"],[3,"google",13,501,2.99,"g.skin.dc"],
        [4,"google",16,509,0.99,"g.emo"]]})"},
  });
}

// The login's shared catalogues, which the fixture fills in place of a reply.
inline SharedDataManager& Shared() {
  return const_cast<SharedDataManager&>(UserDataManager::instance().shared_data_manager());
}

inline std::shared_ptr<ClientSkin> Windows(int32_t id, int64_t in_begin, int64_t in_end, int64_t out_begin,
                                           int64_t out_end) {
  auto row = std::make_shared<ClientSkin>();
  row->skin_id = id;
  row->ingame_promotion_begin_tick = in_begin;
  row->ingame_promotion_end_tick = in_end;
  row->outgame_promotion_begin_tick = out_begin;
  row->outgame_promotion_end_tick = out_end;
  return row;
}

inline std::shared_ptr<ClientEmoticon> EmoticonWindows(int32_t id, int64_t in_end, int64_t out_end) {
  auto row = std::make_shared<ClientEmoticon>();
  row->emoticon_id = id;
  row->ingame_promotion_begin_tick = -kHour;
  row->ingame_promotion_end_tick = in_end;
  row->outgame_promotion_begin_tick = -kHour;
  row->outgame_promotion_end_tick = out_end;
  return row;
}

// "skin", "skin_slot", "emoticon", "emoticon_slot" rows of the player.
inline void PlayerSkins(const std::string& skins, const std::string& slots, const std::string& emoticons = "",
                        const std::string& emoticon_slots = "") {
  auto root = synctest::Node();
  synctest::Add(*root, "system", synctest::Node(R"({"c":["season_year","season_seq"],"r":[[2026,2]]})"));
  synctest::Add(*root, "skin", synctest::Node(R"({"c":["slot_id","skin_id"],"r":[)" + skins + "]}"));
  synctest::Add(*root, "skin_slot", synctest::Node(R"({"c":["slot_id","target_actor","skin_id"],"r":[)" + slots + "]}"));
  synctest::Add(*root, "emoticon", synctest::Node(R"({"c":["slot_id","emoticon_id"],"r":[)" + emoticons + "]}"));
  synctest::Add(*root, "emoticon_slot",
                synctest::Node(R"({"c":["slot_id","emoticon_id"],"r":[)" + emoticon_slots + "]}"));
  UserDataManager::instance().skin_manager().Update("/user/skin", *root);
}

class Player {
 public:
  Player() {
    UserDataManager::DestroyInstance();
    UserDataManager::instance().Init();
    LoadTables();
    UserDataManager::instance().card_manager().Update(
        "/user/card", *synctest::Node(R"({"c":["ref_id","level"],"r":[[1101,1],[1102,1],[2001,1]]})"));
    // The seen marks' preferences, on a device store in memory.
    LocalPref::SetAccountHook([] { return LocalPrefAccount{true, "http://wardrobe.test", 7003}; });
    LocalPref::InitSingleton(*engine_.CreateGameObject("LocalPref"));
    LocalPref::removePrivate(Util::MakeHashCode("New_Skin_Id"));
    LocalPref::removePrivate(Util::MakeHashCode("New_Emoticon_Id"));
  }
  ~Player() {
    LocalPref::SetAccountHook(nullptr);
    UserDataManager::DestroyInstance();
    RefDataManager::Clear();
  }
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  progresstest::FakeUtcClock clock;

 private:
  engine::Engine engine_{engine::EngineOptions{}};
};

}  // namespace wardrobetest
