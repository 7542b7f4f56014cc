#pragma once
// The player's mailbox: the mails "/user/mail" brings, the throttled query
// (at most once a minute unless forced, one query cycle at a time), and the
// delete, claim and help-request actions. Mails leave the mailbox only by
// those actions and by a login, which empties it and makes the next query
// due. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "foundation/util/Util.h"
#include "social/mail/UserMail.h"

class MsgPackMessage;
class SyncData;

class UserMailManager {
 public:
  using BoolCallback = std::function<void(bool)>;
  using ReplyCallback = std::function<void(std::shared_ptr<MsgPackMessage>)>;

  static void InitSingleton();
  static UserMailManager& instance();
  static bool has_instance() { return instance_ != nullptr; }
  static void DestroySingleton() { instance_.reset(); }

  void Init();
  // A login: no mail, and the next query is due.
  void RefreshMailData();
  // A "/user/mail" branch of a reply's sync data.
  void Update(const std::string& base_path, const SyncData& node);

  // Every mail, in the order of CompareMail.
  std::vector<std::shared_ptr<UserMail>> mail_list() const;
  const tsl::ordered_map<int32_t, std::shared_ptr<UserMail>>& dic_mail() const { return _dic_mail; }
  int32_t revision() const { return _revision; }
  bool quering() const { return _quering; }

  void getMails(BoolCallback callback, bool force);
  // Applies a query reply; true when a mail with slot id 0 is then held.
  bool saveMail(const MsgPackMessage& reply);
  void deleteMail(const UserMail& mail, BoolCallback callback);
  // The reply goes to the caller, success or not.
  void claimMail(const UserMail& mail, ReplyCallback callback);
  void requestHelp(int32_t category, const std::string& message, BoolCallback callback);
  void deleteMail_Container(const UserMail& mail) { _dic_mail.erase(mail.slot_id); }

 private:
  static constexpr auto kQueryInterval = std::chrono::minutes(1);

  void Query(BoolCallback callback, bool second);
  void OnQueryReply(const std::shared_ptr<MsgPackMessage>& reply, BoolCallback callback, bool second);
  bool Current() const { return instance_.get() == this; }

  static inline std::unique_ptr<UserMailManager> instance_;
  tsl::ordered_map<int32_t, std::shared_ptr<UserMail>> _dic_mail;
  Util::DateTime _last_query_time{};
  bool _quering = false;
  int32_t _revision = 0;
};
