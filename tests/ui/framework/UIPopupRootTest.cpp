// The built-in popup kinds, opened by the factory and answered by taps and
// the back key.

#include <gtest/gtest.h>

#include "engine/ui/widgets/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/notice/NoticeSamples.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/popup/UIPopup_Button.h"
#include "foundation/util/Util.h"
#include "ui/framework/PopupTestFixture.h"
#include "ui/framework/UIMatchServices.h"

namespace uitest {

// Declared in the shared fixture but defined here, outside the unnamed namespace, so that it is
// the fixture's own member. The order is that of button_list, so a label's index is also the index
// of the button to tap.
std::vector<std::string> PopupTest::Labels(const UIPopup& p) const {
  std::vector<std::string> labels;
  for (const UIPopup_Button* b : p.button_list) labels.push_back(b->button_text->text());
  return labels;
}

std::vector<std::string> PopupTest::Faces(const UIPopup& p) const {
  std::vector<std::string> faces;
  for (const UIPopup_Button* b : p.button_list) faces.push_back(b->button_image->sprite());
  return faces;
}

namespace {

using Kind = UIPopupRoot::BuiltInType;
using Strings = std::vector<std::string>;

// One row of the expected behaviour. The entries of labels, faces and answers at the same index
// belong to the same button.
struct KindCase {
  Kind kind;
  bool close_button;
  Strings labels;
  // Indices into PopupSamples::kFaces, not sprite names.
  std::vector<int> faces;
  Strings answers;  // what a tap on each button calls ("" for nothing)
  // The log entry the back key leaves; empty when it closes the popup without an answer.
  std::string back;
};

// The back key can't be derived from the other columns. Surrender and ConfirmOpenURL both have a
// close button, yet back answers nothing on the first and "other" on the second. On
// ConnectAccountFail the left button confirms. The "team" entries come from a hook, not from the
// popup's own handlers. An empty label stands on the buttons that show an amount in a text of
// their own.
const KindCase kCases[] = {
    {Kind::Ok, false, {"OK"}, {0}, {"confirm"}, "confirm"},
    {Kind::YesNo, false, {"Cancel", "Yes"}, {1, 0}, {"other", "confirm"}, "other"},
    {Kind::Surrender, true, {"Surrender"}, {1}, {"confirm"}, ""},
    {Kind::ConfirmRuby, true, {""}, {0}, {"confirm"}, ""},
    {Kind::Battle_Disconnected, false, {"Reconnect"}, {1}, {"confirm"}, "confirm"},
    {Kind::ConnectError, false, {"Ok"}, {0}, {"confirm"}, "confirm"},
    {Kind::ServerMaintenance, false, {"Ok", "More\nInformation"}, {0, 2}, {"confirm", "other"}, "confirm"},
    {Kind::NeedUpdate, false, {"Update"}, {2}, {"confirm"}, "confirm"},
    {Kind::Review_1, false, {"Not really", "Yes!"}, {1, 0}, {"other", "confirm"}, "other"},
    {Kind::Review_2, false, {"Later", "Rate now"}, {1, 0}, {"other", "confirm"}, "other"},
    {Kind::AndroidPermission_Need, false, {"OK"}, {0}, {"confirm"}, "confirm"},
    {Kind::AndroidPermission_Denied, false, {"Quit", "Retry"}, {0, 2}, {"other", "confirm"}, "other"},
    {Kind::AndroidPermission_DeniedPermanently, false, {"Quit", "Settings"}, {0, 2}, {"other", "confirm"}, "other"},
    {Kind::ConnectAccountFail, false, {"Details", "Close"}, {0, 1}, {"confirm", "other"}, "other"},
    {Kind::ConfirmOpenURL, true, {"Go"}, {0}, {"confirm"}, "other"},
    {Kind::ConfirmPayment, false, {"Cancel", ""}, {1, 0}, {"other", "confirm"}, "other"},
    {Kind::MakeGuild, false, {"Cancel", "Create Guild"}, {1, 0}, {"other", "confirm"}, "other"},
    {Kind::InvitationTo_joinGuild, false, {"Close", "Find Guild"}, {1, 0}, {"team", "confirm"}, "team"},
    {Kind::ConfirmDownload, false, {"Cancel", "Download"}, {1, 0}, {"other", "confirm"}, "other"},
};

TEST_F(PopupTest, EveryKindShowsItsRowAndAnswersTapsAndTheBackKey) {
  // Logs under its own name, so a press that went to the ordinary second handler would show up as
  // "other".
  UIPopupRoot::hooks().close_team_match_selection = [this] { log.push_back("team"); };
  for (const KindCase& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    // Each button, then the back key, then the close button, on a fresh popup.
    const size_t taps = c.labels.size() + (c.close_button ? 2 : 1);
    // YesNo runs three rounds: its two buttons, then back. Surrender also runs three: its one
    // button, back, then the close button.
    for (size_t tap = 0; tap < taps; ++tap) {
      UIPopup* p = Open(c.kind);
      Settle();
      EXPECT_EQ(Labels(*p), c.labels);
      Strings faces;
      for (int f : c.faces) faces.push_back(PopupSamples::kFaces[f]);
      EXPECT_EQ(Faces(*p), faces);
      EXPECT_EQ(p->btn_close->gameObject()->activeSelf(), c.close_button);
      EXPECT_EQ(p->text_title->text(), "Title");
      std::string expected;
      if (tap < c.labels.size()) {
        Tap(*p->button_list[tap]->gameObject());
        expected = c.answers[tap];
      } else if (tap == c.labels.size()) {
        Back();
        expected = c.back;
      } else {
        Tap(*p->btn_close->gameObject());  // closes, answers nothing
      }
      Settle();
      // Compares the whole log, so a second answer from one press fails as well as a wrong one.
      EXPECT_EQ(log, expected.empty() ? Strings{} : Strings{expected}) << "tap " << tap;
      // The popup can still be read after closing because its copy goes back to a pool.
      EXPECT_TRUE(p->deleted) << "tap " << tap;
      EXPECT_TRUE(OpenPopups().empty());
      log.clear();
    }
  }
}

// A price of 0 shows the free text and hides the icon even though one is named. A price of 1 shows
// amount and icon, and 5 without an icon name shows the amount alone. The payment button is at
// index 1, after Cancel.
TEST_F(PopupTest, CountsAndPaymentButtonsShowTheirAmounts) {
  UIPopup* ruby = Open(Kind::ConfirmRuby, "t", 12345);
  EXPECT_EQ(ruby->button_list[0]->txt_ruby->text(), "12,345");
  struct Case {
    int32_t amount;
    std::string icon;
    bool free, amount_shown, icon_shown;
  };
  for (const Case& c : {Case{0, "icon_ruby", true, false, false}, Case{1, "icon_ruby", false, true, true},
                        Case{5, "", false, true, false}}) {
    UIPopup* p = Open(Kind::ConfirmPayment, "t", c.amount, 0, c.icon);
    const UIPopup_Button& pay = *p->button_list[1];
    EXPECT_EQ(pay.txt_free->gameObject()->activeSelf(), c.free) << c.amount;
    EXPECT_EQ(pay.txt_ruby->gameObject()->activeSelf(), c.amount_shown) << c.amount;
    EXPECT_EQ(pay.icon_payment->gameObject()->activeSelf(), c.icon_shown) << c.amount;
  }
}

TEST_F(PopupTest, TapsWhileOpeningAreIgnoredAndAPlainButtonAnswersOnce) {
  UIPopup* p = Open(Kind::Ok);
  // Three frames are 0.06 seconds, and the tap itself takes two more, so press and release both
  // fall inside the opening animation.
  Frames(3);  // still scaling open
  Tap(*p->button_list[0]->gameObject());
  EXPECT_TRUE(log.empty());
  Settle();
  // Pressed twice before the close animation ends: one answer.
  engine::Button* ok = p->button_list[0]->button;
  Tap(*ok->gameObject());
  // Called by hand to turn input on again during the close. The second tap then reaches the
  // button, and only the rule of one answer can stop it.
  ok->gameObject()->GetComponentInParent<UIPopup>()->OnOpenCompleted();  // even with input back on
  Tap(*ok->gameObject());
  Settle();
  EXPECT_EQ(log, Strings{"confirm"});
}

// A screen opened over the root (shown last, as a popup screen is) does not
// hide a popup spawned after it, nor a notice shown after it.
TEST_F(PopupTest, APopupAndANoticeShowOverAScreenOpenedAfterTheirLayers) {
  UIInform* inform = NoticeSamples::BuildNoticeLayer(*ui_root);
  inform->InitSingleton();
  engine::GameObject* screen = engine.CreateGameObject("PopupScreen");
  screen->transform().SetParent(&ui_root->transform(), false);
  // Puts the screen in front of both layers, so the checks below hold only if spawning a popup and
  // showing a notice each move their layer to the end.
  screen->SetAsLastSibling();
  Open(Kind::Ok);
  EXPECT_GT(popups->transform().GetSiblingIndex(), screen->transform().GetSiblingIndex());
  inform->Single(UIInform::Type_Warn, "warned", false);
  EXPECT_GT(inform->transform().GetSiblingIndex(), popups->transform().GetSiblingIndex());
}

// Each popup puts its own back handler on top of the stack. The first Back reaches only the Ok
// popup, and closing that one uncovers the handler of the YesNo popup beneath it.
TEST_F(PopupTest, TwoPopupsStackAndTheBackKeyAnswersTheTopOne) {
  UIPopup* first = Open(Kind::YesNo);
  UIPopup* second = Open(Kind::Ok);
  Settle();
  EXPECT_GT(second->gameObject()->GetSiblingIndex(), first->gameObject()->GetSiblingIndex());
  Back();
  Settle();
  EXPECT_EQ(log, Strings{"confirm"});  // the Ok popup's back key
  EXPECT_EQ(OpenPopups(), std::vector<UIPopup*>{first});
  Back();
  Settle();
  EXPECT_EQ(log, (Strings{"confirm", "other"}));
  EXPECT_TRUE(OpenPopups().empty());
  // A pooled copy is reused with the new kind's buttons only.
  UIPopup* again = Open(Kind::Ok);
  Settle();
  EXPECT_EQ(Labels(*again), Strings{"OK"});
  // Counts the active children under button_root rather than button_list, so a button left over
  // from the copy's earlier use would raise the count above 1.
  int shown = 0;
  for (int i = 0; i < again->button_root->childCount(); ++i) shown += again->button_root->GetChild(i)->activeSelf();
  EXPECT_EQ(shown, 1);
}

// The fourth argument, 1, selects the review source. Its name shows which source was copied, while
// the buttons still follow the kind.
TEST_F(PopupTest, TheReviewLookFollowsTheSameKindRules) {
  UIPopup* p = Open(Kind::YesNo, "t", 0, 1);
  // Searching backwards from position 0 can only match at the start, so this is a prefix test.
  EXPECT_EQ(p->gameObject()->name().rfind("PopupReview", 0), 0u);
  Settle();
  EXPECT_EQ(Labels(*p), (Strings{"Cancel", "Yes"}));
}

TEST_F(PopupTest, BackWithNothingOpenAsksToQuit) {
  Back();
  Settle();
  std::vector<UIPopup*> open = OpenPopups();
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0]->text_title->text(), "Quit");
  EXPECT_EQ(open[0]->text_desc->text(), "Are you sure want to quit Ordovane");
  // Back answers the quit popup with its no button, which closes it without a quit request. The
  // next Back therefore finds the quit action on top again and opens a new popup.
  Back();  // the quit popup's own handler is on top now: no second popup
  Settle();
  EXPECT_TRUE(OpenPopups().empty());
  EXPECT_FALSE(engine::Application::quitRequested());
  Back();
  Settle();
  Tap(*OpenPopups()[0]->button_list[1]->gameObject());  // yes
  // Read without settling first: the request is made by the tap, not at the end of the closing
  // animation.
  EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(PopupTest, TheScreenLockSwallowsBackPressesExceptTheQuitAction) {
  engine::GameObject* lock = PopupSamples::BuildScreenLock(*ui_root);
  // The fixture registered its screens before the lock existed, so the root is walked once more to
  // include it.
  UISingletonBase::InitSingletons(*ui_root);
  lock->GetComponent<UIScreenLock>()->Show();
  // With no popup open the quit action is on top, and it opens its popup in spite of the lock.
  // From then on the popup's own handler is on top, and that one respects the lock until Hide.
  Back();
  Settle();
  ASSERT_EQ(OpenPopups().size(), 1u);  // the quit action is not stopped
  Back();
  Settle();
  EXPECT_EQ(OpenPopups().size(), 1u);  // the popup's handler ignores it
  lock->GetComponent<UIScreenLock>()->Hide();
  Back();
  Settle();
  EXPECT_TRUE(OpenPopups().empty());
}

TEST_F(PopupTest, ThePopupRoutineEndsOnAnAnswerAndOnADismissalThatAnswersNothing) {
  // Both handlers are null, so the routine's end must come from the popup closing and not from a
  // handler being called.
  engine::RoutineHandle answered = popups->SpawnPopupCoroutine(Kind::Ok, "t", "x", nullptr, nullptr);
  Settle();
  EXPECT_TRUE(engine.routines().IsRunning(answered));
  Tap(*OpenPopups()[0]->button_list[0]->gameObject());
  Settle();
  EXPECT_FALSE(engine.routines().IsRunning(answered));

  // Surrender has a close button that answers nothing, so this covers the way out on which no
  // answer is recorded.
  engine::RoutineHandle dismissed = popups->SpawnPopupCoroutine(Kind::Surrender, "t", "x", nullptr, nullptr);
  Settle();
  Tap(*OpenPopups()[0]->btn_close->gameObject());
  Settle();
  EXPECT_FALSE(engine.routines().IsRunning(dismissed));
}

// A rewind needs both the disconnect kind and a running tutorial. The first popup fails the second
// condition and the Ok popup fails the first, which leaves one rewind from three popups.
TEST_F(PopupTest, DisconnectRewindsARunningTutorialOnly) {
  bool running = false;
  int rewinds = 0;
  UIPopupRoot::hooks().tutorial_running = [&running] { return running; };
  UIPopupRoot::hooks().rewind_tutorial = [&rewinds] { ++rewinds; };
  Open(Kind::Battle_Disconnected);
  EXPECT_EQ(rewinds, 0);
  running = true;
  Open(Kind::Battle_Disconnected);
  Open(Kind::Ok);
  EXPECT_EQ(rewinds, 1);
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

class Hud : public UISingleton<Hud> {
 public:
  void PrepareBattle() override { ++prepared; }
  int prepared = 0;
};

TEST_F(PopupTest, TheMatchOpensItsAbortPopupAndPreparesEveryScreen) {
  Hud* hud = engine.CreateGameObject("hud", ui_root)->AddComponent<Hud>();
  // The hud was added after the fixture's own pass, and PrepareBattle reaches only registered
  // screens.
  UISingletonBase::InitSingletons(*ui_root);
  // A small table with the columns id and en. The ids are hashed here because texts are looked up
  // by the hash of their name.
  reftest::LoadFresh({{"RefUIString", R"({"c":["id","en"],"r":[[)" +
                                          std::to_string(Util::MakeHashCode("NET_TITLE")) + R"(,"Lost"],[)" +
                                          std::to_string(Util::MakeHashCode("NET_TEXT")) + R"(,"Code {0}"]]})"}});
  UIMatchPresentation presentation;
  presentation.PrepareBattle();
  EXPECT_EQ(hud->prepared, 1);
  bool confirmed = false;
  // The number takes the place of {0} in the text, so "Code {0}" becomes "Code 7".
  presentation.ShowAbortPopup("NET_TITLE", "NET_TEXT", 7, [&confirmed] { confirmed = true; });
  Settle();
  ASSERT_EQ(OpenPopups().size(), 1u);
  UIPopup* p = OpenPopups()[0];
  EXPECT_EQ(p->text_title->text(), "Lost");
  EXPECT_EQ(p->text_desc->text(), "Code 7");
  Tap(*p->button_list[0]->gameObject());
  // Checked straight after the tap, without settling: the confirm action does not wait for the
  // popup to finish closing.
  EXPECT_TRUE(confirmed);
}

}  // namespace
}  // namespace uitest
