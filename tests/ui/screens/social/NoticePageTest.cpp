// The mail screen's notice page: one request however often it activates,
// text and picture rows (other kinds none), and the links of the footer.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/Application.h"
#include "engine/ui/text/Text.h"
#include "foundation/msgpack/MsgPackWriter.h"
#include "social/RecordReplies.h"
#include "social/notices/Notice.h"
#include "social/notices/NoticeManager.h"
#include "ui/framework/links/DirectShow_UI.h"
#include "ui/framework/widgets/QWebImage.h"
#include "ui/screens/social/SocialScreenFixture.h"
#include "userdata/sync/BinaryData.h"

namespace socialscreen {
namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;

// The notice has been running for `minutes_ago` minutes and ends in a day. Its payload is a map
// from language to texts, here with "en" as the only language.
std::shared_ptr<Notice> MakeNotice(int32_t id, int32_t type, int minutes_ago, const Texts& english) {
  msgpack::sbuffer out;
  MsgPackWriter w(out);
  w.WriteMapHeader(1);
  w.WriteString("en");
  // The header announces how many key and text pairs follow, so it has to match the loop: two
  // texts mean a count of 2 and four strings.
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
  // The bytes are copied out because `out` is destroyed when this function returns.
  notice->payload->data.assign(reinterpret_cast<const uint8_t*>(out.data()),
                               reinterpret_cast<const uint8_t*>(out.data()) + out.size());
  return notice;
}

class NoticePageTest : public SocialScreenTest {
 protected:
  void SetUp() override {
    SocialScreenTest::SetUp();
    NoticeManager::RegisterTypes();
    BinaryData::RegisterTypes();
    engine::Application::ClearOpenedURLs();
    // Type 1 is a text notice, type 2 a picture and type 4 a banner. The banner gets no row, so
    // rows 0, 1 and 2 show notices 1, 2 and 4.
    notices_ = {MakeNotice(1, 1, 10, {{"title", "Maintenance"}, {"body", "Servers rest at <b>noon</b>."},
                                      {"detail_btn_text", "To the shop"}, {"detail_url", "shop"}}),
                MakeNotice(2, 2, 20, {{"title", "New season"}, {"image_url", "season.png"},
                                      {"detail_btn_text", "More"}, {"detail_url", "https://news.test/season"}}),
                MakeNotice(3, 4, 30, {{"title", "A banner"}}),
                MakeNotice(4, 1, 40, {{"title", "Read more"}, {"body", "Our page."},
                                      {"detail_btn_text", "Open"}, {"detail_url", "https://news.test/page"}})};
    // The lambda reads notices_ when the query comes in, so changes made to the list before then
    // are part of the reply.
    answers->SetOverride(MessageID::Notice_Query, [this](const MsgPackMessage&) {
      return socialtest::RecordReply({{"notices", socialtest::RecordList(notices_)}});
    });
  }
  void TearDown() override {
    // The opened addresses and the link hooks are shared by the whole process. They are reset here
    // so that nothing carries over, and no hook is left pointing at a finished test's locals.
    engine::Application::ClearOpenedURLs();
    DirectShow_UI::hooks() = {};
    SocialScreenTest::TearDown();
  }
  UIMail_Notice& Page() { return *screens.mail_notice; }
  void Open() {
    screens.mail->Show();
    ui.Tap("Mail/Panel/NoticeTab");
    ui.Step(2);
  }
  std::vector<std::shared_ptr<Notice>> notices_;
};

TEST_F(NoticePageTest, TextAndPictureNoticesGetRowsAndABannerNone) {
  Open();
  // The first count is remembered instead of fixed at one, because the point is that going back to
  // the page adds no request.
  const size_t asked = Sent(MessageID::Notice_Query).size();
  EXPECT_GE(asked, 1u);
  ASSERT_EQ(Page().item_list().size(), 3u);
  UIMail_Notice_Item* text = Page().item_list()[0];
  EXPECT_EQ(text->title->text(), "Maintenance");
  EXPECT_EQ(text->body->text(), "Servers rest at <b>noon</b>.") << "the operators' text as it came";
  EXPECT_TRUE(text->footer->activeSelf());
  UIMail_Notice_Item* picture = Page().item_list()[1];
  EXPECT_FALSE(picture->body->gameObject()->activeSelf());
  EXPECT_TRUE(picture->body_image->gameObject()->activeSelf());
  EXPECT_FALSE(picture->txt_image_body->gameObject()->activeSelf()) << "no body, no caption";
  // Notice 2 does have a button text and an address, so the footer is hidden because of the
  // notice's kind and not for want of a link.
  EXPECT_FALSE(picture->footer->activeSelf()) << "a picture shows no footer";
  // Back to the page: the held notices, no second request.
  ui.Tap("Mail/Panel/BoxTab");
  ui.Tap("Mail/Panel/NoticeTab");
  ui.Step(2);
  EXPECT_EQ(Sent(MessageID::Notice_Query).size(), asked);
  EXPECT_EQ(Page().item_list().size(), 3u);
}

// Setup() runs twice before any reply is delivered. One request shows that the second call joined
// the first, and three rows instead of six show that the list was built once.
TEST_F(NoticePageTest, TwoActivationsWhileTheRequestRunsSendOneAndBuildOnce) {
  std::function<void()> deliver;
  HttpClient::SetTransport([this, &deliver](const std::string&, std::shared_ptr<MsgPackMessage> request, bool,
                                            HttpClient::Callback on_reply) {
    const std::vector<uint8_t> bytes = answers->Call(*request)->Write();
    // The reply is stored and not delivered, which keeps the request running across both calls.
    deliver = [bytes, on_reply] { on_reply(MsgPackMessage::Read(bytes)); };
  });
  Page().Setup();
  Page().Setup();
  EXPECT_EQ(Sent(MessageID::Notice_Query).size(), 1u);
  ASSERT_TRUE(deliver);
  deliver();
  EXPECT_EQ(Page().item_list().size(), 3u);
}

TEST_F(NoticePageTest, LinksOpenALobbyPageOrAWebPageAndNothingElse) {
  int closed_login_notice = 0;
  SocialHooks::Get().close_login_notice = [&] { ++closed_login_notice; };
  int shown = -1;
  DirectShow_UI::Init();
  DirectShow_UI::hooks().menu_select = [&](int page) { shown = page; };
  Open();
  // Row 0's address is the word "shop", which names a lobby page. The link therefore goes to
  // menu_select and also closes the login notice.
  Page().item_list()[0]->OnClickDetail();
  EXPECT_EQ(shown, 1) << "the lobby's shop page";
  EXPECT_EQ(closed_login_notice, 1);
  // Row 2 is notice 4, since the banner before it has no row. Its https address is handed to the
  // system.
  Page().item_list()[2]->OnClickDetail();
  EXPECT_EQ(engine::Application::openedURLs(), (std::vector<std::string>{"https://news.test/page"}));
  // A script, a local file, a store address and plain http are each refused without opening
  // anything, so the page opened above remains the only entry.
  for (const char* url : {"javascript:alert(1)", "file:///etc/passwd", "market://details?id=x", "http://news.test/plain"}) {
    notices_[3] = MakeNotice(4, 1, 40, {{"title", "Odd"}, {"detail_btn_text", "Open"}, {"detail_url", url}});
    // The same row is set up again with the new notice, which avoids another request and a rebuild
    // of the page.
    Page().item_list()[2]->Setup(notices_[3]);
    Page().item_list()[2]->OnClickDetail();
  }
  EXPECT_EQ(engine::Application::openedURLs().size(), 1u) << "only secure web addresses leave the game";
}

TEST_F(NoticePageTest, PictureOfTheNoticePage) {
  Open();
  Settle();
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("social_notices")));
}

}  // namespace
}  // namespace socialscreen
