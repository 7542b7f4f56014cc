// Requests of the shop and store purchases, packs and packages, cards,
// skills, skins and emoticons, quests, honor missions, trophies, league
// steps, attendance and event boards.
#include "engine/log/Log.h"
#include "net/http/MessageID.h"
#include "net/constants/NetConst.h"
#include "net/client/HttpClient.h"
#include "userdata/sync/DirtyRecords.h"

// Reports the progress of one quest and clears its dirty mark once the server has answered OK. On
// any other result the mark is left as it was, so the change still counts as unsaved.
void HttpClient::Quest_Update(UserQuest& user_quest) {
  // The reply handler holds a reference to the quest, not a copy. The object must stay alive and
  // at the same address until the reply arrives, so it must not sit in a container that may move
  // it meanwhile.
  Call(Request(MessageID::Quest_Update, "slot_id", user_quest.slot_id, "progress", user_quest.progress),
       [&user_quest](std::shared_ptr<MsgPackMessage> reply) {
         if (ResultCode(*reply) == NetConst::Result_OK) {
           user_quest.clearDirty();
         } else {
           engine::LogError("update quest fail");
         }
       });
}

void HttpClient::Quest_Complete(int32_t slot_id, Callback callback, bool ad) {
  // The server reads the advert bonus as a number, not a flag.
  Call(Request(MessageID::Quest_Complete, "slot_id", slot_id, "ad_bonus", int32_t{ad ? 1 : 0}), std::move(callback));
}

// Sends many quests as two parallel lists, where entry i of each belongs to the same quest. Slots
// 3 and 7 with progress 10 and 2 become slot_list [3, 7] and progress_list [10, 2]. An empty list
// still sends a request, and null pointers are not allowed.
void HttpClient::Quest_UpdateMulti(const std::vector<UserQuest*>& quest_list) {
  std::vector<int32_t> slots;
  std::vector<int32_t> progress;
  slots.reserve(quest_list.size());
  progress.reserve(quest_list.size());
  for (const UserQuest* quest : quest_list) {
    // Both lists must grow together in each round; skipping one of the two pushes would pair later
    // slots with the wrong progress.
    slots.push_back(quest->slot_id);
    progress.push_back(quest->progress);
  }
  // The handler copies the vector of pointers, so the caller may discard its own vector at once.
  // The quests pointed to are not copied and must outlive the reply.
  Call(Request(MessageID::Quest_UpdateMulti, "slot_list", slots, "progress_list", progress),
       [quest_list](std::shared_ptr<MsgPackMessage> reply) {
         if (ResultCode(*reply) != NetConst::Result_OK) {
           engine::LogError("update quest multi fali");
           return;
         }
         // One result code stands for the whole batch: either every quest is cleared here or,
         // after the early return above, none is.
         for (UserQuest* quest : quest_list) quest->clearDirty();
       });
}

// Takes a list of slots in one request, while QuestDailyBattle_Reward handles a single slot.
void HttpClient::QuestDailyBattle_Accomplish(const std::vector<int32_t>& slot_ids, Callback callback) {
  Call(Request(MessageID::QuestDailyBattle_Accomplish, "slot_list", slot_ids), std::move(callback));
}

void HttpClient::ShopBuy(int32_t product_type, int32_t shop_item_id, Callback callback) {
  Call(Request(MessageID::Shop_Buy, "product_type", product_type, "shop_item_id", shop_item_id), std::move(callback));
}

// Has its own message id and is not ShopBuy with an optional field. The count is passed on
// unchecked, zero and negative values included.
void HttpClient::ShopBuyCount(int32_t product_type, int32_t shop_item_id, int32_t product_count, Callback callback) {
  Call(Request(MessageID::Shop_Buy_Count, "product_type", product_type, "shop_item_id", shop_item_id, "product_count",
               product_count),
       std::move(callback));
}

// The store purchase steps from here to Shop_Purchase_Recv go through CallWithNoTimeout, unlike
// the shop buys above that use Call. This one, Shop_Purchase and Shop_Purchase_Recv_AcquireSlot
// take the same kind of purchase key.
void HttpClient::Shop_CheckPrePurchase(const std::string& purchase_key, Callback callback) {
  CallWithNoTimeout(Request(MessageID::Shop_CheckPrePurchase, "purchase_key", purchase_key), std::move(callback));
}

// The receipt is forwarded as the text it came in; nothing on this side parses it or looks into
// it.
void HttpClient::Shop_Purchase(const std::string& platform, const std::string& purchase_key, const std::string& receipt,
                               Callback callback) {
  CallWithNoTimeout(
      Request(MessageID::Shop_Purchase, "platform", platform, "purchase_key", purchase_key, "receipt", receipt),
      std::move(callback));
}

// The purchase key goes out as "data" here, not as "purchase_key" as in the two requests before.
void HttpClient::Shop_Purchase_Recv_AcquireSlot(const std::string& purchase_key, Callback callback) {
  CallWithNoTimeout(Request(MessageID::Shop_Purchase_Recv_AcquireSlot, "data", purchase_key), std::move(callback));
}

// From this step on a purchase is addressed by slot id and no longer by its key. Nothing is
// remembered between the steps, so the caller has to carry the slot id from one to the next.
void HttpClient::Shop_Purchase_Recv_SetSeq(int32_t slot_id, int32_t seq, Callback callback) {
  CallWithNoTimeout(Request(MessageID::Shop_Purchase_Recv_SetSeq, "slot_id", slot_id, "seq", seq), std::move(callback));
}

void HttpClient::Shop_Purchase_Recv(int32_t slot_id, Callback callback) {
  CallWithNoTimeout(Request(MessageID::Shop_Purchase_Recv, "slot_id", slot_id), std::move(callback));
}

// Normal cards are bought by reference id and count, special ones by slot alone, so the two ids
// must not be mixed up.
void HttpClient::CardShop_BuyNormal(int32_t ref_id, int32_t count, Callback callback) {
  Call(Request(MessageID::Shop_DailyCard_BuyNormal, "ref_id", ref_id, "count", count), std::move(callback));
}

void HttpClient::CardShop_BuySpecial(int32_t slot_id, Callback callback) {
  Call(Request(MessageID::Shop_DailyCard_BuySpecial, "slot_id", slot_id), std::move(callback));
}

// Sends the same two fields as CardShop_BuyNormal, but with another message id and through
// CallWithNoTimeout.
void HttpClient::CardPackGacha_Buy(int32_t gacha_ref_id, int32_t gacha_count, Callback callback) {
  CallWithNoTimeout(Request(MessageID::CardPackGacha_Buy, "ref_id", gacha_ref_id, "count", gacha_count),
                    std::move(callback));
}

void HttpClient::UnpackKey_GetNow(Callback callback) {
  Call(Request(MessageID::UnpackKey_GetNow), std::move(callback));
}

void HttpClient::ReduceKeyRefillTime(Callback callback) {
  Call(Request(MessageID::Ad_Reduce_KeyRefillTime), std::move(callback));
}

void HttpClient::LeaguePackage_Activate(int32_t league_ref_id, Callback callback) {
  CallWithNoTimeout(Request(MessageID::LeaguePackage_Activate, "ref_id", league_ref_id), std::move(callback));
}

void HttpClient::AdGachaConsume(Callback callback) { Call(Request(MessageID::AdGachaConsume), std::move(callback)); }

// The free spin travels as a real bool, whereas Quest_Complete turns its advert flag into a
// number.
void HttpClient::RouletteConsume(int32_t roulette_id, bool free_roulette_consume, Callback callback) {
  Call(Request(MessageID::RouletteConsume, "roulette_id", roulette_id, "free_roulette_consume", free_roulette_consume),
       std::move(callback));
}

// Differs from RecyclePack_ChangeAll in the message id alone, so a wrong id would still produce a
// well-formed request.
void HttpClient::RecyclePack_Complete(int32_t card_pack_ref_id, Callback callback) {
  CallWithNoTimeout(Request(MessageID::RecyclePack_Complete, "card_pack_ref_id", card_pack_ref_id),
                    std::move(callback));
}

void HttpClient::RecyclePack_ChangeAll(int32_t card_pack_ref_id, Callback callback) {
  CallWithNoTimeout(Request(MessageID::RecyclePack_ChangeAll, "card_pack_ref_id", card_pack_ref_id),
                    std::move(callback));
}

void HttpClient::CrownPackageFree(int32_t product_id, Callback callback) {
  CallWithNoTimeout(Request(MessageID::CrownPackageFree, "product_id", product_id), std::move(callback));
}

void HttpClient::SeasonPackageFree(int32_t product_id, Callback callback) {
  CallWithNoTimeout(Request(MessageID::SeasonPackageFree, "product_id", product_id), std::move(callback));
}

// The start names the slot together with what is to be upgraded. Completing, cancelling and
// finishing now send the slot alone, so the caller must keep the slot id given here.
void HttpClient::Upgrade_Start(int32_t slot_id, int32_t type, int32_t target_id, Callback callback) {
  Call(Request(MessageID::Upgrade_Start, "slot_id", slot_id, "type", type, "target_id", target_id),
       std::move(callback));
}

void HttpClient::Upgrade_Complete(int32_t slot_id, Callback callback) {
  Call(Request(MessageID::Upgrade_Complete, "slot_id", slot_id), std::move(callback));
}

void HttpClient::Upgrade_Cancel(int32_t slot_id, Callback callback) {
  Call(Request(MessageID::Upgrade_Cancel, "slot_id", slot_id), std::move(callback));
}

void HttpClient::Upgrade_FinishNow(int32_t slot_id, Callback callback) {
  Call(Request(MessageID::Upgrade_FinishNow, "slot_id", slot_id), std::move(callback));
}

void HttpClient::Upgrade_OpenSlot(int32_t slot_id, Callback callback) {
  Call(Request(MessageID::Upgrade_OpenSlot, "slot_id", slot_id), std::move(callback));
}

// Works on a card directly, without an upgrade slot. The card goes out as "card_ref_id", while the
// card making requests below call it "ref_id".
void HttpClient::Upgrade_Card(int32_t card_ref_id, Callback callback) {
  Call(Request(MessageID::Upgrade_Card, "card_ref_id", card_ref_id), std::move(callback));
}

// Taking apart and assembling send identical fields; the message id decides the direction.
void HttpClient::CardMaking_Disassemble_Req(int32_t card_ref_id, int32_t count, Callback callback) {
  Call(Request(MessageID::CardMaking_Disassemble, "ref_id", card_ref_id, "count", count), std::move(callback));
}

void HttpClient::CardMaking_Assemble_Req(int32_t card_ref_id, int32_t count, Callback callback) {
  Call(Request(MessageID::CardMaking_Assemble, "ref_id", card_ref_id, "count", count), std::move(callback));
}

void HttpClient::Skin_EquipSkin(int32_t target_actor, int32_t skin_id, Callback callback) {
  Call(Request(MessageID::Skin_Equip, "target_actor", target_actor, "skin_id", skin_id), std::move(callback));
}

// Sends the emoticons as one list, in the order given, under the singular name "emoticon_id".
void HttpClient::Skin_EquipEmoticon(const std::vector<int32_t>& array_emoticon_id, Callback callback) {
  Call(Request(MessageID::Emoticon_Equip, "emoticon_id", array_emoticon_id), std::move(callback));
}

void HttpClient::Upgrade_Skill(int32_t id, Callback callback) {
  Call(Request(MessageID::Upgrade_Skill, "id", id), std::move(callback));
}

void HttpClient::Reset_Skill(Callback callback) { Call(Request(MessageID::Reset_Skill), std::move(callback)); }

void HttpClient::Quest_Start(int32_t slot_id, int32_t ref_id, int32_t seq, Callback callback) {
  Call(Request(MessageID::Quest_Start, "slot_id", slot_id, "ref_id", ref_id, "seq", seq), std::move(callback));
}

// Builds the same message as the overload taking a UserQuest, but knows of no quest object. The
// dirty mark is not touched, so clearing it after a good reply is the caller's task.
void HttpClient::Quest_Update(int32_t slot_id, int32_t progress, Callback callback) {
  Call(Request(MessageID::Quest_Update, "slot_id", slot_id, "progress", progress), std::move(callback));
}

// Sends the three fields of Quest_Start plus the way of paying.
void HttpClient::Quest_RenewNow(int32_t slot_id, int32_t ref_id, int32_t seq, int32_t pay_type, Callback callback) {
  Call(Request(MessageID::Quest_RenewNow, "slot_id", slot_id, "ref_id", ref_id, "seq", seq, "pay_type", pay_type),
       std::move(callback));
}

void HttpClient::QuestDailyBattle_Reward(int32_t slot_id, Callback callback) {
  Call(Request(MessageID::QuestDailyBattle_Reward, "slot_id", slot_id), std::move(callback));
}

void HttpClient::QuestDailyCastle_Reward(int32_t slot_id, Callback callback) {
  Call(Request(MessageID::QuestDailyCastle_Reward, "slot_id", slot_id), std::move(callback));
}

// Goes through CallWithNoTimeout, unlike the daily quest rewards above. The type is sent beside
// the reference id, so a reference id alone does not say which trophy is meant.
void HttpClient::TrophyReward(int32_t trophy_type, int32_t ref_id, Callback callback) {
  CallWithNoTimeout(Request(MessageID::Trophy_Reward, "trophy_type", trophy_type, "ref_id", ref_id),
                    std::move(callback));
}

// The updates are nested as one value under "dynm_params"; their entries are not merged into the
// request's own fields. The pointer is moved on, which spares a reference count change.
void HttpClient::Honor_Icon_MissionUpdate(std::shared_ptr<MsgPackMessage> update_list, Callback callback) {
  Call(Request(MessageID::Honor_Icon_MissionUpdate, "dynm_params", std::move(update_list)), std::move(callback));
}

void HttpClient::Honor_Icon_MissionComplete(const std::vector<int32_t>& list_mission_ref_id, Callback callback) {
  Call(Request(MessageID::Honor_Icon_MissionComplete, "list_mission_ref_id", list_mission_ref_id), std::move(callback));
}

// Reports one mission per call, found by hero and mission number, while the icon missions are sent
// as a batch.
void HttpClient::Honor_Story_MissionUpdate(int32_t hero_ref_id, int32_t mission_no, int32_t add_count,
                                           Callback callback) {
  Call(Request(MessageID::Honor_Story_MissionUpdate, "hero_ref_id", hero_ref_id, "mission_no", mission_no, "add_count",
               add_count),
       std::move(callback));
}

void HttpClient::Honor_Icon_Change(int32_t changed_icon_id, Callback callback) {
  Call(Request(MessageID::Honor_Icon_Change, "changed_icon_id", changed_icon_id), std::move(callback));
}

void HttpClient::LeagueGroupUp(Callback callback) { Call(Request(MessageID::LeagueGroup_Up), std::move(callback)); }

// The milestone is named by its league points, not by an id, and the chosen reward goes with it.
void HttpClient::CompleteMilestone_byLeague(int32_t league_point, int32_t reward_selection, Callback callback) {
  Call(
      Request(MessageID::CompleteMilestoneByLeague, "league_point", league_point, "reward_selection", reward_selection),
      std::move(callback));
}

void HttpClient::AttendanceUpdate(Callback callback) {
  Call(Request(MessageID::AttendanceUpdate), std::move(callback));
}

// Unlike AttendanceUpdate, which sends no fields, this names both the attendance and the step to
// be rewarded.
void HttpClient::AttendanceRewards(int32_t attendance_id, int32_t attendance_step, Callback callback) {
  Call(Request(MessageID::AttendanceReward, "attendance_id", attendance_id, "attendance_step", attendance_step),
       std::move(callback));
}

// Column comes before row. Both are int32_t, so swapped arguments would compile and try another
// cell of the board.
void HttpClient::EventTreasureTrial(int32_t event_id, int32_t col, int32_t row, Callback callback) {
  Call(Request(MessageID::EventTreasureTrial, "event_id", event_id, "col", col, "row", row), std::move(callback));
}

void HttpClient::EventTreasureReset(int32_t event_id, Callback callback) {
  Call(Request(MessageID::EventTreasureReset, "event_id", event_id), std::move(callback));
}

void HttpClient::EventTreasureComplete(int32_t event_id, Callback callback) {
  Call(Request(MessageID::EventTreasureComplete, "event_id", event_id), std::move(callback));
}
