/*
 * Holds the copy rules of the tutorial and friendly match records, which keep one field each.
 */
#include "userdata/account/AccountRecords.h"

#include "refdata/quests/RefQuest.h"

// At least, not equal: a progress value beyond the tutorial's quest count still means finished.
bool UserTutorial::is_all_quest_completed() const { return quest_complete >= RefQuest::tutorial_quest_count(); }

void UserTutorial::Update(const UserDataBase& other) {
  // The reference cast throws std::bad_cast if the other record is not a UserTutorial.
  const auto& from = dynamic_cast<const UserTutorial&>(other);
  step_seq = from.step_seq;
  card_pack_seq = from.card_pack_seq;
  quest_complete = from.quest_complete;
  UpdateRevision();
}

void UserFriendshipMatch::CopyFrom(const UserFriendshipMatch& other) {
  // The copier visits each mapped field, user_id among them, so the own id is saved first and put
  // back after.
  int32_t own_id = user_id;
  record_detail::FieldCopier<UserFriendshipMatch> copier{*this, other};
  MsgPackFields(copier);
  user_id = own_id;
  UpdateRevision();
}
