/*
 * Drives the consent question, the warning it can lead to and the register panel by calling their
 * Show and button methods directly, without taps. Show picks the texts by type and takes the yes
 * and no actions; a button hides the panel and then runs its action. That action may open the
 * warning through PlatformUi or show the same question again. The fixture supplies the strings and
 * registers the question and the warning, and frames are ticked between steps so that panels
 * finish opening and closing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/platform/PlatformUi.h"
#include "refdata/strings/RefUIString.h"
#include "ui/framework/PlatformUiInstall.h"
#include "ui/framework/PopupTestFixture.h"
#include "ui/framework/consent/UIPopupBrenlow_Register.h"
#include "ui/framework/consent/UIPopupGDPR_TargetAD.h"
#include "ui/framework/consent/UIPopupGDPR_Warn.h"
#include "ui/framework/text/QText.h"

namespace uitest {
namespace {

class ConsentPopupsTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    // Each text is made from its own id, so a test can build the expected string from the wording
    // alone: "OPTION" gives "text of AGREEMENT_GDPR_TARGETING_AD_DESC_BY_OPTION".
    for (const char* id :
         {"AGREEMENT_GDPR_TARGETING_AD_DESC_BY_OPTION", "AGREEMENT_GDPR_TARGETING_AD_BTN_YES_BY_OPTION",
          "AGREEMENT_GDPR_TARGETING_AD_BTN_NO_BY_OPTION", "AGREEMENT_GDPR_TARGETING_AD_DESC_BY_VIEWAD",
          "AGREEMENT_GDPR_TARGETING_AD_BTN_YES_BY_VIEWAD", "AGREEMENT_GDPR_TARGETING_AD_BTN_NO_BY_VIEWAD",
          "AGREEMENT_GDPR_TARGETING_AD_WARN_BY_OPTION", "AGREEMENT_GDPR_TARGETING_AD_WARN_BY_VIEWAD_UNDERSIXTEEN",
          "AGREEMENT_GDPR_TARGETING_AD_WARN_BY_VIEWAD"}) {
      auto row = std::make_shared<RefUIString>();
      row->id = Util::MakeHashCode(id);
      row->en = std::string("text of ") + id;
      RefDataManager::ref_datas()[std::string(RefUIString::Type().name)][row->id] = row;
    }
    engine::GameObject* target = engine.CreateGameObject("UIPopupGDPR_TargetAD", ui_root);
    ask = target->AddComponent<UIPopupGDPR_TargetAD>();
    ask->text_desc = Text(*target, "desc");
    ask->text_confirm_yes = Text(*target, "yes");
    ask->text_confirm_no = Text(*target, "no");
    // The base SetUp has already registered the screens under the root by now, so panels built
    // later register themselves.
    ask->InitSingleton();
    engine::GameObject* warn_object = engine.CreateGameObject("UIPopupGDPR_Warn", ui_root);
    warn = warn_object->AddComponent<UIPopupGDPR_Warn>();
    warn->text_desc = Text(*warn_object, "desc");
    warn->InitSingleton();
  }
  void TearDown() override {
    // PlatformUi::current() outlives a test; without this reset the installed functions would
    // reach the next one.
    PlatformUi::current() = PlatformUi{};
    PopupTest::TearDown();
  }
  QText* Text(engine::GameObject& parent, const char* name) {
    return engine.CreateGameObject(name, &parent)->AddComponent<QText>();
  }
  // Runs 30 ticks of 0.05, 1.5 seconds on the manual clock. The name hides the base Frames(int),
  // while the inherited Settle still uses the base one.
  void Frames() {
    for (int i = 0; i < 30; ++i) engine.Tick(0.05);
  }

  UIPopupGDPR_TargetAD* ask = nullptr;
  UIPopupGDPR_Warn* warn = nullptr;
};

// Closing without an answer depends on the wording: it calls nothing for Option and counts as a no
// for ViewAd. The yes action must not run in either case.
TEST_F(ConsentPopupsTest, TheTwoWordingsAndWhatClosingMeans) {
  struct Case {
    UIPopupGDPR_TargetAD::Type type;
    const char* wording;
    int no_on_close;
  };
  for (const Case& c : {Case{UIPopupGDPR_TargetAD::Type::Option, "OPTION", 0},
                        Case{UIPopupGDPR_TargetAD::Type::ViewAd, "VIEWAD", 1}}) {
    SCOPED_TRACE(c.wording);
    int yes = 0, no = 0;
    ask->Show(c.type, [&] { ++yes; }, [&] { ++no; });
    Frames();
    EXPECT_TRUE(ask->gameObject()->activeSelf());
    EXPECT_EQ(ask->text_desc->text(), std::string("text of AGREEMENT_GDPR_TARGETING_AD_DESC_BY_") + c.wording);
    EXPECT_EQ(ask->text_confirm_yes->text(), std::string("text of AGREEMENT_GDPR_TARGETING_AD_BTN_YES_BY_") + c.wording);
    EXPECT_EQ(ask->text_confirm_no->text(), std::string("text of AGREEMENT_GDPR_TARGETING_AD_BTN_NO_BY_") + c.wording);
    ask->OnClickClose();
    Frames();
    EXPECT_FALSE(ask->gameObject()->activeSelf());
    EXPECT_EQ(yes, 0);
    EXPECT_EQ(no, c.no_on_close);
  }
}

TEST_F(ConsentPopupsTest, AnswersHideFirstSoTheyMayOpenTheWarning) {
  InstallPlatformUi();
  ask->Show(UIPopupGDPR_TargetAD::Type::Option, nullptr, nullptr);
  Frames();
  ask->OnBtnYes();  // no action: skipped
  Frames();
  EXPECT_FALSE(warn->gameObject()->activeSelf());
  // The argument 0 selects the Option warning text, as the check on text_desc below shows.
  ask->Show(UIPopupGDPR_TargetAD::Type::Option, nullptr, [&] { PlatformUi::current().show_consent_warn(0); });
  Frames();
  // The hide has to come before the action: the action opens another panel, and in the next test
  // this very one, which a later hide would close again.
  ask->OnBtnNo();
  Frames();
  EXPECT_TRUE(warn->gameObject()->activeSelf());
  EXPECT_EQ(warn->text_desc->text(), "text of AGREEMENT_GDPR_TARGETING_AD_WARN_BY_OPTION");
  warn->OnBtnOk();
  Frames();
  EXPECT_FALSE(warn->gameObject()->activeSelf());
}

// An answer may ask the same question again (the next video); the answer
// that asked goes on safely with what it holds.
TEST_F(ConsentPopupsTest, AnAnswerMayAskTheQuestionAgain) {
  std::vector<std::string> heard;
  const std::string label = "the first answer, long enough to live on the heap";
  // The inner Show replaces the stored no action while that action is still running. The label is
  // captured by value and read only after that call, so the running action must stay alive until
  // it returns.
  ask->Show(UIPopupGDPR_TargetAD::Type::ViewAd, nullptr, [this, &heard, label] {
    ask->Show(UIPopupGDPR_TargetAD::Type::ViewAd, nullptr, [&heard] { heard.push_back("second"); });
    heard.push_back(label);
  });
  Frames();
  ask->OnBtnNo();
  Frames();
  EXPECT_TRUE(ask->gameObject()->activeSelf());
  ask->OnBtnNo();
  // No frames are ticked after the second press, so the action has to run inside OnBtnNo itself.
  EXPECT_EQ(heard, (std::vector<std::string>{label, "second"}));
}

// The second Show comes while the warning is still open, so the text must change without a hide in
// between.
TEST_F(ConsentPopupsTest, WarningTexts) {
  for (auto [type, id] : {std::pair{UIPopupGDPR_Warn::Type::UnderSixteen,
                                    "AGREEMENT_GDPR_TARGETING_AD_WARN_BY_VIEWAD_UNDERSIXTEEN"},
                          std::pair{UIPopupGDPR_Warn::Type::TargetingAd, "AGREEMENT_GDPR_TARGETING_AD_WARN_BY_VIEWAD"}}) {
    warn->Show(type);
    Frames();
    EXPECT_EQ(warn->text_desc->text(), std::string("text of ") + id);
  }
}

// The panel is neither registered nor given labels; Show and the register button work on the bare
// component.
TEST_F(ConsentPopupsTest, TheRegisterPanelHidesOnEitherButton) {
  auto* panel = engine.CreateGameObject("UIPopupBrenlow_Register", ui_root)->AddComponent<UIPopupBrenlow_Register>();
  panel->Show();
  EXPECT_TRUE(panel->gameObject()->activeSelf());
  panel->OnBtnRegister();
  Frames();
  EXPECT_FALSE(panel->gameObject()->activeSelf());
}

}  // namespace
}  // namespace uitest
