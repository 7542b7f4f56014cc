/*
 * Fills two lists from notice queries: getNotices splits one reply into announcements and
 * real-time notices, while callRealTimeNotice replaces the real-time list alone. Both sort what
 * they store before they run the callback, so a callback finds the lists in order. The unread
 * count is worked out from start times and a last-view time kept in the local preferences.
 */
#include "social/notices/NoticeManager.h"

#include <algorithm>
#include <utility>

#include "engine/log/Log.h"
#include "foundation/msgpack/MsgPackReflectionCache.h"
#include "net/client/HttpClient.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/constants/GameConstGuild.h"
#include "social/ReplyRecords.h"
#include "social/SocialTime.h"
#include "userdata/LocalPref.h"

namespace {

bool Failed(const std::shared_ptr<MsgPackMessage>& reply) { return reply == nullptr || reply->failed(); }

}  // namespace

void NoticeManager::InitSingleton() {
  if (instance_ == nullptr) instance_ = std::make_unique<NoticeManager>();
}

NoticeManager& NoticeManager::instance() {
  InitSingleton();
  return *instance_;
}

void NoticeManager::RegisterTypes() { MsgPackReflectionCache::Register<Notice>(); }

void NoticeManager::getNotices(BoolCallback callback) {
  // Only a non-empty list counts as fetched: after a reply without announcements the next call
  // sends a query again.
  if (!notice_list_.empty()) {
    if (callback) callback(true);
    return;
  }
  HttpClient::instance().Notice_Query(
      GameConst::NoticeType::all, 0, [self = this, callback = std::move(callback)](std::shared_ptr<MsgPackMessage> reply) {
        if (!self->Current()) return;
        if (Failed(reply)) {
          if (callback) callback(false);
          return;
        }
        // Cleared only once the reply is known to be good, so a failed query leaves both lists as
        // they were.
        self->notice_list_.clear();
        self->realtime_notice_list_.clear();
        for (std::shared_ptr<Notice>& notice : ReadNotices(*reply)) {
          NoticeList& list = notice->type == GameConst::NoticeType::real_time ? self->realtime_notice_list_ : self->notice_list_;
          list.push_back(std::move(notice));
        }
        // The stable sort keeps the reply's order among notices with equal start times.
        std::stable_sort(self->notice_list_.begin(), self->notice_list_.end(), CompareNotice);
        std::stable_sort(self->realtime_notice_list_.begin(), self->realtime_notice_list_.end(),
                         RealTimeCompareNotice);
        self->CheckUnreadNoticeCount();
        if (callback) callback(true);
      });
}

void NoticeManager::CheckUnreadNoticeCount() {
  const Util::DateTime last_view = LocalPref::getDateTimePrivate(Const::PrefID_LastView_Notice, SocialTime::kMinDateTime);
  // The comparison is strict: with a last view of 10:00, a notice that started at 10:00 is read
  // and one from 10:01 is unread. MarkAllRead relies on this, as it stores the newest start time
  // itself.
  unread_notice_count_ = static_cast<int32_t>(std::count_if(
      notice_list_.begin(), notice_list_.end(), [&](const auto& notice) { return notice->start_time > last_view; }));
}

void NoticeManager::MarkAllRead() {
  Util::DateTime latest = SocialTime::kMinDateTime;
  for (const auto& notice : notice_list_) latest = std::max(latest, notice->start_time);
  unread_notice_count_ = 0;
  LocalPref::setDateTimePrivate(Const::PrefID_LastView_Notice, latest);
}

void NoticeManager::callRealTimeNotice(int64_t filter, BoolCallback callback) {
  // While this is set, RealTimeNotice_Client::Update neither shows lines nor polls.
  call_refresh_realtime_notice_ = true;
  HttpClient::instance().Notice_Query(
      GameConst::NoticeType::real_time, filter,
      [self = this, callback = std::move(callback)](std::shared_ptr<MsgPackMessage> reply) {
        if (!self->Current()) return;
        // Cleared on failure too, before the callback; otherwise the real-time client would stay
        // idle.
        self->call_refresh_realtime_notice_ = false;
        if (Failed(reply)) {
          engine::LogError("call notice failed type real");
          if (callback) callback(false);
          return;
        }
        self->realtime_notice_list_ = ReadNotices(*reply);
        std::stable_sort(self->realtime_notice_list_.begin(), self->realtime_notice_list_.end(),
                         RealTimeCompareNotice);
        if (callback) callback(true);
      });
}

void NoticeManager::RemoveRealTimeNotice(const Notice& notice) {
  // Matches by address, not by id, so the argument must be the very object the list holds; an
  // equal copy removes nothing.
  std::erase_if(realtime_notice_list_, [&](const auto& held) { return held.get() == &notice; });
}

NoticeManager::NoticeList NoticeManager::ReadNotices(const MsgPackMessage& reply) {
  return ReplyRecords<Notice>(reply, "notices");
}
