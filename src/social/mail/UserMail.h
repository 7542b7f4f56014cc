#pragma once
// One mail of the player's mailbox, a row of "/user/mail". Its header, title
// and body are MessagePack payloads unpacked on first use; their texts come
// from other players and operators and are kept as they came, never
// interpreted.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/msgpack/MsgPackSharedRecord.h"
#include "foundation/util/Util.h"
#include "net/http/MsgPackMessage.h"
#include "userdata/sync/BinaryData.h"
#include "userdata/sync/UserDataBase.h"

// An attendance reward as a mail body carries it (the reward row's fields).
struct MailAttendanceReward {
  int32_t id = 0;
  int32_t step = 0;
  int32_t need_cnt = 0;
  int32_t reward_type = 0;
  int32_t reward_id = 0;
  int32_t reward_amount = 0;

  static constexpr std::string_view msgpack_name = "RefAttendanceRewards";
  static void MsgPackFields(auto& f) {
    f("id", &MailAttendanceReward::id);
    f("step", &MailAttendanceReward::step);
    f("need_cnt", &MailAttendanceReward::need_cnt);
    f("reward_type", &MailAttendanceReward::reward_type);
    f("reward_id", &MailAttendanceReward::reward_id);
    f("reward_amount", &MailAttendanceReward::reward_amount);
  }
};

struct UserMail : SyncRecord<UserMail, MultiRowDataBase> {
  int32_t user_id = 0;
  // 0 marks a row the server has not finished (the query asks again).
  int32_t slot_id = 0;
  int32_t type = 0;
  // GameConst.MailState: -1 none, 0 received (new), 1 deleted, 2 claimed, 3 expired.
  int32_t state = -1;
  int16_t idx_cur = 0;
  int16_t idx_total = 0;
  int32_t reward_type = 0;
  int32_t reward_id = 0;
  int32_t reward_amount = 0;
  Util::DateTime received_time{};
  Util::DateTime expired_time{};
  std::shared_ptr<BinaryData> header;
  std::shared_ptr<BinaryData> title;
  std::shared_ptr<BinaryData> body;
  std::string sender;

  static constexpr std::string_view msgpack_name = "UserMail";
  static void MsgPackFields(auto& f) {
    f("user_id", &UserMail::user_id);
    f("slot_id", &UserMail::slot_id);
    f("type", &UserMail::type);
    f("state", &UserMail::state);
    f("idx_cur", &UserMail::idx_cur);
    f("idx_total", &UserMail::idx_total);
    f("reward_type", &UserMail::reward_type);
    f("reward_id", &UserMail::reward_id);
    f("reward_amount", &UserMail::reward_amount);
    f("received_time", &UserMail::received_time);
    f("expired_time", &UserMail::expired_time);
    f("header", &UserMail::header);
    f("title", &UserMail::title);
    f("body", &UserMail::body);
    f("sender", &UserMail::sender);
  }
  // The body's attendance rewards travel as records of the object mapping.
  static void RegisterTypes();

  int32_t GetSlotId() const override { return slot_id; }
  // New payload bytes drop what was unpacked from the old ones.
  void OnApplied() override;

  // The unpacked payload; null when absent or undecodable (logged; the next
  // access tries again).
  std::shared_ptr<MsgPackMessage> header_data() const { return Unpacked(header, _header_data); }
  std::shared_ptr<MsgPackMessage> title_data() const { return Unpacked(title, _title_data); }
  std::shared_ptr<MsgPackMessage> body_data() const { return Unpacked(body, _body_data); }
  // The text in the current language, else the "text" entry; null when
  // neither is there or the payload cannot be read.
  const std::string* title_text() const { return Text(title_data()); }
  const std::string* body_text() const { return Text(body_data()); }

  Util::Ticks received_time_seconds() const { return Util::UtcNow() - received_time; }
  Util::Ticks expired_time_seconds() const { return expired_time - Util::UtcNow(); }

  // The body value under the key as T (int32_t, int64_t, std::string, or a
  // shared pointer to a record class); T's default when the body is absent,
  // lacks the key or holds another kind there.
  template <class T>
  T getBodyValue(std::string_view key) const {
    return getBodyValue<T>(Util::MakeHashCode(key));
  }
  template <class T>
  T getBodyValue(int32_t key) const;

 private:
  static std::shared_ptr<MsgPackMessage> Unpacked(const std::shared_ptr<BinaryData>& bytes,
                                                  std::shared_ptr<MsgPackMessage>& held);
  static const std::string* Text(const std::shared_ptr<MsgPackMessage>& payload);

  mutable std::shared_ptr<MsgPackMessage> _header_data;
  mutable std::shared_ptr<MsgPackMessage> _title_data;
  mutable std::shared_ptr<MsgPackMessage> _body_data;
};

template <class T>
T UserMail::getBodyValue(int32_t key) const {
  std::shared_ptr<MsgPackMessage> payload = body_data();
  const MsgPackValue* value = payload != nullptr ? payload->get(key) : nullptr;
  if (value == nullptr) return T{};
  if constexpr (std::is_same_v<T, int32_t>) {
    const int32_t* v = value->Get<int32_t>();
    return v != nullptr ? *v : 0;
  } else if constexpr (std::is_same_v<T, int64_t>) {
    return payload->getLong(key);
  } else if constexpr (std::is_same_v<T, std::string>) {
    const std::string* v = value->Get<std::string>();
    return v != nullptr ? *v : std::string();
  } else {
    const auto* ref = value->Get<MsgPackRecordRef>();
    using Record = typename T::element_type;
    if (ref == nullptr || ref->entry == nullptr || ref->entry->type != typeid(Record)) return nullptr;
    return std::static_pointer_cast<Record>(ref->object);
  }
}

// The order of the mail list: newest first; among the places the
// premium-pass mails (type 15) hold in that order, the higher "today_step"
// comes first. Stable: mails that tie keep the mailbox's order, so the same
// mailbox always lists the same way.
struct CompareMail {
  static void Sort(std::vector<std::shared_ptr<UserMail>>& mails);
  static int32_t TodayStep(const UserMail& mail) { return mail.getBodyValue<int32_t>("today_step"); }
};
