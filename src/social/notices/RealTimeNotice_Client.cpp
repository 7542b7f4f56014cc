/*
 * Update runs the whole cycle: it shows a line if one is due, then polls if the poll time has
 * come. A good reply leads to SetNotice, which files body lines by end time, and
 * RefreshCurrentNotice, which picks the queue ShowNotice takes lines from. Polls and pauses run on
 * engine time, while end times are compared with UTC.
 */
#include "social/notices/RealTimeNotice_Client.h"

#include <chrono>
#include <utility>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "social/notices/NoticeManager.h"
#include "userdata/UserDataManager.h"

RealTimeNotice_Client& RealTimeNotice_Client::instance() {
  if (_instance == nullptr) {
    engine::GameObject* object = engine::Engine::Current()->CreateGameObject("RealTimeNotice_Client");
    _instance = object->AddComponent<RealTimeNotice_Client>();
  }
  return *_instance;
}

RealTimeNotice_Client::~RealTimeNotice_Client() {
  // Clearing the pointer lets instance() make a new component and makes a pending poll reply stop
  // at its check. The test keeps another instance's end from clearing the registered one.
  if (_instance == this) _instance = nullptr;
}

void RealTimeNotice_Client::Init() {
  gameObject()->SetActive(true);
  _next_update_time = 0.0f;
}

float RealTimeNotice_Client::Now() const { return engine().time().time(); }

float RealTimeNotice_Client::PollInterval() {
  const auto& intervals = UserDataManager::is_instance_created() ? UserDataManager::instance().refresh_interval()
                                                                 : nullptr;
  const int32_t seconds = intervals != nullptr ? intervals->RealTimelNotice() : -1;
  // A missing value reads -1; 0 would poll without pause.
  return seconds > 0 ? static_cast<float>(seconds) : 300.0f;
}

void RealTimeNotice_Client::Update() {
  // has_instance() comes first because instance() would create the manager.
  if (!NoticeManager::has_instance() || NoticeManager::instance().call_refresh_realtime_notice()) return;
  if (!_dic_notice.empty()) ShowNotice();
  if (Now() < _next_update_time) return;
  Poll();
}

void RealTimeNotice_Client::Poll() {
  // Counted from the sending of the poll, not from its reply; a failure overwrites it with the
  // shorter retry time.
  _next_update_time = Now() + PollInterval();
  // The queue being shown keeps its remaining lines across the poll.
  std::optional<Queue> kept;
  int64_t filter = 0;
  // Only a queue whose time has come is kept; one still ahead is dropped with the rest and has to
  // come back in the reply.
  if (_current_end_time && *_current_end_time <= Util::UtcNow()) {
    if (auto it = _dic_notice.find(Key(*_current_end_time)); it != _dic_notice.end()) {
      kept = std::move(it.value());
      const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(_current_end_time->time_since_epoch());
      // The second modulo keeps the result within 0 to 999 for negative counts too: 61250 gives
      // 250, and -1 gives -1, then 999.
      filter = ((ms.count() % 1000) + 1000) % 1000;
    }
  }
  _dic_notice.clear();
  // Put back into the empty map, the kept queue is first in insertion order, so
  // RefreshCurrentNotice picks it again before the newly polled ones.
  if (kept) _dic_notice.emplace(Key(*_current_end_time), std::move(*kept));
  NoticeManager::instance().callRealTimeNotice(filter, [self = this](bool ok) {
    if (_instance != self) return;
    if (ok) {
      self->SetNotice();
    } else {
      self->_next_update_time = self->Now() + kRetryAfterFailure;
    }
  });
}

void RealTimeNotice_Client::SetNotice() {
  _current_end_time.reset();
  for (const auto& notice : NoticeManager::instance().realtime_notice_list()) {
    const NoticePayload* payload = notice->payload_data();
    const NoticeContent* content = payload != nullptr ? payload->current_content() : nullptr;
    const std::string* body = content != nullptr ? content->get("body") : nullptr;
    if (body == nullptr || body->empty()) continue;
    // Notices with equal end times share one queue, and new lines go behind those kept by Poll. A
    // body of line breaks alone leaves an empty queue, which RefreshCurrentNotice erases once it
    // is current.
    SplitLines(*body, _dic_notice[Key(notice->end_time)]);
  }
  RefreshCurrentNotice();
}

void RealTimeNotice_Client::RefreshCurrentNotice() {
  if (_current_end_time) {
    auto it = _dic_notice.find(Key(*_current_end_time));
    if (it != _dic_notice.end() && it->second.empty()) {
      _dic_notice.erase(it);
      _current_end_time.reset();
    }
  }
  // First means first inserted, not smallest key; the manager's list is sorted by end time, so the
  // earliest follows any kept queue.
  if (!_dic_notice.empty()) _current_end_time = Util::DateTime(Util::Ticks(_dic_notice.begin()->first));
}

void RealTimeNotice_Client::ShowNotice() {
  if (_current_end_time && *_current_end_time > Util::UtcNow()) return;
  if (Now() <= _show_delay) return;
  auto it = _current_end_time ? _dic_notice.find(Key(*_current_end_time)) : _dic_notice.end();
  // A used-up queue is noticed only after the last line's pause. The pause is not renewed here, so
  // a due next queue can start on the following frame.
  if (it == _dic_notice.end() || it->second.empty()) {
    RefreshCurrentNotice();
    return;
  }
  std::string line = std::move(it.value().front());
  it.value().pop_front();
  _show_delay = Now() + _add_show_delay;
  if (show_line_) show_line_(1, line);
}

void RealTimeNotice_Client::SplitLines(std::string_view body, Queue& out) {
  size_t start = 0;
  size_t i = 0;
  // Closes the piece from start to end and skips the break. In "a\r\nb" the "\r" yields "a", the
  // "\n" an empty piece that is dropped, and the final cut yields "b".
  auto cut = [&](size_t end, size_t width) {
    if (end > start) out.emplace_back(body.substr(start, end - start));
    i = end + width;
    start = i;
  };
  while (i < body.size()) {
    if (body.substr(i, 2) == "\n\r") {
      cut(i, 2);
    } else if (body[i] == '\n' || body[i] == '\r') {
      cut(i, 1);
    } else {
      ++i;
    }
  }
  cut(body.size(), 0);
}
