// Buffs with their due times and schedules, skins and emoticons, research
// slots.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/log/Log.h"
#include "userdata/account/BuffSkinSkillData.h"
#include "userdata/SharedCatalogueRows.h"
#include "userdata/SyncTestTree.h"

namespace {

using synctest::Add;
using synctest::Node;
using namespace std::chrono_literals;

// Both slots get due times 1000 ms and 9000 ms ahead, then after 60 ms only slot 2 is sent again.
// Slot 1 then has at most 940 ms left, so the 950 ms bound fails if its stored tick is applied a
// second time. Slot 2 must exceed 8950 ms, which it can't do on its first due time, as that leaves
// at most 8940 ms.
TEST(BuffData, CarriedBuffsAloneGetNewDueTimesAndTheFirstOfAnIdIsFound) {
  UserData::BuffManager buffs;
  buffs.Update("/user/buff", *Node(R"({"c":["slot_id","buff_id","expire_remain_time_tick"],"r":[[1,7,1000],[2,7,9000]]})"));
  std::this_thread::sleep_for(60ms);
  buffs.Update("/user/buff", *Node(R"({"c":["slot_id","buff_id","expire_remain_time_tick"],"r":[[2,7,9000]]})"));
  EXPECT_LT(buffs.dic_buff().at(1)->expire_remain_time(), 950ms);  // not pushed later
  EXPECT_GT(buffs.dic_buff().at(2)->expire_remain_time(), 8950ms);
  // Slots 1 and 2 both hold buff 7, so the lookup by buff id has two candidates and must return
  // slot 1. An id that no slot holds gives an empty pointer.
  EXPECT_EQ(buffs.getUserBuff(7)->slot_id, 1);
  EXPECT_FALSE(buffs.getUserBuff(8));
}

TEST(BuffData, SchedulesReplaceByIdOneRevisionPerCall) {
  UserData::BuffManager buffs;
  auto row = [](int32_t id, int32_t pack) {
    auto r = std::make_shared<ClientBuffCardPack>();
    r->id = id;
    r->card_packs = {pack};
    return r;
  };
  buffs.Update(std::vector{row(1, 10), row(2, 20)});
  buffs.Update(std::vector{row(1, 11)});
  // The first call carries two rows yet counts once, so two calls make 2 rather than 3.
  EXPECT_EQ(buffs.revision(), 2);
  // Id 1 takes the new pack list whole, 11 in place of 10 and not added to it. Id 2 is absent from
  // the second call and stays.
  EXPECT_EQ(buffs.dic_global_buff_card_pack().at(1)->card_packs, (std::vector<int32_t>{11}));
  EXPECT_EQ(buffs.dic_global_buff_card_pack().size(), 2u);
}

TEST(SkinData, SkinNodeFillsItsMaps) {
  SkinManager skins;
  auto root = Node();
  Add(*root, "system", Node(R"({"c":["season_year","season_seq"],"r":[[2026,2]]})"));
  Add(*root, "skin", Node(R"({"c":["slot_id","skin_id"],"r":[[1,10]]})"));
  Add(*root, "skin_slot", Node(R"({"c":["slot_id","target_actor","skin_id"],"r":[[1,1101,10]]})"));
  Add(*root, "emoticon", Node(R"({"c":["slot_id","emoticon_id"],"r":[[1,3]]})"));
  Add(*root, "emoticon_slot", Node(R"({"c":["slot_id","emoticon_id"],"r":[[1,3]]})"));
  skins.Update("/user/skin", *root);
  EXPECT_EQ(skins.skin_system()->season_seq, 2);
  EXPECT_EQ(skins.dic_skin_slot().at(1)->target_actor, 1101);
  EXPECT_EQ(skins.dic_emoticon_slot().size(), 1u);
  // The root has no rows of its own, yet the revision ends one above the number of its five child
  // tables.
  EXPECT_EQ(skins.revision(), 6);
  ClientSkinDiscount discount;
  discount.season_year = 2019;
  discount.season_seq = 3;
  // The sequence goes above the year in the key: 3 * 10000 + 2019 = 32019.
  EXPECT_EQ(discount.getKey(), 32019);
}

TEST(SkillData, PrintsEachSlot) {
  SkillManager skills;
  engine::LogCapture log;
  skills.printSkill();
  EXPECT_TRUE(log.texts(engine::LogLevel::kError).empty());
  skills.Update("/user/skill", *Node(R"({"c":["slot_id","ref_id","level"],"r":[[1,0,0],[2,7,3]]})"));
  skills.printSkill();
  // A ref_id of 0 marks a slot as empty, and a filled slot prints its ref_id and then its level.
  // These lines go out at error level, which is why the empty manager above is checked for silence
  // at that same level.
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "[test] : 1 is empty"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "[test] : 2 is 7 , 3"));
}

}  // namespace

#include "userdata/account/AdEmailData.h"

namespace {

TEST(AdData, WatchTimesAndRevisions) {
  UserData::AdManager ads;
  ads.Update("/user/ad", *Node(R"({"c":["ad_reward_type","ad_reward_type_tick","param1"],"r":[[1,0,0]]})"));
  auto ad = ads.GetAd(1);
  // A tick of 0 puts the due time at the moment of the update, so by now the remaining time is
  // zero or negative.
  EXPECT_LE(ad->remain_time(), Util::Ticks::zero());
  int32_t revision = ad->revision();
  ads.Update("/user/ad", *Node(R"({"c":["ad_reward_type","ad_reward_type_tick","param1"],"r":[[1,60000,3]]})"));
  EXPECT_EQ(ad->revision(), revision + 2);  // the copy and the watch time
  EXPECT_EQ(ad->param1, 3);
  // The pointer taken before the second update sees the new values, so the held row is changed in
  // place. The bound leaves one second of the 60000 ms for a slow run.
  EXPECT_GT(ad->remain_time(), 59s);
  EXPECT_FALSE(ads.GetAd(2));

  EmailManager email;
  email.Update("/user/email", *Node(R"({"c":["email_type","email_address"],"r":[[1,"a@b.c"]]})"));
  EXPECT_EQ(email.dic_email().at(1)->email_address, "a@b.c");
}

}  // namespace
