// The login notice on the sample server: the picture notices as pages with
// their dots, once per local day after the tutorial quests, waiting for the
// lobby's presentations; the feedback page the review popup opens.

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/util/Util.h"
#include "net/http/MessageID.h"
#include "platform/DeviceTimeZone.h"
#include "refdata/constants/ConstKeys.h"
#include "social/notices/NoticeFixture.h"
#include "tools/LobbyFixture.h"
#include "tools/sample_server/answers/social/SampleNotices.h"
#include "ui/framework/widgets/ScrollSnap.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/social/notice/UILoginNotice.h"
#include "ui/screens/social/notice/UIMail_Notice.h"
#include "userdata/LocalPref.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/AccountRecords.h"

namespace clienttest {
namespace {

using socialtest::MakeNotice;
using socialtest::NoticePayloadBytes;

Util::DateTime LocalNow() {
  const Util::DateTime utc = Util::UtcNow();
  return utc + platform::DeviceTimeZone::UtcOffset(utc);
}

Util::DateTime TomorrowMidnight() {
  return std::chrono::time_point_cast<Util::Ticks>(std::chrono::floor<std::chrono::days>(LocalNow()) +
                                                   std::chrono::days(1));
}

Util::DateTime NextShowing() { return LocalPref::getDateTime(Const::PrefID_LoginNotiLook, Util::DateTime{}); }

std::shared_ptr<Notice> Picture(int32_t id, int64_t start_ms, const std::string& title) {
  return MakeNotice(id, 2, start_ms, 86'400'000, NoticePayloadBytes({{"en", {{"title", title}, {"image_url", "a.png"}}}}));
}

class LoginNoticeTest : public LobbyClientTest {
 protected:
  void Answer(std::vector<std::shared_ptr<Notice>> notices) {
    server->answers().SetOverride(MessageID::Notice_Query,
                                  [notices](const MsgPackMessage&) { return socialtest::NoticesReply(notices); });
  }
  // In the lobby with the player's own taps stopped, the tutorial quests
  // done (the sample player's are not, so the lobby's own check at its
  // start passed by), and the lobby's start-up check run again.
  void Enter() {
    EnterLobby(0);
    player.reset();
    EXPECT_FALSE(PopupShown());
    UserDataManager::instance().tutorial()->quest_complete = 99;
    LobbyHooks::Run("UILoginNotice.Check_N_Show");
  }
  UILoginNotice& Popup() { return *UILoginNotice::instance(); }
  bool PopupShown() { return Popup().gameObject()->activeSelf(); }
};

TEST_F(LoginNoticeTest, PictureNoticesBecomePagesWithDotsOnceADay) {
  Answer({MakeNotice(1, 1, -1000, 86'400'000, socialtest::EnglishBody("text")), Picture(2, -2000, "First"),
          MakeNotice(3, 4, -3000, 86'400'000, NoticePayloadBytes({{"en", {{"image_url", "b.png"}}}})),
          Picture(4, -4000, "Second"), Picture(5, -5000, "Third")});
  Enter();
  FramesUntil([&] { return PopupShown(); }, 400);
  EXPECT_TRUE(Showing("login_notice"));
  UILoginNotice& popup = Popup();
  ASSERT_EQ(popup.pages().size(), 3u) << "the picture notices only";
  EXPECT_EQ(popup.pages()[0]->notice()->id, 2);
  EXPECT_EQ(popup.pages()[2]->notice()->id, 5);
  ASSERT_EQ(popup.points().size(), 3u);
  EXPECT_EQ(popup.points()[2]->index, 2);
  EXPECT_EQ(NextShowing(), TomorrowMidnight()) << "the day is used";
  EXPECT_FALSE(popup.tr_check->activeSelf());
  const auto fill = [&](size_t i) { return popup.points()[i]->icon_point->color(); };
  EXPECT_EQ(fill(0), popup.clr_point[0]);
  EXPECT_EQ(fill(1), popup.clr_point[1]);
  EXPECT_EQ(popup.points()[1]->icon_outline->color(), popup.clr_point[2]);
  Frames(30);
  Driver().Screenshot("login_notice_dots");

  // A dot goes to its page; a dot past the pages is ignored.
  Driver().Tap(*popup.points()[2]->gameObject());
  EXPECT_EQ(popup.current_index(), 2);
  EXPECT_EQ(popup.scrollsnap_item->CurrentPage(), 2);
  EXPECT_EQ(fill(2), popup.clr_point[0]);
  EXPECT_EQ(fill(0), popup.clr_point[1]);
  UILoginNotice_Point stray;
  stray.index = 3;
  popup.OnBtnSelectPoint(&stray);
  popup.OnBtnSelectPoint(nullptr);
  EXPECT_EQ(popup.current_index(), 2);
  // Dragging the pages reports the page it settles on.
  const float unit = (Driver().Centre(*popup.points()[1]->gameObject()).x -
                      Driver().Centre(*popup.points()[0]->gameObject()).x) / 60.0f;
  const Vector2f from = Driver().Centre(*popup.scrollsnap_item->gameObject());
  Driver().Drag(from, from + Vector2f{500.0f * unit, 0.0f}, 10, 20);
  Frames(30);
  EXPECT_EQ(popup.scrollsnap_item->CurrentPage(), 1);
  EXPECT_EQ(popup.current_index(), 1);
  EXPECT_EQ(fill(1), popup.clr_point[0]);

  popup.OnBtnClose();
  FramesUntil([&] { return !PopupShown(); }, 100);
  EXPECT_TRUE(popup.IsConfirm());
  EXPECT_TRUE(popup.pages().empty());
  EXPECT_TRUE(popup.points().empty());
  // The same day asks again: nothing.
  LobbyHooks::Run("UILoginNotice.Check_N_Show");
  Frames(120);
  EXPECT_FALSE(PopupShown());
  EXPECT_TRUE(popup.pages().empty());
}

TEST_F(LoginNoticeTest, ADayWithoutPictureNoticesIsUsedAndAnUnfinishedTutorialNeverShows) {
  Answer({MakeNotice(1, 1, -1000, 86'400'000, socialtest::EnglishBody("text"))});
  Enter();
  Frames(120);
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(NextShowing(), TomorrowMidnight()) << "used without a picture";

  // A new day, a player in the tutorial: no check, the day stays unused.
  const Util::DateTime yesterday = LocalNow() - std::chrono::hours(1);
  LocalPref::setDateTime(Const::PrefID_LoginNotiLook, yesterday);
  Answer({Picture(2, -1000, "Tutorial")});
  UserDataManager::instance().tutorial()->quest_complete = 0;
  LobbyHooks::Run("UILoginNotice.Check_N_Show");
  Frames(120);
  EXPECT_FALSE(PopupShown());
  // Stored to the millisecond.
  EXPECT_LT(std::chrono::abs(NextShowing() - yesterday), std::chrono::milliseconds(1));
}

TEST_F(LoginNoticeTest, ThePopupWaitsForARankUpAndShowsSoonAfterIt) {
  bool rank_up = true;
  Answer({Picture(2, -1000, "Waits")});
  Enter();
  LobbyHooks::SetScreen("UIRankUp", [&] { return rank_up ? 1 : 0; }, [] {}, [] {});
  Frames(240);
  EXPECT_FALSE(PopupShown()) << "held back by the rank-up";
  EXPECT_EQ(Popup().pages().size(), 1u);
  rank_up = false;
  const int frames = FramesUntil([&] { return PopupShown(); }, 60);
  EXPECT_LE(frames * ClientSession::kFrameSeconds, 0.1f + 2 * ClientSession::kFrameSeconds);
}

// A returning player on the sample notices (game_client's run with them):
// the lobby's own start shows the two pictures of the four.
TEST_F(LoginNoticeTest, AReturningPlayerGetsTheSampleLoginNoticesFromTheLobbyStart) {
  server->answers().SetTutorialQuestsDone(true);
  server->answers().SetOverride(MessageID::Notice_Query, [](const MsgPackMessage&) { return SampleNotices::Reply(); });
  EnterLobby(0);
  player.reset();
  FramesUntil([&] { return PopupShown(); }, 400);
  ASSERT_EQ(Popup().pages().size(), 2u);
  EXPECT_EQ(Popup().pages()[0]->title->text(), "A new season");
}

}  // namespace
}  // namespace clienttest
