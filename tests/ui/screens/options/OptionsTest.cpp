// The options screen against the sample server's answers in process: volume
// steps and what opening stores, the push toggle and its report, vibration,
// the battery mode's frame rate, the tooltips, what closing stores, and the
// language list (which languages it offers, their order, the visible height)
// and the language change it applies.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/MainControl.h"
#include "engine/app/Application.h"
#include "engine/app/DeviceState.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "net/client/HttpClient.h"
#include "net/constants/NetConst.h"
#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "net/http/ServerConfig.h"
#include "refdata/RefTablesFixture.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/strings/StringManager.h"
#include "support/ScreenDriver.h"
#include "tools/sample_server/SampleAnswers.h"
#include "ui/framework/PopupTestFixture.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/text/QText.h"
#include "ui/framework/notice/NoticeSamples.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/select/SelectPopupSamples.h"
#include "ui/framework/select/UISelectPopup.h"
#include "ui/screens/options/OptionHooks.h"
#include "ui/screens/options/OptionSamples.h"
#include "ui/screens/options/UIOption.h"
#include "ui/screens/options/UIInputCoupon.h"
#include "ui/screens/options/UIRename.h"
#include "ui/screens/options/UISelectLanguage.h"
#include "ui/screens/options/UISelectLanguage_Item.h"
#include "userdata/LocalPref.h"
#include "userdata/UserDataManager.h"

namespace {

using json = nlohmann::ordered_json;

// Runs the options screens with a transport that answers requests in process, so a tap, its
// request, the reply and the screen's reaction all happen inside one test. The tests tap through
// the screen driver and then compare the widgets with what was stored in LocalPref, set in
// SoundControl or StringManager, or sent to SampleAnswers. Strings builds the interface texts the
// screens read and must be loaded before a screen is shown. The country tests add a logged-in
// player and the popups on top of the same setup.
const char* const kNameKeys[12] = {"LANG_NAME_KO", "LANG_NAME_EN", "LANG_NAME_ZH_CN", "LANG_NAME_ZH_TW",
                                   "LANG_NAME_TH", "LANG_NAME_DE", "LANG_NAME_FR",    "LANG_NAME_PT_PT",
                                   "LANG_NAME_ES_ES", "LANG_NAME_RU", "LANG_NAME_IT", "LANG_NAME_JP"};
// Entry i is the text for key i of kNameKeys. "portuguese" keeps its small letter on purpose for
// the sort test: it is expected between Korean and Russian, so the order ignores case.
const char* const kNames[12] = {"Korean", "English", "Chinese S", "Chinese T", "Thai", "German",
                                "French", "portuguese", "Spanish", "Russian", "Italian", "Japanese"};

// The interface strings with the language names (the same in every column)
// and, unless `support` is empty, the support row with one cell per language.
RefDataTableText Strings(const std::vector<std::string>& support) {
  // Starts from the shipped table, so texts the tests do not replace are still found.
  json table = json::parse(uitest::ReadFile(std::string(PROJECT_DATA_DIR) + "/refdata/RefUIString.json"));
  // Replaces a key: rows with the same id are removed first, then the new row is appended. The new
  // row is therefore the table's last, which the removal of the support row below depends on.
  const auto add = [&table](const std::string& key, const std::vector<std::string>& cells) {
    const int32_t id = Util::MakeHashCode(key);
    json& rows = table["r"];
    // Runs backwards because an erase shifts the later rows down. The test before the decrement
    // lets the unsigned index stop at 0 without wrapping around.
    for (size_t i = rows.size(); i-- > 0;) {
      if (rows[i][0] == id) rows.erase(i);
    }
    // A row is the id, one text cell and then the language cells, so the cell index plus two is
    // the position in the row.
    json row = {id, "test"};
    for (const std::string& cell : cells) row.push_back(cell);
    table["r"].push_back(row);
  };
  // The same name in all twelve columns keeps the list's texts independent of the current
  // language.
  for (int i = 0; i < 12; ++i) add(kNameKeys[i], std::vector<std::string>(12, kNames[i]));
  add("UI_OPTIOM_ON", std::vector<std::string>(12, "On"));
  add("UI_OPTIOM_OFF", std::vector<std::string>(12, "Off"));
  add("MENU_BUTTON_OPTION", std::vector<std::string>(12, "Change"));
  // An empty support list drops the shipped row.
  add(UISelectLanguage::kSupportRow, support);
  // With no support cells the row just added holds only an id and "test". Since add put it last,
  // dropping the last row removes exactly that one; another add in between would break this.
  if (support.empty()) table["r"].erase(table["r"].size() - 1);
  return {"RefUIString", table.dump()};
}

// One mark per language, in the order of the language columns.
std::vector<std::string> AllYes() { return std::vector<std::string>(12, "YES"); }

class OptionsTest : public uitest::PopupTest {
 protected:
  void SetUp() override {
    uitest::PopupTest::SetUp();
    // Captures the log from here until TearDown releases it, just before the base is torn down.
    quiet_ = std::make_unique<engine::LogCapture>();
    reftest::LoadFresh({Strings(AllYes())});
    LocalPref::InitSingleton(*engine.CreateGameObject("LocalPref"));
    // The sound control has to exist before the option screen opens, because the sliders start
    // from its volumes.
    BuildSound();
    screens = OptionSamples::BuildOptionScreens(*ui_root);
    screens.option->InitSingleton();
    screens.language->InitSingleton();
    screens.rename->InitSingleton();
    screens.coupon->InitSingleton();
    answers = std::make_unique<SampleAnswers>(PROJECT_DATA_DIR);
    // The lambda holds this fixture's pointer while the transport is static, so TearDown has to
    // clear it before the fixture goes. The reply callback runs inside the call, so no wait for a
    // network is involved.
    HttpClient::SetTransport([this](const std::string&, std::shared_ptr<MsgPackMessage> request, bool,
                                    HttpClient::Callback on_reply) {
      // The answer is written to bytes and read back, so the client gets a decoded message instead
      // of the object the sample server built.
      const std::vector<uint8_t> bytes = answers->Call(*request)->Write();
      on_reply(MsgPackMessage::Read(bytes));
    });
    HttpClient::instance();
    // Connects the battery tabs to the real frame rate setup, so a tap on a tab can be checked on
    // DeviceState.
    OptionHooks::Get().apply_frame_rate = [] { MainControl::setupTargetFrameRate(); };
  }
  void TearDown() override {
    // The hooks are global as well and would otherwise carry this test's frame rate function into
    // the next one.
    OptionHooks::Get() = {};
    HttpClient::SetTransport(nullptr);
    quiet_.reset();
    uitest::PopupTest::TearDown();
  }
  void BuildSound() {
    engine::GameObject* o = engine.CreateGameObject("SoundControl");
    sound = o->AddComponent<SoundControl>();
    sound->bgm_source = engine.CreateGameObject("BGM", o)->AddComponent<engine::AudioSource>();
    sound->effect_source = engine.CreateGameObject("Effect", o)->AddComponent<engine::AudioSource>();
    sound->effect_source_loop = engine.CreateGameObject("EffectLoop", o)->AddComponent<engine::AudioSource>();
    // Comes after the three sources are assigned, so the shared sound control is complete when it
    // is registered.
    sound->InitSingleton();
  }
  // Shows the screen and lets it settle, so the caller can tap and read at once. Reopening through
  // here makes the screen read the stored values again.
  UIOption& Open() {
    screens.option->Show();
    Settle();
    return *screens.option;
  }
  // Counts since SetUp, not since the last check, so a test that expects a second message compares
  // with 2.
  size_t SentCount(int32_t message_id) const {
    size_t n = 0;
    for (const auto& r : answers->requests()) n += r->getLong(NetConst::Message_ID) == message_id ? 1 : 0;
    return n;
  }
  // The tabs show the choice by their alpha: 1.0 for the chosen one and 0.5 for the others.
  std::vector<float> Alphas(const std::vector<engine::CanvasGroup*>& tabs) const {
    std::vector<float> out;
    for (const engine::CanvasGroup* tab : tabs) out.push_back(tab->alpha());
    return out;
  }
  // Takes the rows in list order, including those of languages that cannot be chosen.
  std::vector<std::string> RowNames() const {
    std::vector<std::string> out;
    for (const UISelectLanguage_Item* row : screens.language->item_list()) out.push_back(row->txt_name->text());
    return out;
  }

  screen_test::ScreenDriver ui{engine};
  OptionSamples::Screens screens;
  std::unique_ptr<SampleAnswers> answers;
  SoundControl* sound = nullptr;

 private:
  std::unique_ptr<engine::LogCapture> quiet_;
};

TEST_F(OptionsTest, OpeningStoresNoVolumeAndTheStepsStopAtTheEnds) {
  // Both volumes start 0.05 from an end, so a single press has to land exactly on 1.0 or 0.0 and
  // not beyond it.
  sound->SetMaxBGMVolume(0.95f);
  sound->SetMaxSfxVolume(0.05f);
  UIOption& option = Open();
  // Checked before the first tap, because a tap stores the volume. Filling the sliders on opening
  // must not count as a change by the player.
  EXPECT_FALSE(LocalPref::contains(Const::PrefID_Sound_BgmVolume));
  EXPECT_FALSE(LocalPref::contains(Const::PrefID_Sound_EffectVolume));
  ui.Tap("UIOption/Panel/Music/Plus");
  EXPECT_FLOAT_EQ(option.slider_bgm->normalizedValue(), 1.0f);
  // The default of -1 is not a volume, so a value that was not stored would be noticed.
  EXPECT_FLOAT_EQ(LocalPref::getFloat(Const::PrefID_Sound_BgmVolume, -1), 1.0f);
  EXPECT_FLOAT_EQ(sound->bgmVolume(), 1.0f);
  ui.Tap("UIOption/Panel/Effects/Minus");
  EXPECT_FLOAT_EQ(option.slider_sfx->normalizedValue(), 0.0f);
  EXPECT_FLOAT_EQ(sound->GetMaxSfxVolume(), 0.0f);
}

TEST_F(OptionsTest, ThePushToggleFlipsItsLabelStoresAndReportsTheConsent) {
  Open();
  EXPECT_EQ(ui.TextOf("UIOption/Panel/Push/Toggle/State"), "On");
  ui.Tap("UIOption/Panel/Push/Toggle");
  EXPECT_EQ(ui.TextOf("UIOption/Panel/Push/Toggle/State"), "Off");
  // The default of 1 is the opposite of the expected 0, so these checks fail if nothing was
  // stored.
  EXPECT_EQ(LocalPref::getInt(Const::PrefID_Alarm, 1), 0);
  EXPECT_EQ(LocalPref::getInt(Const::PrefID_Firebase_Subscribe_CreateRoom, 1), 0);
  // One flip sends one report, though it changes two stored settings.
  EXPECT_EQ(SentCount(MessageID::ChangeAgreement), 1u);
  screens.option->OnClose();
  Settle();
  // Opened again, the screen takes the toggle's state from what was stored.
  EXPECT_FALSE(Open().bTurnOnAlam());
}

TEST_F(OptionsTest, TheBatteryModeSetsTheFrameRateAndAnUnknownOneShowsNoTab) {
  // 5 matches none of the three tabs, so none is highlighted and the frame rate falls back to 60.
  LocalPref::setInt(Const::PrefID_BatteryOption, 5);
  UIOption& option = Open();
  EXPECT_EQ(Alphas(option.cg_battery_tabs), (std::vector<float>{0.5f, 0.5f, 0.5f}));
  // Called directly, since no tab has been tapped yet to run the hook.
  MainControl::setupTargetFrameRate();
  EXPECT_EQ(engine::DeviceState::targetFrameRate(), 60);
  ui.Tap("UIOption/Panel/Battery/Low");
  EXPECT_EQ(Alphas(option.cg_battery_tabs), (std::vector<float>{1.0f, 0.5f, 0.5f}));
  // Low is stored as 0 and gives 15 frames; the default of 2 shows that the value was really
  // written.
  EXPECT_EQ(LocalPref::getInt(Const::PrefID_BatteryOption, 2), 0);
  EXPECT_EQ(engine::DeviceState::targetFrameRate(), 15);
  EXPECT_EQ(engine::DeviceState::vSyncCount(), 0);
  ui.Tap("UIOption/Panel/Battery/Medium");
  EXPECT_EQ(engine::DeviceState::targetFrameRate(), 30);
}

TEST_F(OptionsTest, VibrationIsStoredOnlyOnCloseWithBothMutesCleared) {
  // One mute is set beforehand so that clearing it on close can be seen.
  LocalPref::setInt(Const::PrefID_Sound_BgmMute, 1);
  UIOption& option = Open();
  ui.Tap("UIOption/Panel/Vibrate/Off");
  // The Off button is the first of the two, so its alpha is the one at 1.0.
  EXPECT_EQ(Alphas(option.cg_vibrate_btns), (std::vector<float>{1.0f, 0.5f}));
  // Nothing is stored yet: the read still gives its default of 1.
  EXPECT_EQ(LocalPref::getInt(Const::PrefID_Match_Vibrate, 1), 1);
  option.OnClose();
  EXPECT_EQ(LocalPref::getInt(Const::PrefID_Match_Vibrate, 1), 0);
  EXPECT_EQ(LocalPref::getInt(Const::PrefID_Sound_BgmMute, 1), 0);
  // This mute was not set before, yet 0 comes back instead of the default of 1, so closing writes
  // both mutes.
  EXPECT_EQ(LocalPref::getInt(Const::PrefID_Sound_EffectMute, 1), 0);
}

TEST_F(OptionsTest, ATooltipStaysForTheTouchThatOpenedItAndTheNextTouchClosesIt) {
  UIOption& option = Open();
  option.OnBtnBattery_TipDown();
  // The first event 1 after opening belongs to the touch that opened the tip and must not close
  // it.
  option.OnTouchEvent(1);
  EXPECT_TRUE(option.battery_tip->activeSelf());
  // Opening one tip closes the other, so two are not shown together.
  option.OnBtnVibrate_TipDown();
  EXPECT_FALSE(option.battery_tip->activeSelf());
  EXPECT_TRUE(option.vibrate_tip->activeSelf());
  // Event 2 neither closes the tip nor uses up the allowance of the opening touch: the first 1
  // after it still leaves the tip open, and the second 1 closes it.
  option.OnTouchEvent(2);
  option.OnTouchEvent(1);
  EXPECT_TRUE(option.vibrate_tip->activeSelf());
  option.OnTouchEvent(1);
  EXPECT_FALSE(option.vibrate_tip->activeSelf());
  // A tap anywhere on the screen reaches the screen while it is shown.
  ui.Tap("UIOption/Panel/Battery/Tip");
  EXPECT_TRUE(option.battery_tip->activeSelf());
  ui.Tap("UIOption/Panel/Title");
  // Gives the tap two steps to reach the screen before the tip is checked.
  ui.Step(2);
  EXPECT_FALSE(option.battery_tip->activeSelf());
}

TEST_F(OptionsTest, TheListOffersTheMarkedLanguagesFirstEachGroupSortedByName) {
  struct Case {
    const char* name;
    std::vector<std::string> support;
    std::vector<std::string> rows;
    size_t clickable;
  };
  std::vector<std::string> mixed(12, "no");
  // The language values serve as column indexes, so a mark set here lands in that language's cell.
  mixed[StringManager::EN] = "YES";
  mixed[StringManager::DE] = "YES";
  mixed[StringManager::FR] = "yes";  // any other case is not the mark
  const std::vector<Case> cases = {
      {"all", AllYes(),
       {"Chinese S", "Chinese T", "English", "French", "German", "Italian", "Japanese", "Korean", "portuguese",
        "Russian", "Spanish", "Thai"},
       12},
      {"mixed", mixed,
       {"English", "German", "Chinese S", "Chinese T", "French", "Italian", "Japanese", "Korean", "portuguese",
        "Russian", "Spanish", "Thai"},
       2},
      // Without the row the current language and English are offered.
      {"no row", {}, {"English", "German", "Chinese S"}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reftest::LoadFresh({Strings(c.support)});
    // Without the row the current language is offered next to English, so it must be a different
    // one to give two clickable rows. The language is set before Show, which builds the choice
    // from it.
    StringManager::set_cur_language_type(c.support.empty() ? StringManager::DE : StringManager::EN);
    screens.language->Show();
    const std::vector<std::string> names = RowNames();
    // Guards the slice below, which would run past the end of a shorter list. The last case names
    // only its first three rows, so the list may be longer than the expected part.
    ASSERT_GE(names.size(), c.rows.size());
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + static_cast<long>(c.rows.size())), c.rows);
    size_t clickable = 0;
    for (const UISelectLanguage_Item* row : screens.language->item_list()) {
      // Counts the rows that can be chosen; the others stay in the list but are marked
      // Unsupported.
      clickable += row->state() != UISelectLanguage_Item::Unsupported ? 1 : 0;
      // The check mark has to stand on the row of the current language and on no other.
      EXPECT_EQ(row->check->activeSelf(), row->id() == StringManager::cur_language_type()) << row->txt_name->text();
    }
    EXPECT_EQ(clickable, c.clickable);
    screens.language->OnBtnClose();
  }
}

TEST_F(OptionsTest, TheVisibleListStopsAt452) {
  screens.language->Show();
  // All twelve rows would need 12 x 66 + 11 x 4 + 10 = 846, well above the limit, so the list
  // stops there and scrolls.
  EXPECT_FLOAT_EQ(screens.language->le_in_base->preferredHeight(), UISelectLanguage::kMaxListHeight);
  // Fewer rows: their height and a margin of 10.
  for (size_t i = 3; i < screens.language->item_list().size(); ++i) {
    // Hides the rows from index 3 on and leaves three. The height expected below is 3 x 66 + 2 x 4
    // + 10 = 216.
    screens.language->item_list()[i]->gameObject()->SetActive(false);
  }
  // The height is worked out again from the rows that are active now; hiding rows alone is not
  // relied on to do it.
  screens.language->ResizeRoot();
  EXPECT_FLOAT_EQ(screens.language->le_in_base->preferredHeight(), 3 * 66 + 2 * 4 + 10);
  // The frame itself has to take the height too, not only the layout element that asks for it.
  EXPECT_FLOAT_EQ(ui.Get("UISelectLanguage/Panel/Frame/Base").GetComponent<engine::RectTransform>()->size().y,
                  3 * 66 + 2 * 4 + 10);
}

TEST_F(OptionsTest, ChoosingALanguageAppliesItAtOnceAndTellsTheServerEvenWhenUnchanged) {
  UIOption& option = Open();
  // Read before the change, since the counter is static and its start value depends on what ran
  // earlier.
  const int revision = QText::RefString_Revision;
  ui.Tap("UIOption/Panel/Language/Pick");
  Settle();
  ASSERT_TRUE(screens.language->gameObject()->activeSelf());
  UISelectLanguage_Item* german = nullptr;
  // Keeps the row whose id is German and stays null if there is none, which the next check
  // catches.
  for (UISelectLanguage_Item* row : screens.language->item_list()) german = row->id() == StringManager::DE ? row : german;
  ASSERT_NE(german, nullptr);
  ui.Tap(*german->button->gameObject());
  Settle();
  EXPECT_FALSE(screens.language->gameObject()->activeSelf());
  EXPECT_EQ(StringManager::cur_language_type(), StringManager::DE);
  EXPECT_EQ(option.text_btn_language->text(), "German");
  EXPECT_EQ(LocalPref::getInt(Const::PrefID_Language, -1), StringManager::DE);
  // The counter rises by exactly one for one change of language.
  EXPECT_EQ(QText::RefString_Revision, revision + 1);
  // Stops here if nothing was sent, so that the last request read below is this message.
  ASSERT_EQ(SentCount(MessageID::LCID_Changed), 1u);
  EXPECT_EQ(answers->requests().back()->getLong("lcid"), StringManager::cur_lcid());
  // The current language again: applied and reported again.
  screens.language->Show();
  // German is already current, yet the choice is reported once more and the total goes to 2.
  screens.language->OnClick(StringManager::DE);
  EXPECT_EQ(SentCount(MessageID::LCID_Changed), 2u);
  // Closing the list changes nothing.
  screens.language->Show();
  screens.language->OnBtnClose();
  EXPECT_EQ(StringManager::cur_language_type(), StringManager::DE);
  EXPECT_EQ(SentCount(MessageID::LCID_Changed), 2u);
}

// The country row on the sample player: the change check's reply and the
// countdown of a change not yet allowed.
class OptionsCountryTest : public OptionsTest {
 protected:
  void SetUp() override {
    // Has to run first: the code below needs its ui_root and its sample answers.
    OptionsTest::SetUp();
    NoticeSamples::BuildNoticeLayer(*ui_root)->InitSingleton();
    select = SelectPopupSamples::BuildSelectPopup(*ui_root);
    select->InitSingleton();
    // The popup starts hidden, so finding it active later means that the country list was opened.
    select->gameObject()->SetActive(false);
    // Drops the instance a former test may have left, so the player data starts empty before the
    // login fills it.
    UserDataManager::DestroyInstance();
    UserDataManager::instance().Init();
    auto request = std::make_shared<MsgPackMessage>();
    request->put(NetConst::Message_ID, MsgPackValue(MessageID::Login));
    // The login goes straight to the sample answers and not through HttpClient, but takes the same
    // way through bytes, so the user data is filled from a decoded reply.
    const std::vector<uint8_t> bytes = answers->Call(*request)->Write();
    UserDataManager::instance().SetUserData(*MsgPackMessage::Read(bytes));
  }
  void TearDown() override {
    // The player data goes before the base is torn down, in the reverse order of SetUp.
    UserDataManager::DestroyInstance();
    OptionsTest::TearDown();
  }
  // Makes the change check answer with this result and whatever fill adds. Both are captured by
  // value because the answer is asked for after this call has returned.
  void AnswerCheck(std::function<void(MsgPackMessage&)> fill, int32_t result = NetConst::Result_OK) {
    answers->SetOverride(MessageID::CountryCodeChangeCheck, [fill, result](const MsgPackMessage&) {
      auto m = std::make_shared<MsgPackMessage>();
      m->put("result", MsgPackValue(result));
      fill(*m);
      return m;
    });
  }
  // Without a notice layer there is no toast, so this answers false instead of reaching through a
  // null instance.
  static bool Toast(const std::string& text) {
    return UIInform::instance() != nullptr && UIInform::instance()->Find(text) != nullptr;
  }
  UISelectPopup* select = nullptr;
};

TEST_F(OptionsCountryTest, TheChecksReplyOpensTheListShowsTheWaitOrEndsTheCheck) {
  struct Case {
    const char* name;
    std::function<void(MsgPackMessage&)> fill;
    bool list;
    bool toast;
    // Defaults to success, so only the refused cases have to name a result.
    int32_t result = NetConst::Result_OK;
  };
  const std::vector<Case> cases = {
      {"zero", [](MsgPackMessage& m) { m.put("remain_tick", MsgPackValue(std::string("0"))); }, true, false},
      {"90 s", [](MsgPackMessage& m) { m.put("remain_tick", MsgPackValue(std::string("90000"))); }, false, true},
      {"missing", [](MsgPackMessage&) {}, false, false},
      {"a number, not text", [](MsgPackMessage& m) { m.put("remain_tick", MsgPackValue(0)); }, false, false},
      {"not a number", [](MsgPackMessage& m) { m.put("remain_tick", MsgPackValue(std::string("soon"))); }, false, false},
      // Refusals end the check too, whatever else the reply holds: the
      // button takes the next press.
      {"refused 18", [](MsgPackMessage& m) { m.put("remain_tick", MsgPackValue(std::string("0"))); }, false, false,
       NetConst::ErrorCode::INVALID_CONDITION},
      {"refused 44", [](MsgPackMessage&) {}, false, false, 44},
  };
  UIOption& option = Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The override has to be in place before the tap, since the reply arrives during the tap's own
    // call.
    AnswerCheck(c.fill, c.result);
    ui.Tap("UIOption/Panel/Country/Change");
    Settle();
    // Must hold in all seven cases: a check left in flight would block the button for the next
    // one.
    EXPECT_FALSE(option.cc_check_in_flight());
    EXPECT_EQ(select->gameObject()->activeSelf(), c.list);
    // remain_tick counts milliseconds: "90000" is the 90 s in this text. In the other cases the
    // same text must not be there.
    EXPECT_EQ(Toast(StringManager::FormatUIString("GUILD_ALARM_TIME_COUNTRY", {StringManager::MakeTimeSpanString(90)})),
              c.toast);
    // The list and the toasts are cleared so that one case's result is not taken for the next
    // one's.
    select->gameObject()->SetActive(false);
    UIInform::instance()->RemoveAllActivateItem();
  }
  // One request per case proves that no earlier reply, refused or malformed, kept the button from
  // sending again.
  EXPECT_EQ(SentCount(MessageID::CountryCodeChangeCheck), cases.size());
}

TEST_F(OptionsCountryTest, WhileAChangeIsNotAllowedTheButtonIsGreyAndCountsDown) {
  // Set before opening, so the button already starts in its waiting state, with 2.5 s left.
  UserDataManager::instance().user_system()->next_cc_change_time = Util::UtcNow() + std::chrono::milliseconds(2500);
  UIOption& option = Open();
  EXPECT_FALSE(option.btn_change_cc->enabled());
  // The grey look comes from a material on the image, so an empty name means the normal look.
  EXPECT_FALSE(ui.Widget<engine::Image>("UIOption/Panel/Country/Change")->materialName().empty());
  const std::string first = option.txt_change_cc_title->text();
  // While waiting the button shows a countdown in place of its usual caption.
  EXPECT_NE(first, StringManager::FindUIString("MENU_BUTTON_OPTION"));
  // Within a second of game time after the wait is over the button works.
  UserDataManager::instance().user_system()->next_cc_change_time = Util::UtcNow() - std::chrono::seconds(1);
  // The open screen has to notice the end of the wait by itself; it is not opened again here.
  EXPECT_TRUE(ui.StepUntil([&] { return option.btn_change_cc->enabled(); }, 60));
  EXPECT_EQ(option.txt_change_cc_title->text(), StringManager::FindUIString("MENU_BUTTON_OPTION"));
  EXPECT_TRUE(ui.Widget<engine::Image>("UIOption/Panel/Country/Change")->materialName().empty());
}

// Only https pages reach the browser: a plain or script address, an empty
// one (a key without a row) or a bare scheme opens nothing. Korean takes
// the "_kr" member of a pair.
TEST_F(OptionsTest, TheLinksOpenOnlyHttpsPagesAndKoreanTakesItsOwnMember) {
  // The table has no row for the privacy page, so tapping that link covers the missing key.
  reftest::LoadFresh({Strings(AllYes()),
                      {"RefClientConfig", R"json({"c":["name","id","n_value","s_value"],"r":[["official_site_url", 1459521355, 0.0, "https://home.example/en"],["official_site_url_kr", -1648123173, 0.0, "https://home.example/ko"],["end_user_agreement_url", -1302130134, 0.0, "http://plain.example/terms"],["survey_url", -673620214, 0.0, "javascript:alert(1)"],["facebook_fan_page_url", 454353988, 0.0, "https://"]]})json"}});
  // The list of opened pages is static, so it is emptied before the count and again at the end.
  engine::Application::ClearOpenedURLs();
  UIOption& option = Open();
  ui.Tap("UIOption/Panel/Links/Homepage");
  ui.Tap("UIOption/Panel/Links/Terms");
  ui.Tap("UIOption/Panel/Links/Privacy");
  option.OnBtnSurvey();
  option.OnBtnFacebookPage();
  // Five links are used and one opens: the terms page is not https, privacy has no row, the survey
  // is a script and the fan page is a bare scheme.
  EXPECT_EQ(engine::Application::openedURLs(), std::vector<std::string>{"https://home.example/en"});
  StringManager::set_cur_language_type(StringManager::KO);
  // The same button is used with the screen still open, so the language is looked up at the press
  // and not when the screen opens.
  ui.Tap("UIOption/Panel/Links/Homepage");
  StringManager::set_cur_language_type(StringManager::EN);
  EXPECT_EQ(engine::Application::openedURLs().back(), "https://home.example/ko");
  EXPECT_EQ(engine::Application::openedURLs().size(), 2u);
  engine::Application::ClearOpenedURLs();
}

// The operator object needs an operator; logout and withdrawal follow the
// server's switch alone.
TEST_F(OptionsTest, TheServersWithdrawalSwitchShowsLogoutAndWithdrawalButNotTheOperatorObject) {
  // The server configuration is shared, so the old value is kept and put back after the loop.
  const bool kept = ServerConfig::current().can_withdraw;
  for (const bool allowed : {true, false}) {
    SCOPED_TRACE(allowed);
    // The switch changes before the screen opens, and the screen is closed after each pass so that
    // the next one opens it anew.
    ServerConfig::current().can_withdraw = allowed;
    UIOption& option = Open();
    EXPECT_EQ(option.btn_logout->activeSelf(), allowed);
    EXPECT_EQ(option.btn_withdraw->activeSelf(), allowed);
    // Stays hidden in both passes, so the withdrawal switch alone does not bring it up.
    EXPECT_FALSE(option.debug_root->activeSelf());
    option.OnClose();
    Settle();
  }
  ServerConfig::current().can_withdraw = kept;
}

// Only takes pictures of the two screens and compares nothing.
TEST_F(OptionsTest, Screenshots) {
  Open();
  ui.Screenshot("options");
  screens.option->OnBtnLanguage();
  Settle();
  ui.Screenshot("options_language_list");
}

}  // namespace
