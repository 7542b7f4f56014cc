/*
 * Builds notice replies by packing them and reading them back. Make fills one notice with times
 * around the present and a payload from English, and Of puts the notices into a typed list. Reply
 * and NoneToday both end in Of, so a day without notices has the same reply shape as one with
 * four.
 */
#include "tools/sample_server/answers/social/SampleNotices.h"

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "foundation/msgpack/MsgPackValue.h"
#include "foundation/msgpack/MsgPackWriter.h"
#include "foundation/util/Util.h"
#include "net/http/MsgPackMessage.h"
#include "social/notices/Notice.h"
#include "social/notices/NoticeManager.h"
#include "userdata/sync/BinaryData.h"

namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;

// The English texts, packed as a notice's payload.
std::shared_ptr<BinaryData> English(const Texts& texts) {
  // Two nested maps: the language "en" leads to the map of texts. The inner header has to give the
  // exact number of pairs that follow, so four texts mean a header of 4 and then eight strings.
  msgpack::sbuffer out;
  MsgPackWriter w(out);
  w.WriteMapHeader(1);
  w.WriteString("en");
  w.WriteMapHeader(texts.size());
  for (const auto& [key, text] : texts) {
    w.WriteString(key);
    w.WriteString(text);
  }
  auto payload = std::make_shared<BinaryData>();
  // The bytes are copied, as the buffer ends with this function.
  payload->data.assign(reinterpret_cast<const uint8_t*>(out.data()),
                       reinterpret_cast<const uint8_t*>(out.data()) + out.size());
  return payload;
}

std::shared_ptr<Notice> Make(int32_t id, int32_t type, int minutes_ago, const Texts& texts) {
  auto notice = std::make_shared<Notice>();
  notice->id = id;
  notice->type = type;
  // Reckoned from the clock at the call: with 60 minutes the notice began an hour ago, and it runs
  // for seven more days.
  notice->start_time = Util::UtcNow() - std::chrono::minutes(minutes_ago);
  notice->end_time = Util::UtcNow() + std::chrono::hours(24 * 7);
  notice->payload = English(texts);
  return notice;
}

}  // namespace

namespace SampleNotices {

// Declared ahead because NoneToday uses it before its definition.
std::shared_ptr<MsgPackMessage> Of(const std::vector<std::shared_ptr<Notice>>& notices);

std::shared_ptr<MsgPackMessage> NoneToday() { return Of({}); }

std::shared_ptr<MsgPackMessage> Reply() {
  MsgPackMessage::RegisterTypes();
  NoticeManager::RegisterTypes();
  BinaryData::RegisterTypes();
  const std::vector<std::shared_ptr<Notice>> notices = {
      Make(901, 1, 60, {{"title", "Maintenance"}, {"body", "The servers rest on Thursday at noon."}}),
      Make(902, 2, 70, {{"title", "A new season"}, {"image_url", "season.png"}, {"body", "Climb the new leagues."},
                        {"detail_url", "battle"}}),
      Make(903, 2, 80, {{"title", "Card week"}, {"image_url", "cards.png"}, {"body", "Double card packs all week."},
                        {"detail_url", "shop"}}),
      Make(904, 4, 90, {{"title", "Banner"}, {"image_url", "banner.png"}}),
  };
  return Of(notices);
}

std::shared_ptr<MsgPackMessage> Of(const std::vector<std::shared_ptr<Notice>>& notices) {
  // Registered here as well as in Reply, because NoneToday arrives without having registered
  // anything.
  MsgPackMessage::RegisterTypes();
  NoticeManager::RegisterTypes();
  BinaryData::RegisterTypes();
  auto array = std::make_shared<MsgPackArray>();
  // The element type is set by hand, so that a list without notices still says what it would hold.
  array->kind = MsgPackValue::Storage(MsgPackRecordRef{}).index();
  array->record_entry = MsgPackRecordSlot<Notice>::entry;
  for (const auto& notice : notices) array->items.push_back(MsgPackValue::Record(notice));
  MsgPackMessage message;
  message.put("result", MsgPackValue(1));
  message.put("notices", MsgPackValue(std::move(array)));
  // Returning what Read makes of the written bytes gives the caller a message that has passed
  // through the packed form, not the objects put in above.
  return MsgPackMessage::Read(message.Write());
}

}  // namespace SampleNotices
