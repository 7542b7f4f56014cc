/*
 * Unpacks mail payloads on demand, picks their text by language and orders the mail list. Unpacked
 * fills one cache entry per payload and OnApplied clears all three, so the next access reads the
 * current bytes. Sort orders by time, then rearranges only the premium-pass mails, whose steps are
 * read through the same body cache.
 */
#include "social/mail/UserMail.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/log/Log.h"
#include "foundation/msgpack/MsgPackReflectionCache.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/strings/StringManager.h"

void UserMail::RegisterTypes() {
  MsgPackMessage::RegisterTypes();
  MsgPackReflectionCache::Register<MailAttendanceReward>();
}

void UserMail::OnApplied() {
  _header_data.reset();
  _title_data.reset();
  _body_data.reset();
}

std::shared_ptr<MsgPackMessage> UserMail::Unpacked(const std::shared_ptr<BinaryData>& bytes,
                                                   std::shared_ptr<MsgPackMessage>& held) {
  if (held != nullptr) return held;
  if (bytes == nullptr || bytes->data.empty()) return nullptr;
  try {
    // If Read throws, the assignment does not happen and held stays null, so a failure is never
    // cached.
    held = MsgPackMessage::Read(bytes->data);
  } catch (const std::exception& e) {
    engine::LogError("mail payload not read : {0}", e.what());
  }
  return held;
}

// The string belongs to the payload, which the mail's cache keeps alive; copy it if it must
// outlast the next OnApplied.
const std::string* UserMail::Text(const std::shared_ptr<MsgPackMessage>& payload) {
  if (payload == nullptr) return nullptr;
  const std::string key = "text_" + std::string(StringManager::cur_language_postfix());
  const MsgPackValue* value = payload->get(key);
  const std::string* text = value != nullptr ? value->Get<std::string>() : nullptr;
  // Only a missing or non-string entry falls back to "text"; an empty translation is returned as
  // it is.
  if (text != nullptr) return text;
  value = payload->get("text");
  return value != nullptr ? value->Get<std::string>() : nullptr;
}

void CompareMail::Sort(std::vector<std::shared_ptr<UserMail>>& mails) {
  std::stable_sort(mails.begin(), mails.end(), [](const auto& a, const auto& b) {
    return a->received_time > b->received_time;
  });
  std::vector<size_t> places;
  std::vector<std::shared_ptr<UserMail>> passes;
  for (size_t i = 0; i < mails.size(); ++i) {
    if (mails[i]->type != Const::MailType_Attendance_For_PremiumnPass) continue;
    places.push_back(i);
    passes.push_back(mails[i]);
  }
  // With fewer than two passes nothing can change places, and no body needs unpacking.
  if (passes.size() < 2) return;
  // Each step read once: a body is unpacked on its first read.
  std::vector<std::pair<int32_t, std::shared_ptr<UserMail>>> by_step;
  by_step.reserve(passes.size());
  // std::move is only a cast here; the pointer is moved inside emplace_back, after TodayStep has
  // returned.
  for (auto& mail : passes) by_step.emplace_back(TodayStep(*mail), std::move(mail));
  std::stable_sort(by_step.begin(), by_step.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  // For A, P(step 3), B, P(step 5), places holds 1 and 3, and the result is A, P(5), B, P(3).
  for (size_t i = 0; i < places.size(); ++i) mails[places[i]] = std::move(by_step[i].second);
}
