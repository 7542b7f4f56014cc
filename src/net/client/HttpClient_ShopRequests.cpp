// Requests of the shop and store purchases, packs and packages, cards,
// skills, skins and emoticons, quests, honor missions, trophies, league
// steps, attendance and event boards.
#include "engine/Log.h"
#include "net/MessageID.h"
#include "net/NetConst.h"
#include "net/client/HttpClient.h"
#include "userdata/DirtyRecords.h"

void HttpClient::Quest_Update(UserQuest& user_quest) {
  auto request = createReq(MessageID::Quest_Update);
  request->put("slot_id", MsgPackValue(user_quest.slot_id));
  request->put("progress", MsgPackValue(user_quest.progress));
  Call(std::move(request), [&user_quest](std::shared_ptr<MsgPackMessage> reply) {
    if (ResultCode(*reply) == NetConst::Result_OK) {
      user_quest.clearDirty();
    } else {
      engine::LogError("update quest fail");
    }
  });
}

void HttpClient::Quest_Complete(int32_t slot_id, Callback callback, bool ad) {
  auto request = createReq(MessageID::Quest_Complete);
  request->put("slot_id", slot_id);
  request->put("ad_bonus", ad);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Quest_UpdateMulti(const std::vector<UserQuest*>& quest_list) {
  std::vector<int32_t> slots;
  std::vector<int32_t> progress;
  slots.reserve(quest_list.size());
  progress.reserve(quest_list.size());
  for (const UserQuest* quest : quest_list) {
    slots.push_back(quest->slot_id);
    progress.push_back(quest->progress);
  }
  auto request = createReq(MessageID::Quest_UpdateMulti);
  request->put("slot_list", slots);
  request->put("progress_list", progress);
  Call(std::move(request), [quest_list](std::shared_ptr<MsgPackMessage> reply) {
    if (ResultCode(*reply) != NetConst::Result_OK) {
      engine::LogError("update quest multi fali");
      return;
    }
    for (UserQuest* quest : quest_list) quest->clearDirty();
  });
}

void HttpClient::QuestDailyBattle_Accomplish(const std::vector<int32_t>& slot_ids, Callback callback) {
  auto request = createReq(MessageID::QuestDailyBattle_Accomplish);
  request->put("slot_list", slot_ids);
  Call(std::move(request), std::move(callback));
}

void HttpClient::ShopBuy(int32_t product_type, int32_t shop_item_id, Callback callback) {
  auto request = createReq(MessageID::Shop_Buy);
  request->put("product_type", product_type);
  request->put("shop_item_id", shop_item_id);
  Call(std::move(request), std::move(callback));
}

void HttpClient::ShopBuyCount(int32_t product_type, int32_t shop_item_id, int32_t product_count, Callback callback) {
  auto request = createReq(MessageID::Shop_Buy_Count);
  request->put("product_type", product_type);
  request->put("shop_item_id", shop_item_id);
  request->put("product_count", product_count);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Shop_CheckPrePurchase(const std::string& purchase_key, Callback callback) {
  auto request = createReq(MessageID::Shop_CheckPrePurchase);
  request->put("purchase_key", purchase_key);
  CallWithNoTimeout(std::move(request), std::move(callback));
}

void HttpClient::Shop_Purchase(const std::string& platform, const std::string& purchase_key, const std::string& receipt, Callback callback) {
  auto request = createReq(MessageID::Shop_Purchase);
  request->put("platform", platform);
  request->put("purchase_key", purchase_key);
  request->put("receipt", receipt);
  CallWithNoTimeout(std::move(request), std::move(callback));
}

void HttpClient::Shop_Purchase_Recv_AcquireSlot(const std::string& purchase_key, Callback callback) {
  auto request = createReq(MessageID::Shop_Purchase_Recv_AcquireSlot);
  request->put("data", purchase_key);
  CallWithNoTimeout(std::move(request), std::move(callback));
}

void HttpClient::Shop_Purchase_Recv_SetSeq(int32_t slot_id, int32_t seq, Callback callback) {
  auto request = createReq(MessageID::Shop_Purchase_Recv_SetSeq);
  request->put("slot_id", slot_id);
  request->put("seq", seq);
  CallWithNoTimeout(std::move(request), std::move(callback));
}

void HttpClient::Shop_Purchase_Recv(int32_t slot_id, Callback callback) {
  auto request = createReq(MessageID::Shop_Purchase_Recv);
  request->put("slot_id", slot_id);
  CallWithNoTimeout(std::move(request), std::move(callback));
}

void HttpClient::CardShop_BuyNormal(int32_t ref_id, int32_t count, Callback callback) {
  auto request = createReq(MessageID::Shop_DailyCard_BuyNormal);
  request->put("ref_id", ref_id);
  request->put("count", count);
  Call(std::move(request), std::move(callback));
}

void HttpClient::CardShop_BuySpecial(int32_t slot_id, Callback callback) {
  auto request = createReq(MessageID::Shop_DailyCard_BuySpecial);
  request->put("slot_id", slot_id);
  Call(std::move(request), std::move(callback));
}

void HttpClient::CardPackGacha_Buy(int32_t gacha_ref_id, int32_t gacha_count, Callback callback) {
  auto request = createReq(MessageID::CardPackGacha_Buy);
  request->put("ref_id", gacha_ref_id);
  request->put("count", gacha_count);
  CallWithNoTimeout(std::move(request), std::move(callback));
}

void HttpClient::UnpackKey_GetNow(Callback callback) {
  auto request = createReq(MessageID::UnpackKey_GetNow);
  Call(std::move(request), std::move(callback));
}

void HttpClient::ReduceKeyRefillTime(Callback callback) {
  auto request = createReq(MessageID::Ad_Reduce_KeyRefillTime);
  Call(std::move(request), std::move(callback));
}

void HttpClient::LeaguePackage_Activate(int32_t league_ref_id, Callback callback) {
  auto request = createReq(MessageID::LeaguePackage_Activate);
  request->put("ref_id", league_ref_id);
  CallWithNoTimeout(std::move(request), std::move(callback));
}

void HttpClient::AdGachaConsume(Callback callback) {
  auto request = createReq(MessageID::AdGachaConsume);
  Call(std::move(request), std::move(callback));
}

void HttpClient::RouletteConsume(int32_t roulette_id, bool free_roulette_consume, Callback callback) {
  auto request = createReq(MessageID::RouletteConsume);
  request->put("roulette_id", roulette_id);
  request->put("free_roulette_consume", free_roulette_consume);
  Call(std::move(request), std::move(callback));
}

void HttpClient::RecyclePack_Complete(int32_t card_pack_ref_id, Callback callback) {
  auto request = createReq(MessageID::RecyclePack_Complete);
  request->put("card_pack_ref_id", card_pack_ref_id);
  CallWithNoTimeout(std::move(request), std::move(callback));
}

void HttpClient::RecyclePack_ChangeAll(int32_t card_pack_ref_id, Callback callback) {
  auto request = createReq(MessageID::RecyclePack_ChangeAll);
  request->put("card_pack_ref_id", card_pack_ref_id);
  CallWithNoTimeout(std::move(request), std::move(callback));
}

void HttpClient::CrownPackageFree(int32_t product_id, Callback callback) {
  auto request = createReq(MessageID::CrownPackageFree);
  request->put("product_id", product_id);
  CallWithNoTimeout(std::move(request), std::move(callback));
}

void HttpClient::SeasonPackageFree(int32_t product_id, Callback callback) {
  auto request = createReq(MessageID::SeasonPackageFree);
  request->put("product_id", product_id);
  CallWithNoTimeout(std::move(request), std::move(callback));
}

void HttpClient::Upgrade_Start(int32_t slot_id, int32_t type, int32_t target_id, Callback callback) {
  auto request = createReq(MessageID::Upgrade_Start);
  request->put("slot_id", slot_id);
  request->put("type", type);
  request->put("target_id", target_id);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Upgrade_Complete(int32_t slot_id, Callback callback) {
  auto request = createReq(MessageID::Upgrade_Complete);
  request->put("slot_id", slot_id);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Upgrade_Cancel(int32_t slot_id, Callback callback) {
  auto request = createReq(MessageID::Upgrade_Cancel);
  request->put("slot_id", slot_id);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Upgrade_FinishNow(int32_t slot_id, Callback callback) {
  auto request = createReq(MessageID::Upgrade_FinishNow);
  request->put("slot_id", slot_id);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Upgrade_OpenSlot(int32_t slot_id, Callback callback) {
  auto request = createReq(MessageID::Upgrade_OpenSlot);
  request->put("slot_id", slot_id);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Upgrade_Card(int32_t card_ref_id, Callback callback) {
  auto request = createReq(MessageID::Upgrade_Card);
  request->put("card_ref_id", card_ref_id);
  Call(std::move(request), std::move(callback));
}

void HttpClient::CardMaking_Disassemble_Req(int32_t card_ref_id, int32_t count, Callback callback) {
  auto request = createReq(MessageID::CardMaking_Disassemble);
  request->put("ref_id", card_ref_id);
  request->put("count", count);
  Call(std::move(request), std::move(callback));
}

void HttpClient::CardMaking_Assemble_Req(int32_t card_ref_id, int32_t count, Callback callback) {
  auto request = createReq(MessageID::CardMaking_Assemble);
  request->put("ref_id", card_ref_id);
  request->put("count", count);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Skin_EquipSkin(int32_t target_actor, int32_t skin_id, Callback callback) {
  auto request = createReq(MessageID::Skin_Equip);
  request->put("target_actor", target_actor);
  request->put("skin_id", skin_id);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Skin_EquipEmoticon(const std::vector<int32_t>& array_emoticon_id, Callback callback) {
  auto request = createReq(MessageID::Emoticon_Equip);
  request->put("emoticon_id", array_emoticon_id);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Upgrade_Skill(int32_t id, Callback callback) {
  auto request = createReq(MessageID::Upgrade_Skill);
  request->put("id", id);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Reset_Skill(Callback callback) {
  auto request = createReq(MessageID::Reset_Skill);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Quest_Start(int32_t slot_id, int32_t ref_id, int32_t seq, Callback callback) {
  auto request = createReq(MessageID::Quest_Start);
  request->put("slot_id", slot_id);
  request->put("ref_id", ref_id);
  request->put("seq", seq);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Quest_Update(int32_t slot_id, int32_t progress, Callback callback) {
  auto request = createReq(MessageID::Quest_Update);
  request->put("slot_id", slot_id);
  request->put("progress", progress);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Quest_RenewNow(int32_t slot_id, int32_t ref_id, int32_t seq, int32_t pay_type, Callback callback) {
  auto request = createReq(MessageID::Quest_RenewNow);
  request->put("slot_id", slot_id);
  request->put("ref_id", ref_id);
  request->put("seq", seq);
  request->put("pay_type", pay_type);
  Call(std::move(request), std::move(callback));
}

void HttpClient::QuestDailyBattle_Reward(int32_t slot_id, Callback callback) {
  auto request = createReq(MessageID::QuestDailyBattle_Reward);
  request->put("slot_id", slot_id);
  Call(std::move(request), std::move(callback));
}

void HttpClient::QuestDailyCastle_Reward(int32_t slot_id, Callback callback) {
  auto request = createReq(MessageID::QuestDailyCastle_Reward);
  request->put("slot_id", slot_id);
  Call(std::move(request), std::move(callback));
}

void HttpClient::TrophyReward(int32_t trophy_type, int32_t ref_id, Callback callback) {
  auto request = createReq(MessageID::Trophy_Reward);
  request->put("trophy_type", trophy_type);
  request->put("ref_id", ref_id);
  CallWithNoTimeout(std::move(request), std::move(callback));
}

void HttpClient::Honor_Icon_MissionUpdate(std::shared_ptr<MsgPackMessage> update_list, Callback callback) {
  auto request = createReq(MessageID::Honor_Icon_MissionUpdate);
  request->put("dynm_params", std::move(update_list));
  Call(std::move(request), std::move(callback));
}

void HttpClient::Honor_Icon_MissionComplete(const std::vector<int32_t>& list_mission_ref_id, Callback callback) {
  auto request = createReq(MessageID::Honor_Icon_MissionComplete);
  request->put("list_mission_ref_id", list_mission_ref_id);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Honor_Story_MissionUpdate(int32_t hero_ref_id, int32_t mission_no, int32_t add_count, Callback callback) {
  auto request = createReq(MessageID::Honor_Story_MissionUpdate);
  request->put("hero_ref_id", hero_ref_id);
  request->put("mission_no", mission_no);
  request->put("add_count", add_count);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Honor_Icon_Change(int32_t changed_icon_id, Callback callback) {
  auto request = createReq(MessageID::Honor_Icon_Change);
  request->put("changed_icon_id", changed_icon_id);
  Call(std::move(request), std::move(callback));
}

void HttpClient::LeagueGroupUp(Callback callback) {
  auto request = createReq(MessageID::LeagueGroup_Up);
  Call(std::move(request), std::move(callback));
}

void HttpClient::CompleteMilestone_byLeague(int32_t league_point, int32_t reward_selection, Callback callback) {
  auto request = createReq(MessageID::CompleteMilestoneByLeague);
  request->put("league_point", league_point);
  request->put("reward_selection", reward_selection);
  Call(std::move(request), std::move(callback));
}

void HttpClient::AttendanceUpdate(Callback callback) {
  auto request = createReq(MessageID::AttendanceUpdate);
  Call(std::move(request), std::move(callback));
}

void HttpClient::AttendanceRewards(int32_t attendance_id, int32_t attendance_step, Callback callback) {
  auto request = createReq(MessageID::AttendanceReward);
  request->put("attendance_id", attendance_id);
  request->put("attendance_step", attendance_step);
  Call(std::move(request), std::move(callback));
}

void HttpClient::EventTreasureTrial(int32_t event_id, int32_t col, int32_t row, Callback callback) {
  auto request = createReq(MessageID::EventTreasureTrial);
  request->put("event_id", event_id);
  request->put("col", col);
  request->put("row", row);
  Call(std::move(request), std::move(callback));
}

void HttpClient::EventTreasureReset(int32_t event_id, Callback callback) {
  auto request = createReq(MessageID::EventTreasureReset);
  request->put("event_id", event_id);
  Call(std::move(request), std::move(callback));
}

void HttpClient::EventTreasureComplete(int32_t event_id, Callback callback) {
  auto request = createReq(MessageID::EventTreasureComplete);
  request->put("event_id", event_id);
  Call(std::move(request), std::move(callback));
}
