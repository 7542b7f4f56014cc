// The side menu's notice list on the sample server: text and picture
// notices get rows, newest first, a banner none; showing it marks them read.

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/text/Text.h"
#include "foundation/msgpack/MsgPackWriter.h"
#include "net/http/MessageID.h"
#include "social/RecordReplies.h"
#include "social/notices/Notice.h"
#include "social/notices/NoticeManager.h"
#include "tools/LobbyFixture.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/social/notice/UIMail_Notice.h"
#include "ui/screens/social/notice/UINotice.h"
#include "userdata/sync/BinaryData.h"

namespace clienttest {
namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;

// Packs the texts as a MessagePack map nested by language, such as {"en": {"title": "Maintenance",
// "body": "Servers rest at noon."}}. The start lies minutes_ago in the past and the end a day
// ahead, so the notice is running now, and a larger minutes_ago makes it older.
std::shared_ptr<Notice> MakeNotice(int32_t id, int32_t type, int minutes_ago, const Texts& english) {
  msgpack::sbuffer out;
  MsgPackWriter w(out);
  w.WriteMapHeader(1);
  w.WriteString("en");
  // A map header promises how many key and value pairs follow, so it has to match the loop below:
  // two texts mean a header of 2 and then four strings.
  w.WriteMapHeader(english.size());
  for (const auto& [key, text] : english) {
    w.WriteString(key);
    w.WriteString(text);
  }
  auto notice = std::make_shared<Notice>();
  notice->id = id;
  notice->type = type;
  notice->start_time = Util::UtcNow() - std::chrono::minutes(minutes_ago);
  notice->end_time = Util::UtcNow() + std::chrono::hours(24);
  notice->payload = std::make_shared<BinaryData>();
  // The bytes are copied because the buffer is a local and is gone once the function returns.
  notice->payload->data.assign(reinterpret_cast<const uint8_t*>(out.data()),
                               reinterpret_cast<const uint8_t*>(out.data()) + out.size());
  return notice;
}

TEST_F(LobbyClientTest, TheNoticeListShowsTextAndPictureNoticesAndMarksThemRead) {
  EnterLobby(10);
  player.reset();
  // The ages rise with the ids, so newest first means ids 1, 2, 4. Id 3 has type 4, the banner,
  // and sits in the middle so that a wrongly added row would also shift the last one.
  std::vector<std::shared_ptr<Notice>> notices = {
      MakeNotice(1, 1, 10, {{"title", "Maintenance"}, {"body", "Servers rest at noon."}}),
      MakeNotice(2, 2, 20, {{"title", "New season"}, {"image_url", "season.png"}}),
      MakeNotice(3, 4, 30, {{"title", "A banner"}}),
      MakeNotice(4, 1, 40, {{"title", "Read more"}, {"body", "Our page."}})};
  // Set before the list is shown, so a query sent on showing is answered with these four. The
  // handler captures the vector by value and so shares ownership of the notices.
  server->answers().SetOverride(MessageID::Notice_Query, [notices](const MsgPackMessage&) {
    return socialtest::RecordReply({{"notices", socialtest::RecordList(notices)}});
  });
  LobbyHooks::Show("UINotice");
  UINotice& list = *UINotice::instance();
  FramesUntil([&] { return list.item_list().size() == 3; }, 400, true);
  // A fatal check, since the lines below index rows 0 to 2.
  ASSERT_EQ(list.item_list().size(), 3u) << "no row for the banner";
  EXPECT_EQ(list.item_list()[0]->notice()->id, 1) << "newest first";
  EXPECT_EQ(list.item_list()[1]->notice()->id, 2);
  EXPECT_EQ(list.item_list()[2]->notice()->id, 4);
  EXPECT_EQ(list.item_list()[0]->title->text(), "Maintenance");
  EXPECT_EQ(NoticeManager::instance().unread_notice_count(), 0);
  EXPECT_TRUE(Showing("notices"));
  Frames(2);
  Driver().Screenshot("notice_list");
  list.OnBtnClose();
  FramesUntil([&] { return !Showing("notices"); }, 100);
}

}  // namespace
}  // namespace clienttest
