#pragma once
// The notices of the game server: the announcement list, fetched once and
// kept for the run, with the count of those started since the player last
// looked, and the real-time list that each real-time poll replaces. Main
// thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "social/notices/Notice.h"

class MsgPackMessage;

class NoticeManager {
 public:
  using BoolCallback = std::function<void(bool)>;
  using NoticeList = std::vector<std::shared_ptr<Notice>>;

  static void InitSingleton();
  static NoticeManager& instance();
  static bool has_instance() { return instance_ != nullptr; }
  static void DestroySingleton() { instance_.reset(); }
  // Notice records travel through the object mapping.
  static void RegisterTypes();

  // True at once while the list holds a notice; else one query of every type.
  void getNotices(BoolCallback callback);
  const NoticeList& notice_list() const { return notice_list_; }
  int32_t unread_notice_count() const { return unread_notice_count_; }
  void MarkAllRead();
  void CheckUnreadNoticeCount();

  void callRealTimeNotice(int64_t filter, BoolCallback callback);
  NoticeList& realtime_notice_list() { return realtime_notice_list_; }
  bool call_refresh_realtime_notice() const { return call_refresh_realtime_notice_; }
  void set_call_refresh_realtime_notice(bool value) { call_refresh_realtime_notice_ = value; }
  void RemoveRealTimeNotice(const Notice& notice);

  // The reply's "notices"; none when absent, logged and none when unreadable.
  static NoticeList ReadNotices(const MsgPackMessage& reply);
  // Newest start first; earliest end first.
  static bool CompareNotice(const std::shared_ptr<Notice>& a, const std::shared_ptr<Notice>& b) {
    return a->start_time > b->start_time;
  }
  static bool RealTimeCompareNotice(const std::shared_ptr<Notice>& a, const std::shared_ptr<Notice>& b) {
    return a->end_time < b->end_time;
  }

 private:
  bool Current() const { return instance_.get() == this; }

  static inline std::unique_ptr<NoticeManager> instance_;
  NoticeList notice_list_;
  NoticeList realtime_notice_list_;
  int32_t unread_notice_count_ = 0;
  bool call_refresh_realtime_notice_ = false;
};
