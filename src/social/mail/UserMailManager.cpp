/*
 * Runs the mailbox's queries and actions and holds the mails they bring. getMails decides whether
 * a query goes out, Query sends it, and OnQueryReply passes the answer to saveMail, which hands
 * the sync data to UserDataManager; rows enter _dic_mail through Update. The _quering flag covers
 * the whole cycle, including a possible second query. Delete and claim remove a mail only after a
 * successful reply.
 */
#include "social/mail/UserMailManager.h"

#include <chrono>
#include <exception>
#include <utility>

#include "engine/log/Log.h"
#include "net/client/HttpClient.h"
#include "net/constants/NetConst.h"
#include "net/http/MsgPackMessage.h"
#include "userdata/UserDataManager.h"
#include "userdata/sync/SyncData.h"
#include "userdata/sync/SyncHandler.h"

namespace {

bool Failed(const std::shared_ptr<MsgPackMessage>& reply) { return reply == nullptr || reply->failed(); }

}  // namespace

void UserMailManager::InitSingleton() {
  if (instance_ != nullptr) return;
  instance_ = std::make_unique<UserMailManager>();
  instance_->Init();
}

UserMailManager& UserMailManager::instance() {
  InitSingleton();
  return *instance_;
}

// A day is far beyond the one-minute kQueryInterval, so the next unforced getMails is not held
// back by the throttle.
void UserMailManager::Init() { _last_query_time = Util::UtcNow() - std::chrono::days(1); }

void UserMailManager::RefreshMailData() {
  Init();
  _dic_mail.clear();
}

void UserMailManager::Update(const std::string& base_path, const SyncData& node) {
  for (const auto& [key, value] : node.map_data) {
    // Keys are joined without a separator, so each must bring its own slash: "/user" and "/mail"
    // give "/user/mail", while an empty key keeps the base path.
    const std::string path = key.empty() ? base_path : base_path + key;
    if (value.IsNull()) {
      engine::LogError("can't find mail sync_data!! : {0}", key);
      continue;
    }
    if (const SyncData* child = AsSyncNode(value)) {
      Update(path, *child);
      continue;
    }
    if (path != "/user/mail") {
      engine::LogError("unknown mail sync_data element!! : {0}", path);
      continue;
    }
    // A table that cannot be read fails alone: the other keys still apply.
    try {
      const auto* text = value.Get<std::string>();
      // Thrown only to reach the catch below, so a wrong value kind is logged the same way as
      // unreadable table text.
      if (text == nullptr) throw TableFormatError("table entry is not text : " + value.KindName());
      MultiRowDataBase::UpdateDictionary(_dic_mail, ParseTableText(*text));
    } catch (const std::exception& e) {
      engine::LogError("mail sync_data not read : {0} : {1}", path, e.what());
    }
  }
  // Nested nodes raise it too, and so does a node whose entries all failed. Compare it for a
  // difference; it does not count changes.
  ++_revision;
}

std::vector<std::shared_ptr<UserMail>> UserMailManager::mail_list() const {
  std::vector<std::shared_ptr<UserMail>> list;
  list.reserve(_dic_mail.size());
  for (const auto& [slot, mail] : _dic_mail) list.push_back(mail);
  // Sorts a copy, so _dic_mail keeps its insertion order, which is also the order of mails that
  // tie.
  CompareMail::Sort(list);
  return list;
}

void UserMailManager::getMails(BoolCallback callback, bool force) {
  // Applies to forced calls as well: false here means another cycle is still running, and the
  // caller is not queued.
  if (_quering) {
    if (callback) callback(false);
    return;
  }
  const auto since = Util::UtcNow() - _last_query_time;
  // True here means the held mails are recent enough, not that new ones came: 20 seconds after a
  // query nothing is sent, after 60 seconds a query goes out.
  if (!force && since < kQueryInterval) {
    if (callback) callback(true);
    return;
  }
  _quering = true;
  Query(std::move(callback), false);
}

void UserMailManager::Query(BoolCallback callback, bool second) {
  HttpClient::instance().Mail_Query(
      [self = this, callback = std::move(callback), second](std::shared_ptr<MsgPackMessage> reply) mutable {
        // The mailbox may have gone (tests, shutdown) before the answer.
        if (self->Current()) self->OnQueryReply(reply, std::move(callback), second);
      });
}

void UserMailManager::OnQueryReply(const std::shared_ptr<MsgPackMessage>& reply, BoolCallback callback,
                                   bool second) {
  // _last_query_time stays as it was, so an unforced retry is not delayed by the failed attempt.
  if (Failed(reply)) {
    _quering = false;
    if (callback) callback(false);
    return;
  }
  const bool incomplete = saveMail(*reply);
  // The flag stays set while the second query runs. If that one is incomplete too, the cycle still
  // ends as a success.
  if (incomplete && !second) {
    // One more query for the unfinished row; no third.
    Query(std::move(callback), true);
    return;
  }
  _quering = false;
  _last_query_time = Util::UtcNow();
  if (callback) callback(true);
}

bool UserMailManager::saveMail(const MsgPackMessage& reply) {
  const MsgPackValue* sync = reply.get(NetConst::Message_SyncData);
  UserDataManager::instance().SyncData(sync != nullptr ? AsSyncNode(*sync) : nullptr);
  // Looks through the whole mailbox, not just this reply's rows, so it has to come after the sync
  // data is applied.
  for (const auto& [slot, mail] : _dic_mail) {
    if (mail->slot_id == 0) {
      engine::LogWarning("need to reload mail : mail_id is zero");
      return true;
    }
  }
  return false;
}

void UserMailManager::deleteMail(const UserMail& mail, BoolCallback callback) {
  // Copied because the reply arrives later, when the caller's mail may no longer exist.
  const int32_t slot_id = mail.slot_id;
  HttpClient::instance().Mail_Delete(
      slot_id, [self = this, slot_id, callback = std::move(callback)](std::shared_ptr<MsgPackMessage> reply) {
        if (!self->Current()) return;
        const bool ok = !Failed(reply);
        if (ok) self->_dic_mail.erase(slot_id);
        if (callback) callback(ok);
      });
}

void UserMailManager::claimMail(const UserMail& mail, ReplyCallback callback) {
  const int32_t slot_id = mail.slot_id;
  HttpClient::instance().Mail_Claim(
      slot_id, [self = this, slot_id, callback = std::move(callback)](std::shared_ptr<MsgPackMessage> reply) {
        if (!self->Current()) return;
        if (Failed(reply)) {
          // The mailbox may be out of date: the next query goes out unforced.
          self->_last_query_time = Util::UtcNow() - std::chrono::days(1);
        } else {
          self->_dic_mail.erase(slot_id);
        }
        // Called after the mailbox has changed, so the callback no longer finds a claimed mail
        // there.
        if (callback) callback(reply);
      });
}

void UserMailManager::requestHelp(int32_t category, const std::string& message, BoolCallback callback) {
  // Captures only the callback and not the mailbox, so the result is reported whether or not the
  // mailbox still exists.
  HttpClient::instance().Mail_HelpRequest(
      category, message, [callback = std::move(callback)](std::shared_ptr<MsgPackMessage> reply) {
        if (callback) callback(!Failed(reply));
      });
}
