// Feeds arbitrary bytes to the decoders of mail and notice data: the first
// byte picks one, the rest is its input. 0: a notice payload (contents by
// language), its link target and its body split into real-time lines;
// 1: a "/user/mail" table, then the mail list's order and every mail's
// payload texts and values; 2: one mail payload.
// Bad input must end in logged lines, none or empty results, never a throw.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "net/Base64.h"
#include "social/SocialData.h"
#include "social/mail/UserMailManager.h"
#include "social/notices/Notice.h"
#include "social/notices/RealTimeNotice_Client.h"
#include "userdata/UserDataManager.h"
#include "userdata/sync/SyncData.h"

namespace {

void NoticeBytes(const uint8_t* data, size_t size) {
  Notice notice;
  notice.payload = std::make_shared<BinaryData>();
  notice.payload->data.assign(data, data + size);
  notice.detail_index();
  const NoticePayload* payload = notice.payload_data();
  const NoticeContent* content = payload != nullptr ? payload->current_content() : nullptr;
  const std::string* body = content != nullptr ? content->get("body") : nullptr;
  RealTimeNotice_Client::Queue lines;
  if (body != nullptr) RealTimeNotice_Client::SplitLines(*body, lines);
}

void ReadMail(const UserMail& mail) {
  mail.header_data();
  mail.title_text();
  mail.body_text();
  mail.getBodyValue<int32_t>("today_step");
  mail.getBodyValue<int64_t>("guild_id");
  mail.getBodyValue<std::shared_ptr<MailAttendanceReward>>("today_reward");
}

void MailTable(const std::string& text) {
  UserMailManager& mails = UserMailManager::instance();
  mails.RefreshMailData();
  auto node = std::make_shared<SyncData>();
  node->map_data.emplace("", MsgPackValue(text));
  mails.Update("/user/mail", *node);
  for (const auto& mail : mails.mail_list()) ReadMail(*mail);
}

void MailPayload(const uint8_t* data, size_t size) {
  UserMail mail;
  mail.body = std::make_shared<BinaryData>();
  mail.body->data.assign(data, data + size);
  mail.title = mail.body;
  ReadMail(mail);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = [] {
    engine::SetLogHandler([](engine::LogLevel, std::string_view) {});
    UserDataManager::instance().Init();
    SyncData::RegisterTypes();
    SocialData::Install();
    return true;
  }();
  (void)ready;
  if (size < 1) return 0;
  try {
    switch (data[0] % 3) {
      case 0: NoticeBytes(data + 1, size - 1); break;
      case 1: MailTable(std::string(reinterpret_cast<const char*>(data) + 1, size - 1)); break;
      default: MailPayload(data + 1, size - 1); break;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "mail or notice data made a decoder throw: %s\n", e.what());
    std::abort();
  }
  return 0;
}
