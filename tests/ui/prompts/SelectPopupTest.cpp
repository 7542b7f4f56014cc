// The country list: which rows each feature offers, one selection at a
// time, the player's own country and a refused change with a waiting time.

#include "engine/ui/widgets/Button.h"
#include "engine/ui/graphics/Image.h"
#include "ui/framework/popup/UIPopup_Button.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "engine/ui/text/Text.h"
#include "net/http/MsgPackMessage.h"
#include "net/constants/NetConst.h"
#include "refdata/strings/RefCountryName.h"
#include "ui/framework/select/SelectPopupSamples.h"
#include "ui/framework/select/UISelectPopup.h"
#include "ui/framework/select/UISelectPopup_Item.h"
#include "ui/prompts/PromptFixture.h"

namespace uitest {
namespace {

using Kind = UISelectPopup::PopupType;

// Show fills the list, a test taps a cell or calls Call_ChangeUserCC, and the hooks note what the
// popup asked for. A country change stays open until the test calls pending with a reply.
class SelectPopupTest : public PromptTest {
 protected:
  void SetUp() override {
    PromptTest::SetUp();
    UseUIStrings({{"GUILD_ALARM_TIME_COUNTRY", "Wait {0}"}, {"GUILD_REGION_DESC", "Change country?"}});
    // This is the project's own country table, not rows made up here, so the tests depend on codes
    // such as ANY, EUR, KR, US, DE, FR and JP staying in it.
    reftest::LoadTables({{"RefCountryName", ReadFile(std::string(PROJECT_DATA_DIR) + "/refdata/RefCountryName.json")}});
    select = SelectPopupSamples::BuildSelectPopup(*ui_root);
    select->InitSingleton();
    // Hidden from the start, so that activeSelf later tells whether Show opened the popup or a
    // choice closed it.
    select->gameObject()->SetActive(false);
    select->InitUserData();
    auto& h = UISelectPopup::hooks();
    // Reads the member at the time of the call, so a test that changes user_cc is heeded from the
    // next call on.
    h.user_cc = [this] { return user_cc; };
    h.guild_settings_set_cc = [this](const RefCountryName* row) { log.push_back("guild " + row->code); };
    h.options_refresh_cc = [this] { log.push_back("options"); };
    // The callback is held back, which leaves the popup waiting as it would for a slow server.
    h.country_code_change = [this](const std::string& cc, std::function<void(std::shared_ptr<MsgPackMessage>)> done) {
      log.push_back("change " + cc);
      pending = std::move(done);
    };
  }
  void TearDown() override {
    // The hooks outlive the fixture and capture its address, so they are emptied before it goes.
    UISelectPopup::hooks() = {};
    PromptTest::TearDown();
  }
  // Shown cells by their row's code.
  std::vector<std::string> ShownCodes() const {
    // The codes come from the cells, not from the table, so they show what the player is offered.
    // Inactive cells and cells without a row are left out.
    std::vector<std::string> codes;
    for (engine::GameObject* cell : select->loop_scroll_rect->cells()) {
      auto* item = cell->GetComponent<UISelectPopup_Item>();
      if (cell->activeSelf() && item->ref_cc() != nullptr) codes.push_back(item->ref_cc()->code);
    }
    return codes;
  }
  // Gives null when the code isn't on show. Most tests use the result unchecked, so they must pick
  // a code the opened feature offers.
  UISelectPopup_Item* CellOf(const std::string& code) const {
    for (engine::GameObject* cell : select->loop_scroll_rect->cells()) {
      auto* item = cell->GetComponent<UISelectPopup_Item>();
      if (cell->activeSelf() && item->ref_cc() != nullptr && item->ref_cc()->code == code) return item;
    }
    return nullptr;
  }
  static bool Has(const std::vector<std::string>& codes, const std::string& code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
  }

  UISelectPopup* select = nullptr;
  std::string user_cc = "KR";
  std::function<void(std::shared_ptr<MsgPackMessage>)> pending;
};

TEST_F(SelectPopupTest, DefaultOpensNothing) {
  select->Show(Kind::Default);
  EXPECT_FALSE(select->gameObject()->activeSelf());
  // No cells at all means the list wasn't even filled, not just kept hidden.
  EXPECT_TRUE(select->loop_scroll_rect->cells().empty());
}

TEST_F(SelectPopupTest, EachFeatureOffersItsOwnRows) {
  select->SetCurrentCC("ANY");
  select->Show(Kind::Select_CC_Find_Guild);
  EXPECT_TRUE(Has(ShownCodes(), "ANY"));  // row 0, a search filter only
  EXPECT_TRUE(Has(ShownCodes(), "EUR"));
  select->OnBtnClose();
  select->Show(Kind::Select_CC_Guild_Set);
  EXPECT_FALSE(Has(ShownCodes(), "ANY"));
  EXPECT_TRUE(Has(ShownCodes(), "EUR"));
  select->OnBtnClose();
  select->SetCurrentCC("KR");
  select->Show(Kind::Select_CC_Change);
  const auto own = ShownCodes();
  // Two letters mark a real country here; the length check shuts out wider entries such as ANY and
  // EUR, which have three.
  for (const std::string& code : own) EXPECT_EQ(code.size(), 2u) << code;
  EXPECT_TRUE(Has(own, "KR"));
  ASSERT_NE(CellOf("KR"), nullptr);
  EXPECT_TRUE(CellOf("KR")->checked());
  // The frame has to follow the check mark: the player's own row gets frame_11, an unchecked one
  // frame_9.
  EXPECT_EQ(CellOf("KR")->icon_base->sprite(), "frame_11");
  EXPECT_EQ(CellOf("US")->icon_base->sprite(), "frame_9");
}

TEST_F(SelectPopupTest, ChoosingTheCountryThePlayerHasDoesNothing) {
  select->SetCurrentCC("KR");
  select->Show(Kind::Select_CC_Change);
  CellOf("KR")->btn_select->Click();
  EXPECT_FALSE(select->busy());
  EXPECT_TRUE(OpenPopups().empty());
  // The tap on KR must not leave the list locked, so a tap on another country still brings up the
  // one confirmation.
  CellOf("US")->btn_select->Click();  // still usable
  EXPECT_EQ(OpenPopups().size(), 1u);
}

TEST_F(SelectPopupTest, OfTwoQuickTapsOnlyTheFirstIsTaken) {
  select->Show(Kind::Select_CC_Guild_Set);
  CellOf("DE")->btn_select->Click();
  // This tap lands in the same frame, before the first choice has run its check animation, and
  // must change neither the current row nor the log.
  CellOf("FR")->btn_select->Click();
  EXPECT_EQ(select->current_ref_cc()->code, "DE");
  // Long enough for the check animation to end, after which the guild hook has run once and the
  // popup is closed.
  Seconds(0.4);
  EXPECT_EQ(log, (std::vector<std::string>{"guild DE"}));
  EXPECT_FALSE(select->gameObject()->activeSelf());
}

TEST_F(SelectPopupTest, ARefusedChangeShowsTheWaitAndCloses) {
  select->SetCurrentCC("KR");
  select->Show(Kind::Select_CC_Change);
  // Called directly to skip the confirmation popup, which the accepted change goes through.
  select->Call_ChangeUserCC(*CellOf("US"));
  ASSERT_TRUE(pending);
  // 1 day, 1 hour, 1 minute and 1 second in milliseconds.
  pending(MsgPackMessage::createFail(NetConst::ErrorCode::INVALID_CONDITION, "90061000"));
  // The error text is read as milliseconds: 86,400,000 + 3,600,000 + 60,000 + 1,000 make up the
  // 90,061,000 sent.
  const std::string span = StringManager::MakeTimeSpanString(StringManager::Duration{1, 1, 1, 1});
  EXPECT_NE(inform->Find("Wait " + span), nullptr);
  EXPECT_FALSE(select->busy());
  EXPECT_FALSE(select->gameObject()->activeSelf());
}

TEST_F(SelectPopupTest, AnUnreadableOrNegativeWaitShowsNoWait) {
  const std::string none = "Wait " + StringManager::MakeTimeSpanString(StringManager::Duration{});
  // A negative number, a word and an empty text all have to end as a zero duration, without an
  // exception.
  for (const char* message : {"-5000", "soon", ""}) {
    // A refused change closes the popup, so each round opens it again.
    select->Show(Kind::Select_CC_Change);
    select->Call_ChangeUserCC(*CellOf("US"));
    pending(MsgPackMessage::createFail(NetConst::ErrorCode::INVALID_CONDITION, std::string(message)));
    EXPECT_NE(inform->Find(none), nullptr) << message;
  }
}

TEST_F(SelectPopupTest, AnAcceptedChangeRefreshesTheOptionsAfterTheCheckAnimation) {
  select->SetCurrentCC("KR");
  select->Show(Kind::Select_CC_Change);
  CellOf("JP")->btn_select->Click();
  Settle();
  ASSERT_EQ(OpenPopups().size(), 1u);
  OpenPopups()[0]->button_list[1]->button->Click();  // yes
  ASSERT_TRUE(pending);
  // An accepted reply is built by hand as a message whose result is 1, with no error text.
  auto ok = std::make_shared<MsgPackMessage>();
  ok->put(NetConst::Message_Result, MsgPackValue(int32_t{1}));
  pending(ok);
  // The new row is current as soon as the reply is handled; the options hook and the closing are
  // checked after the animation's time has passed.
  EXPECT_EQ(select->current_ref_cc()->code, "JP");
  Seconds(0.4);
  EXPECT_EQ(log, (std::vector<std::string>{"change JP", "options"}));
  EXPECT_FALSE(select->gameObject()->activeSelf());
}

}  // namespace
}  // namespace uitest
