/*
 * Declares four records that each pair plain fields with a static MsgPackFields list. That list is
 * a visitor: it hands each key and member pointer to whatever object is passed in, so the same
 * list can serve the object mapping and a field-by-field copy. The SyncRecord base takes the
 * record's own type as its argument and supplies the common update and revision handling. The
 * tutorial and the friendly match add their own copy rules on top.
 */
#pragma once
// The small single-row records the player data manager holds itself:
// consent answers, tutorial progress, a pending friendly match and the flag
// row.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/util/Util.h"
#include "userdata/sync/UserDataBase.h"

// The answers are stored as plain integers, with zero as the value before any row has arrived.
struct UserAgreement : SyncRecord<UserAgreement> {
  int32_t privacy_policy = 0;
  int32_t privacy_policy_revision = 0;
  int32_t push = 0;
  int32_t nighttime_push = 0;
  int32_t under_sixteen = 0;
  Util::DateTime birth_day{};
  int32_t targeting_ad = 0;

  static constexpr std::string_view msgpack_name = "UserAgreement";
  // The strings are the keys in the data and must stay as they are; a member left out of this list
  // is not seen by code that works through the visitor.
  static void MsgPackFields(auto& f) {
    f("privacy_policy", &UserAgreement::privacy_policy);
    f("privacy_policy_revision", &UserAgreement::privacy_policy_revision);
    f("push", &UserAgreement::push);
    f("nighttime_push", &UserAgreement::nighttime_push);
    f("under_sixteen", &UserAgreement::under_sixteen);
    f("birth_day", &UserAgreement::birth_day);
    f("targeting_ad", &UserAgreement::targeting_ad);
  }
};

// Two ways of copying differ here: the mapping covers four fields, while Update takes over three
// of them.
struct UserTutorial : SyncRecord<UserTutorial> {
  int32_t step_seq = 0;
  int32_t card_pack_seq = 0;
  // Listed in MsgPackFields but left alone by Update, so a later row with another pack does not
  // change it.
  int32_t card_pack_ref_id = 0;
  // Compared with the reference data's tutorial quest count in is_all_quest_completed.
  int32_t quest_complete = 0;

  static constexpr std::string_view msgpack_name = "UserTutorial";
  static void MsgPackFields(auto& f) {
    f("step_seq", &UserTutorial::step_seq);
    f("card_pack_seq", &UserTutorial::card_pack_seq);
    f("card_pack_ref_id", &UserTutorial::card_pack_ref_id);
    f("quest_complete", &UserTutorial::quest_complete);
  }

  bool is_all_quest_completed() const;
  // The pack the tutorial opens stays the one first sent.
  using SyncRecord::Update;
  // Declaring this override would hide the base's other Update overloads; the using line above
  // keeps them callable on a UserTutorial.
  void Update(const UserDataBase& other) override;
};

// Holds a single match at a time: CopyFrom overwrites the previous invitation instead of adding to
// it.
struct UserFriendshipMatch : SyncRecord<UserFriendshipMatch> {
  // The player's own id, which CopyFrom restores after copying the rest.
  int32_t user_id = 0;
  // Zero means nothing is pending; Reset returns to that value.
  int32_t status = 0;
  int32_t opponent_id = 0;
  std::string opponent_name;
  int64_t match_id = 0;
  std::string region;
  int32_t server_id = 0;
  std::string server_ip;
  int32_t server_port = 0;
  std::string request_msg;
  int32_t opponent_hero = 0;
  int32_t opponent_hero_edge = 0;
  int32_t opponent_hero_skin = 0;
  int32_t map_id = 0;

  static constexpr std::string_view msgpack_name = "UserFriendshipMatch";
  // CopyFrom runs this same list through a FieldCopier, so a field added here is copied from an
  // invitation reply too, and one forgotten here is not.
  static void MsgPackFields(auto& f) {
    f("user_id", &UserFriendshipMatch::user_id);
    f("status", &UserFriendshipMatch::status);
    f("opponent_id", &UserFriendshipMatch::opponent_id);
    f("opponent_name", &UserFriendshipMatch::opponent_name);
    f("match_id", &UserFriendshipMatch::match_id);
    f("region", &UserFriendshipMatch::region);
    f("server_id", &UserFriendshipMatch::server_id);
    f("server_ip", &UserFriendshipMatch::server_ip);
    f("server_port", &UserFriendshipMatch::server_port);
    f("request_msg", &UserFriendshipMatch::request_msg);
    f("opponent_hero", &UserFriendshipMatch::opponent_hero);
    f("opponent_hero_edge", &UserFriendshipMatch::opponent_hero_edge);
    f("opponent_hero_skin", &UserFriendshipMatch::opponent_hero_skin);
    f("map_id", &UserFriendshipMatch::map_id);
  }

  // The match was declined or its start handled.
  void Reset() {
    // The opponent, server and map fields keep their old values, so check status before reading
    // them.
    status = 0;
    UpdateRevision();
  }
  // An invitation reply: every field but the player's own id.
  void CopyFrom(const UserFriendshipMatch& other);
};

struct UserFlag : SyncRecord<UserFlag> {
  bool brenlow_acacount_link_reward = false;

  static constexpr std::string_view msgpack_name = "UserFlag";
  // The key is matched by its exact spelling, so it has to stay the same even if the member is
  // ever renamed.
  static void MsgPackFields(auto& f) { f("brenlow_acacount_link_reward", &UserFlag::brenlow_acacount_link_reward); }
};
