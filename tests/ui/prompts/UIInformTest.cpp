// The notice layer: a repeated notice restarts instead of stacking, keys,
// the fitting of long texts, the count notice, server error texts and the
// match start.

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "net/http/MsgPackMessage.h"
#include "net/constants/NetConst.h"
#include "ui/framework/UIMatchServices.h"
#include "ui/framework/widgets/layout/QContentSizeFitter.h"
#include "ui/prompts/PromptFixture.h"
#include "userdata/ClientRecordTypes.h"
#include "userdata/ErrorCodeParam.h"

namespace uitest {
namespace {

using Fit = RTS::UI::QContentSizeFitter;

TEST_F(PromptTest, TheSameWarningTwiceRestartsOneNoticeAndAlertsTwice) {
  inform->Single(UIInform::Type_Warn, "Not enough gold");
  Seconds(1.0);
  ASSERT_EQ(Notices().size(), 1u);
  EXPECT_GT(Notices()[0]->animator()->stateTime(), 0.9f);
  inform->Single(UIInform::Type_Warn, "Not enough gold");
  EXPECT_EQ(Notices().size(), 1u);
  EXPECT_EQ(Notices()[0]->animator()->stateTime(), 0.0f);
  EXPECT_EQ(Plays("effect_alert"), 2);
  // It lives a whole clip from the restart, then leaves the registry.
  Seconds(NoticeSamples::kCountingLength - 0.1);
  EXPECT_EQ(Notices().size(), 1u);
  Seconds(0.2);
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(inform->registered_count(), 0u);
}

TEST_F(PromptTest, InfoThenWarningOfOneTextRestartsTheInfoNoticeUnchanged) {
  inform->Single(UIInform::Type_Info, "Saved");
  inform->Single(UIInform::Type_Warn, "Saved");
  ASSERT_EQ(Notices().size(), 1u);
  EXPECT_EQ(Notices()[0]->text->color(), inform->info_color_title);
  EXPECT_EQ(Notices()[0]->type_icon->sprite(), "icon_inform_info");
  EXPECT_EQ(Plays("effect_alert"), 1);
}

TEST_F(PromptTest, SeveralLineNoticesAreKeyedByTheirFirstDescriptionLine) {
  // The match loop passes an empty first line: a remaining-time notice
  // restarts the town-hall notice on screen.
  inform->Multi(UIInform::Type_Info, UIInform::Inform_TownHall2, "Town hall 2", "", "");
  inform->Noti(UIInform::Type_Warn, UIInform::Inform_Clock, "60 seconds left", "");
  ASSERT_EQ(Notices().size(), 1u);
  EXPECT_EQ(Notices()[0]->text->text(), "Town hall 2");
  EXPECT_FALSE(Notices()[0]->tr_desc1->gameObject()->activeSelf());
  // Different first lines coexist.
  inform->Noti(UIInform::Type_Info, UIInform::Inform_Clock, "Mana", "x2");
  EXPECT_EQ(Notices().size(), 2u);
  EXPECT_EQ(inform->Find("x2")->text2->text(), "x2");
  EXPECT_EQ(inform->Find("x2")->type_icon2->sprite(), "icon_inform_info");
}

TEST_F(PromptTest, InformMinusOneHidesTheMainIcon) {
  inform->Noti(UIInform::Type_Info, -1, "Title", "line");
  EXPECT_FALSE(inform->Find("line")->type_icon->gameObject()->activeSelf());
  inform->Noti(UIInform::Type_Info, UIInform::Inform_Clock, "Title", "other");
  EXPECT_TRUE(inform->Find("other")->type_icon->gameObject()->activeSelf());
  EXPECT_EQ(inform->Find("other")->type_icon->sprite(), "icon_inform_clock");
}

TEST_F(PromptTest, LongNotiTextsWrapInAFixedBoxFromThirtyThreeUnits) {
  struct Case {
    std::string text;
    bool natural;
  };
  // Counted in UTF-16 units: 32 Hangul syllables are 32 units, 96 bytes.
  std::string hangul32;
  for (int i = 0; i < 32; ++i) hangul32 += "가";
  const std::vector<Case> cases = {{std::string(32, 'a'), true}, {std::string(33, 'b'), false}, {hangul32, true}};
  for (const Case& c : cases) {
    inform->Noti(UIInform::Type_Info, 0, c.text);
    UIInform_Item* item = inform->Find(c.text);
    ASSERT_NE(item, nullptr);
    engine::Text* inner = item->internal_text;
    EXPECT_EQ(item->size_fitter->enabled(), c.natural) << c.text;
    EXPECT_EQ(inner->resizeTextForBestFit(), !c.natural) << c.text;
    if (c.natural) {
      EXPECT_EQ(inner->fontSize(), 25);
      EXPECT_EQ(inner->horizontalOverflow(), engine::HorizontalWrapMode::Overflow);
      EXPECT_EQ(inner->verticalOverflow(), engine::VerticalWrapMode::Overflow);
    } else {
      EXPECT_EQ(inner->resizeTextMaxSize(), 25);
      EXPECT_EQ(item->text_size->size().x, 340.0f);
      EXPECT_EQ(inner->horizontalOverflow(), engine::HorizontalWrapMode::Wrap);
      EXPECT_EQ(inner->verticalOverflow(), engine::VerticalWrapMode::Truncate);
    }
  }
}

TEST_F(PromptTest, CountTwiceRefillsOneNoticeAndAFreshOneFollowsItsEnd) {
  inform->Count(UIInform::Type_Info, UIInform::Inform_TownHall2, "3");
  Seconds(1.0);
  inform->Count(UIInform::Type_Warn, UIInform::Inform_Clock, "2");
  ASSERT_EQ(Notices().size(), 1u);
  UIInform_Item* item = Notices()[0];
  EXPECT_EQ(item->text->text(), "2");
  EXPECT_EQ(item->type_icon->sprite(), "icon_inform_clock");
  EXPECT_EQ(item->text->color(), inform->warn_color_desc);
  EXPECT_EQ(item->animator()->stateTime(), 0.0f);
  EXPECT_EQ(item->text_key(), "count");
  Seconds(NoticeSamples::kCountingLength + 0.1);
  EXPECT_EQ(inform->Find("count"), nullptr);
  inform->Count(UIInform::Type_Info, UIInform::Inform_TownHall3, "1");
  ASSERT_NE(inform->Find("count"), nullptr);
  EXPECT_EQ(inform->Find("count")->text->text(), "1");
}

TEST_F(PromptTest, AMatchStartEmptiesTheLayerAtOnce) {
  inform->Single(UIInform::Type_Info, "a");
  inform->Noti(UIInform::Type_Info, 0, "b", "c");
  inform->SuddenDeath();
  ASSERT_EQ(Notices().size(), 3u);
  inform->PrepareBattle();
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(inform->registered_count(), 0u);
  EXPECT_TRUE(inform->gameObject()->activeSelf());
}

TEST_F(PromptTest, TwoIdenticalRealtimeNoticesNeitherDropTheOtherNorEscapeTheMatchStart) {
  inform->Notice(UIInform::Type_Info, "Maintenance at 10:00");
  Seconds(1.0);
  inform->Notice(UIInform::Type_Info, "Maintenance at 10:00");
  ASSERT_EQ(Notices().size(), 2u);
  UIInform_Item* second = inform->Find("Maintenance at 10:00");
  // The first's end leaves the second registered.
  Seconds(NoticeSamples::kCountingLength - 0.9);
  EXPECT_EQ(Notices().size(), 1u);
  EXPECT_EQ(inform->Find("Maintenance at 10:00"), second);
  // Both shown again, then a match start: none stays, registered or not.
  inform->Notice(UIInform::Type_Info, "Maintenance at 10:00");
  inform->PrepareBattle();
  EXPECT_TRUE(Notices().empty());
}

std::shared_ptr<MsgPackMessage> ErrorReply(const std::string& key, std::vector<std::string> params) {
  auto reply = MsgPackMessage::createFail(NetConst::ErrorCode::OUTPUT_UI_STRING, key);
  auto error_params = std::make_shared<ErrorCodeParam>();
  error_params->array_param = std::move(params);
  error_params->array_param_type.assign(error_params->array_param.size(), 0);
  ClientRecordTypes::Register();
  reply->put(NetConst::Message_ErrorParams, MsgPackValue::Record(error_params));
  return reply;
}

TEST_F(PromptTest, AServerErrorTextIsFilledWithItsParametersInOrder) {
  UseUIStrings({{"ERR_GUILD_FULL", "{0} has {1} members"}});
  inform->SingleErrorMsg(ErrorReply("ERR_GUILD_FULL", {"Knights", "30"}));
  ASSERT_NE(inform->Find("Knights has 30 members"), nullptr);
  EXPECT_EQ(Plays("effect_alert"), 1);
  // Without parameters the text shows as it is; a null reply is ignored.
  inform->SingleErrorMsg(ErrorReply("ERR_GUILD_FULL", {}));
  EXPECT_NE(inform->Find("{0} has {1} members"), nullptr);
  inform->SingleErrorMsg(nullptr);
  EXPECT_EQ(Notices().size(), 2u);
}

TEST_F(PromptTest, AMalformedErrorReplyShowsAnEmptyWarningInsteadOfFailing) {
  auto odd = std::make_shared<MsgPackMessage>();
  odd->put(NetConst::Message_ErrorMessage, MsgPackValue(int32_t{5}));   // no text
  odd->put(NetConst::Message_ErrorParams, MsgPackValue("not a record"));
  EXPECT_NO_THROW(inform->SingleErrorMsg(odd));
  EXPECT_NE(inform->Find(""), nullptr);
}

// The match names its notices by string key, and one by a sentence of its
// own: a key shows its text, the sentence itself, and a key no string
// source holds no notice at all, no empty box (told in the log once,
// however often it comes).
TEST_F(PromptTest, TheMatchsNoticesShowTheirKeysTextsOrTheirOwnSentence) {
  UseUIStrings({{"ALARM_TEST_KNOWN", "Known text"}, {"NOTI_TEST_TIER", "Tier {0}"}});
  UIMatchPresentation match;
  engine::LogCapture log;
  match.ShowNotice("ALARM_TEST_KNOWN");
  EXPECT_NE(inform->Find("Known text"), nullptr);
  const std::string sentence = "No more barracks can be built.";
  match.ShowNotice(sentence);
  EXPECT_NE(inform->Find(sentence), nullptr);
  const size_t shown = Notices().size();
  for (int i = 0; i < 3; ++i) {
    match.ShowNotice("ALARM_TEST_MISSING");
    match.Noti(UIInform::Type_Info, -1, "ALARM_TEST_MISSING", {});
    match.Multi(UIInform::Type_Info, UIInform::Inform_TownHall2, "ALARM_TEST_MISSING", "2");
  }
  EXPECT_EQ(Notices().size(), shown);
  int logged = 0;
  for (const std::string& line : log.texts(LogLevel::kWarning)) {
    logged += line.find("ALARM_TEST_MISSING") != std::string::npos ? 1 : 0;
  }
  EXPECT_EQ(logged, 1);
  // The tier notice: the several-line form, its title filled in, under the
  // town hall of the tier, its empty lines hidden.
  match.Multi(UIInform::Type_Info, UIInform::Inform_TownHall3, "NOTI_TEST_TIER", "3");
  ASSERT_EQ(Notices().size(), shown + 1);
  const UIInform_Item* tier = Notices().back();
  EXPECT_EQ(tier->text->text(), "Tier 3");
  EXPECT_EQ(tier->type_icon->sprite(), "icon_inform_townhall3");
  EXPECT_FALSE(tier->tr_desc1->gameObject()->activeSelf());
  EXPECT_FALSE(tier->tr_desc2->gameObject()->activeSelf());
}

}  // namespace
}  // namespace uitest
