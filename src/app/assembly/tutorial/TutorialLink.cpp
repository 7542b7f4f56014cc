/*
 * Connects the tutorial's current director and touch lock to the rest of the client by filling
 * hook tables with small closures. Install builds the tutorial's objects, then registers the
 * lobby's named queries and actions, the director's outgoing calls and the two seams the match
 * side reads. Calls run both ways: the lobby asks and commands by string name through LobbyHooks,
 * while the director reaches the screens through RunLobby, the ask chain and FindLobbyTarget. The
 * closures keep no director pointer but look it up when called, so a missing or exchanged director
 * is dealt with at that moment.
 */
#include "app/assembly/tutorial/TutorialLink.h"

#include <charconv>
#include <memory>
#include <optional>
#include <string>

#include "app/MainControl.h"
#include "app/assembly/tutorial/TutorialLobbyTargets.h"
#include "app/platform/TapjoyManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Button.h"
#include "match/modes/tutorial/TutorialDirector.h"
#include "match/services/MatchTutorialScreen.h"
#include "platform/Attribution.h"
#include "platform/SignIn.h"
#include "refdata/RefRows.h"
#include "refdata/actors/RefActor.h"
#include "refdata/strings/StringManager.h"
#include "engine/log/Log.h"
#include "engine/ui/text/Text.h"
#include "ui/battle/BattleHudHooks.h"
#include "ui/battle/boards/UIUnlockBoard.h"
#include "ui/battle/carddeck/UICardDeck_Item.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/widgets/LobbyScreenHooks.h"
#include "ui/framework/widgets/tutorial/UITutorialHandler.h"
#include "ui/screens/collection/deck/UIDeck.h"
#include "ui/screens/collection/heroes/UINewUnitAppear.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/UIMenuPage.h"
#include "ui/screens/lobby/UIMenu_Button.h"
#include "ui/screens/lobby/sidemenu/UISideMenu.h"
#include "ui/screens/options/UIOption.h"
#include "engine/ui/RectTransform.h"
#include "ui/screens/lobby/UIMain.h"
#include "ui/framework/widgets/buttons/QButton.h"
#include "ui/screens/lobby/battle/MainBattle_BattleButton.h"
#include "ui/screens/lobby/battle/UIMainBattle.h"
#include "ui/screens/milestone/MainBattle_Milestone.h"
#include "ui/screens/milestone/MilestonePage.h"
#include "ui/screens/match/search/UISearchOpponent.h"
#include "ui/screens/options/UIRename.h"
#include "ui/screens/quests/detail/UIQuestInfoDetail_2.h"
#include "ui/screens/stats/rankup/UIRankUp.h"
#include "ui/screens/tutorial/TutorialHooks.h"
#include "ui/screens/tutorial/TutorialSamples.h"
#include "ui/screens/tutorial/TutorialSaves.h"
#include "ui/screens/tutorial/UITargetLock.h"
#include "ui/screens/tutorial/UITutorial_TEST.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/cards/CardItem.h"

namespace {

// Looked up anew on each call because the current director can change: a tutorial battle brings
// one of its own, and a hook that had kept a pointer would go on talking to the other.
UITutorial_TEST* Director() { return UITutorial_TEST::instance(); }

// Null counts as hidden, so the result of an instance() call can be passed straight in. A screen
// whose parent is inactive counts as hidden too, even when its own flag is on.
bool Shown(const engine::Component* c) { return c != nullptr && c->gameObject()->activeInHierarchy(); }

// The match side reads the director's stage through its seam.
class DirectorSeam : public TutorialDirector {
 public:
  // The base class's value is used both without a director and when a director exists but has no
  // steps left, so the match side sees a tutorial stage only while the tutorial is in progress.
  int32_t stage_index() const override {
    const UITutorial_TEST* d = Director();
    return d != nullptr && d->IsRemainTutorialStep() ? d->GetStageIndex() : TutorialDirector::stage_index();
  }
  // Without a tracking manager the event is dropped, so the match side can report without checking
  // first. The view is copied into a string of its own for the tracker.
  void ReportTrackingEvent(std::string_view name) override {
    if (TapjoyManager* offers = TapjoyManager::instance()) {
      offers->TrackEvent(TapjoyManager::TrackType::Tutorial, std::string(name), 0, 0);
    }
  }
  void SetTooltipOption(bool on) override {
    if (UITutorial_TEST* d = Director()) d->ShowTooltipOption(on);
  }
};

// The match's input side reads the stage and the touch lock through its seam;
// an aborted tutorial match goes back to the step it names.
class MatchScreenSeam : public MatchTutorialScreen {
 public:
  // Unlike DirectorSeam, this does not look at the remaining steps: a director that has run out of
  // them still gives its own stage index, and 0 is the fallback without a director. A caller to
  // whom the difference matters has to ask HasStepsLeft as well.
  int32_t GetStageIndex() const override { return Director() != nullptr ? Director()->GetStageIndex() : 0; }
  // The deploy check needs the lock's frame to exist, shown or not: a
  // step that lifts the lock (free play) leaves every place open.
  bool HasTargetLock() const override {
    const UITargetLock* lock = UITargetLock::instance();
    return lock != nullptr && lock->tr_lock != nullptr;
  }
  // No point is handed over here, in contrast to the HUD's tutorial_touch_passes hook, which
  // passes on the screen point it was asked about.
  bool TouchInTarget() const override { return UITargetLock::RectangleContainsScreenPoint(); }
  bool HasStepsLeft() const override { return Director() != nullptr && Director()->IsRemainTutorialStep(); }
  // The sub step is fixed at 0, so an aborted match enters the named step from its beginning and
  // not where the player left it.
  void SetStep(int32_t step) override {
    if (UITutorial_TEST* d = Director()) d->SetStep(step, 0);
  }
};

// A function-local static is built on first use and lives until the program ends, so the raw
// pointer given to MatchTutorialScreen::Install stays valid through repeated installs. The seam
// has no state of its own; its answers come from the current director and lock.
MatchScreenSeam& ScreenSeam() {
  static MatchScreenSeam seam;
  return seam;
}

DirectorSeam& Seam() {
  static DirectorSeam seam;
  return seam;
}

// `answer` is a plain function pointer, so only lambdas without captures fit and the director has
// to come in as the argument. `absent` is the reply while there is none: the entry made for
// "StageIndex" is stored as "UITutorial_TEST.StageIndex" and then gives -1.
void Query(const std::string& name, int (*answer)(const UITutorial_TEST&), int absent) {
  LobbyHooks::SetQuery("UITutorial_TEST." + name, [answer, absent] {
    const UITutorial_TEST* d = Director();
    return d != nullptr ? answer(*d) : absent;
  });
}

// The counterpart of Query for commands. Without a director the call does nothing, so the lobby
// can run an action without asking first whether a tutorial exists.
void Action(const std::string& name, void (*act)(UITutorial_TEST&)) {
  LobbyHooks::SetAction("UITutorial_TEST." + name, [act] {
    if (UITutorial_TEST* d = Director()) act(*d);
  });
}

// The finished tutorial's platform achievement, for a player signed in to
// the game services.
void ReportTutorialAchievement() {
  // Nothing is sent or queued for a player who is not signed in, so a later sign-in needs the
  // action run again. The callback only logs the result.
  if (!platform::SignIn::primaryActive()) return;
  platform::SignIn::ReportAchievementProgress(TutorialSaves::achievement_id, 100.0, [](bool result) {
    engine::Log("Google Achievement : Complete Tutorial. ({0})", result ? "True" : "False");
  });
}

// Without a director the answers describe a tutorial that is over: no step remains (0) and it is
// finished (1). The stage and complete-step indices then give -1, the battle index -2 and the sub
// step 0.
void InstallLobbyEntries() {
  Query("IsRemainTutorialStep", [](const UITutorial_TEST& d) { return d.IsRemainTutorialStep() ? 1 : 0; }, 0);
  Query("StageIndex", [](const UITutorial_TEST& d) { return d.GetStageIndex(); }, -1);
  Query("SubStepIndex", [](const UITutorial_TEST& d) { return d.cur_sub_step_index(); }, 0);
  // Two names share one answer, here and for the complete step index below. A change to the lambda
  // or to the absent value has to be made in both entries of a pair.
  Query("GetTutorialBattleIndex", [](const UITutorial_TEST& d) { return d.GetTutorialBattleIndex(); }, -2);
  Query("TutorialBattleIndex", [](const UITutorial_TEST& d) { return d.GetTutorialBattleIndex(); }, -2);
  Query("GetCompleteStepIndex", [](const UITutorial_TEST& d) { return d.GetCompleteStepIndex(); }, -1);
  Query("CompleteStepIndex", [](const UITutorial_TEST& d) { return d.GetCompleteStepIndex(); }, -1);
  // The exact opposite of IsRemainTutorialStep, in its absent value as well, so the two questions
  // cannot contradict each other.
  Query("IsTutorialFinished", [](const UITutorial_TEST& d) { return d.IsRemainTutorialStep() ? 0 : 1; }, 1);
  Action("UpdateCurrentStep", [](UITutorial_TEST& d) { d.UpdateCurrentStep(); });
  Action("PrepareTutorialBattle", [](UITutorial_TEST& d) { d.PrepareTutorialBattle(); });
  Action("RenewCurrentMainStep", [](UITutorial_TEST& d) { d.RenewCurrentMainStep(); });
  // The digits in these names are only part of the key; what is set comes from the lambda's
  // arguments. SetStep_0_4 goes to step 0, sub step 4, and "SetStep.3" to step 3, sub step 0.
  Action("SetStep_4_0", [](UITutorial_TEST& d) { d.SetStep(4, 0); });
  Action("SetStep_0_4", [](UITutorial_TEST& d) { d.SetStep(0, 4); });
  Action("SetStep.3", [](UITutorial_TEST& d) { d.SetStep(3, 0); });
  Action("ResetToStart", [](UITutorial_TEST& d) { d.ResetToStart(); });
  Action("MatchWon", [](UITutorial_TEST& d) { d.OnMatchWon(); });
  Action("MatchLost", [](UITutorial_TEST& d) { d.OnMatchLost(); });
  Action("Complete", [](UITutorial_TEST& d) { d.MarkFinished(); });
  Action("ClearEffects", [](UITutorial_TEST& d) { d.ClearEffect(); });
  LobbyHooks::SetAction("GameServices.CompleteTutorialAchievement", ReportTutorialAchievement);
  // The calls of the menu's skip routine (test mode) on the screens it ends on.
  LobbyHooks::SetAction("UIOption.MoveUnderViewport", [] {
    UIOption* options = UIOption::instance();
    const UIMenuPage* page = UIMenuPage::instance();
    if (options != nullptr && page != nullptr && page->viewport != nullptr) options->transform().SetParent(page->viewport, false);
  });
  LobbyHooks::SetAction("UIMainBattle.EndTutorial", [] {
    if (UIMainBattle* battle = UIMainBattle::instance()) {
      battle->RefreshPage();
      battle->PlayTutorialEndAnim();
    }
  });
  LobbyHooks::SetAction("UISideMenu.SkipButton.Interactable", [] {
    UISideMenu* side = UISideMenu::instance();
    // A missing side menu and an empty skip slot both end as a null `skip`, so one test covers the
    // two cases.
    if (QButton* skip = side != nullptr ? side->btns_left[UISideMenu::kSkipSlot] : nullptr) skip->set_interactable(true);
  });
  // The search screen's doors, drawn again once the tutorial is over (and
  // hidden and shown round the castle's own presentations).
  for (const bool on : {true, false}) {
    // Actions take no argument, so the flag becomes part of the name and the loop registers one
    // entry for each value. `on` is captured by value, which gives each closure its own copy.
    LobbyHooks::SetAction(on ? "UISearchOpponent.SetEnabledBaseUI.On" : "UISearchOpponent.SetEnabledBaseUI.Off", [on] {
      if (UISearchOpponent* search = UISearchOpponent::instance()) search->SetEnabledBaseUI(on);
    });
  }
  LobbyHooks::SetAction("UITutorialHandler.ResetHandler", [] { UITutorialHandler::ResetHandler(); });
  // The three callbacks answer whether the tutorial is shown, show it and hide it. Showing goes
  // through the director's own Show, while hiding only switches its object off and asks for no
  // change of step.
  LobbyHooks::SetScreen(
      "UITutorial_TEST", [] { return Shown(Director()) ? 1 : 0; },
      [] {
        if (UITutorial_TEST* d = Director()) d->Show();
      },
      [] {
        if (UITutorial_TEST* d = Director()) d->gameObject()->SetActive(false);
      });
}

// The lobby-side targets of the search.
engine::Transform* FindLobbyTarget(TutorialSubStep::TargeType type, const TutorialSubStep& step) {
  using T = TutorialSubStep::TargeType;
  // Either screen may be missing when a search runs, so the cases below check the pointer they
  // use. A null result means that the target is not there at the moment.
  const UIMainBattle* battle = UIMainBattle::instance();
  const UIMenu* menu = UIMenu::instance();
  // `index` is not checked against the array, so it has to be a valid slot; this function uses 0
  // and 3. A missing menu and an empty slot both give null.
  const auto bottom = [menu](size_t index) -> engine::Transform* {
    if (menu == nullptr || menu->btns_menu_bottom[index] == nullptr) return nullptr;
    return &menu->btns_menu_bottom[index]->transform();
  };
  switch (type) {
    case T::UIMainBattle_BattleStart:
      if (battle != nullptr && battle->mainbattle_battlebutton != nullptr && battle->mainbattle_battlebutton->btn_start != nullptr) {
        return &battle->mainbattle_battlebutton->btn_start->transform();
      }
      return nullptr;
    case T::UnlockCard: {
      UIUnlockBoard* board = UIUnlockBoard::instance();
      // The player needs a record of the card. Without one there is no target, whether or not the
      // board has a slot for it.
      if (board == nullptr || UserDataManager::instance().FindCard(step.str_id) == nullptr) return nullptr;
      // str_type 0: the board turns to the card's tier first.
      if (const RefActor* row = RefRows::Probe<RefActor>(step.str_id); step.str_type == 0 && row != nullptr &&
                                                                        board->GetCurTab() != row->tier) {
        // Searching for this target can therefore change the tab the player sees. The comparison
        // with GetCurTab keeps repeated searches from setting up the same tab again: for a card of
        // tier 2 while tab 1 is open, the first search turns the board and the next one leaves it
        // alone.
        board->SetupTabIndex(row->tier);
      }
      UIUnlockBoard::CardItem* slot = board->FindItemSlot(step.str_id);
      return slot != nullptr && slot->root != nullptr ? &slot->root->transform() : nullptr;
    }
    case T::UnlockCard_SelectFrame: {
      const UIUnlockBoard* board = UIUnlockBoard::instance();
      return board != nullptr && board->select_frame.btn_unlock != nullptr ? &board->select_frame.btn_unlock->transform() : nullptr;
    }
    case T::UnlockBoard_Close: {
      const UIUnlockBoard* board = UIUnlockBoard::instance();
      return board != nullptr && board->btn_close != nullptr ? &board->btn_close->transform() : nullptr;
    }
    case T::UnlockBoard_Tab: {
      const UIUnlockBoard* board = UIUnlockBoard::instance();
      if (board == nullptr) return nullptr;
      // The size is cast to int so that the comparison stays signed, and the negative test must
      // come before the cast to size_t below, where -1 would turn into a huge index. With three
      // tabs the ids 0 to 2 pass, while -1 and 3 are logged and give null.
      if (step.str_id < 0 || step.str_id >= static_cast<int>(board->txt_tabs.size())) {
        engine::LogError("sub_step.str_id >= btn_tabs.Length");
        return nullptr;
      }
      engine::Text* tab = board->txt_tabs[static_cast<size_t>(step.str_id)];
      // The board is indexed by the tab's text, but the target is the text's parent object. A text
      // without a parent gives null.
      return tab != nullptr && tab->transform().parent() != nullptr ? tab->transform().parent() : nullptr;
    }
    case T::CastleButton_Bottom: {
      engine::Transform* castle = bottom(0);
      // The log line stands for both reasons bottom(0) can be null, a missing menu or an empty
      // slot. The main battle button below gives null without a log line.
      if (castle == nullptr) engine::LogError("btn_castle is null!");
      return castle;
    }
    case T::MainBattleButton_Bottom: return bottom(3);
    // Types not handled above go on to the lobby screens of other features, where a type unknown
    // there gives null as well.
    default: return TutorialLobbyTargets::Find(type, step);
  }
}

// The number after `prefix` in a named call; none for another name or no number.
std::optional<int32_t> Suffix(std::string_view name, std::string_view prefix) {
  // The whole remainder has to be a number. "UIUnlockBoard.SetupTabIndex.2" gives 2, while a
  // remainder of "2x" stops before the x and gives none. An empty remainder or a number too large
  // for int32_t sets the error code and gives none too. A leading minus is accepted, a plus or a
  // space is not.
  if (!name.starts_with(prefix)) return std::nullopt;
  const std::string_view digits = name.substr(prefix.size());
  int32_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

// The player's records the director reads: free renames left, card-pack
// keys held, a card's level ("UserCard.Level.REF"; 0 for a card not held).
std::optional<int> AskPlayer(std::string_view name) {
  // None and 0 mean different things here. None passes the question on to the next source in the
  // ask chain; 0 is an answer and ends it.
  if (!UserDataManager::is_instance_created()) return std::nullopt;
  const UserDataManager& data = UserDataManager::instance();
  const auto& game = data.game_data();
  if (name == "UserGameData.rename_count") return game != nullptr ? game->rename_count : 0;
  if (name == "UserGameData.unpack_key") return game != nullptr ? game->iUnpackKey() : 0;
  constexpr std::string_view level = "UserCard.Level.";
  if (!name.starts_with(level)) return std::nullopt;
  const std::optional<int32_t> ref_id = Suffix(name, level);
  // The prefix already shows that the question belongs here, so a malformed number is answered
  // with 0 and not passed on. "UserCard.Level.12" asks for card 12, and "UserCard.Level.x" gives
  // 0.
  if (!ref_id) return 0;
  const std::shared_ptr<CardItem> card = data.FindCard(*ref_id);
  return card != nullptr ? card->level : 0;
}

// The menu's buttons once the tutorial is over: the castle button's
// notices, the achievement button's revision, the shop's forced and
// package badges, the option button's alarm, the single mode's bubble.
constexpr std::string_view kMenuRefreshAfterTutorial[] = {
    "UIMenu_Button_CastleBottom.RefreshExNotiCount", "UIMenu_Button_Achievement.ResetRevision",
    "UIMenu_Button_Shop.ForcePackageBadge",          "UIMenu_Button_Option.check_n_UpdateAlarm",
    "UIMenu_Button_SingleMode.RefreshBubbleFreeHero", "UIMenu_Button_SingleMode.UpdateState",
};

// The screens the director names that the lobby's registry does not hold.
void RunLobby(std::string_view name) {
  // The director calls screens by text. Names handled in this chain win over an entry of the same
  // name in LobbyHooks, which is reached only by the last branch. A known name whose screen is
  // missing does nothing.
  UIMenu* menu = UIMenu::instance();
  UIMainBattle* battle = UIMainBattle::instance();
  constexpr std::string_view timeline = "UIMainBattle.PlayTimeLine.";
  if (name == "UIMenu.Hide") {
    if (menu != nullptr) menu->gameObject()->SetActive(false);
  } else if (name == "UIMenu.Show") {
    if (menu != nullptr) menu->Show();
  } else if (name == "UIMenu.SkipTutorial") {
    // The routine comes from the menu but runs on the director, so both have to exist.
    if (menu != nullptr && Director() != nullptr) Director()->StartCoroutine(menu->SkipTutorial());
  } else if (name == "UIMenu.Refresh") {
    if (menu != nullptr) menu->Refresh();
  } else if (name == "UIMainBattle.RefreshPage") {
    if (battle != nullptr) battle->RefreshPage();
  } else if (name == "UIRankUp.PresentTutorial") {
    if (UIRankUp* rank_up = UIRankUp::instance()) {
      rank_up->PrePareTutorial();
      rank_up->Check_N_Show(1, true);
    }
  } else if (name == "UIMenu.RefreshAfterTutorial") {
    // These entries go to LobbyHooks directly and not back through RunLobby, so they have to be
    // registered there, and a missing one does not bring the warning of the last branch.
    for (std::string_view entry : kMenuRefreshAfterTutorial) LobbyHooks::Run(entry);
  } else if (name == "UIShopNotice.CheckAtLogin") {
    LobbyHooks::Run("UIShopNotice.Check_N_Show");
  } else if (name == "UIRename.ShowTutorial") {
    const auto& game = UserDataManager::instance().game_data();
    if (UIRename* rename = UIRename::instance(); rename != nullptr && game != nullptr) rename->Show(game->name, true, nullptr);
  } else if (name == "UIDeck.OnTab.2") {
    if (UIDeck* deck = UIDeck::instance()) deck->OnTab(2);
  } else if (name == "UINewUnitAppear.Hide") {
    if (UINewUnitAppear* appear = UINewUnitAppear::instance()) appear->Hide();
  } else if (name == "UIQuestInfoDetail_2.Hide") {
    // The Shown test also covers a null detail, and it leaves a detail that is already hidden
    // untouched.
    if (UIQuestInfoDetail_2* detail = UIQuestInfoDetail_2::instance(); Shown(detail)) detail->Hide();
  } else if (const std::optional<int32_t> ref_id = Suffix(name, "UINewUnitAppear.SetupActorData.")) {
    // The condition tests whether a number was found, not whether it is nonzero, so a suffix of 0
    // is carried out too. A malformed number gives none and the name drops through to the last
    // branch. The two branches below work the same way.
    if (UINewUnitAppear* appear = UINewUnitAppear::instance()) appear->SetupActorData(*ref_id);
  } else if (const std::optional<int32_t> tab = Suffix(name, "UIUnlockBoard.SetupTabIndex.")) {
    if (UIUnlockBoard* board = UIUnlockBoard::instance()) board->SetupTabIndex(*tab);
  } else if (const std::optional<int32_t> node = Suffix(name, "MilestonePage.ShowCurMilestoneItem.")) {
    const MainBattle_Milestone* road = MainBattle_Milestone::instance();
    // The node number does not choose the page: page 0 is asked for in each case, and a missing
    // road or page drops the call.
    if (MilestonePage* first = road != nullptr ? road->EnabledPage(0) : nullptr) first->ShowCurMilestoneItem(*node);
  } else if (name.starts_with(timeline)) {
    if (battle != nullptr) battle->PlayTimeLine(std::stoi(std::string(name.substr(timeline.size()))));
  } else {
    // The warning does not stop the call, which is still handed to LobbyHooks. A misspelt name in
    // the script shows up in the log this way.
    if (!LobbyHooks::Has(name)) engine::LogWarning("tutorial: the call {0} reaches no screen", name);
    LobbyHooks::Run(name);
  }
}


// Fills the director's outgoing hooks and the hooks through which screens ask about the tutorial.
// The closures capture no screen, so none of them can hold on to one that has gone. A hook added
// here needs its reset in Uninstall.
void InstallTutorialHooks() {
  TutorialHooks& h = TutorialHooks::Get();
  h.run = RunLobby;
  // The sources are tried in order: the visibility names, the player's records, the other lobby
  // screens and last the registry, which also gets the caller's default. The first one that knows
  // the name wins, and an answer of 0 counts as knowing it, because the optionals are tested for
  // presence.
  h.ask = [](std::string_view name, int absent) {
    if (name == "UIMainBattle.Active") return Shown(UIMainBattle::instance()) ? 1 : 0;
    if (name == "UIRankUp.Active") return Shown(UIRankUp::instance()) ? 1 : 0;
    if (name == "UISearchOpponent.Active") return Shown(UISearchOpponent::instance()) ? 1 : 0;
    if (name == "UIDeck.Active") return Shown(UIDeck::instance()) ? 1 : 0;
    if (name == "UIOpenCardPack.Active") return LobbyHooks::Shown("UIOpenCardPack") ? 1 : 0;
    if (name == "UIRename.Shown") return Shown(UIRename::instance()) ? 1 : 0;
    if (const std::optional<int> answer = AskPlayer(name)) return *answer;
    if (const std::optional<int> answer = TutorialLobbyTargets::Ask(name)) return *answer;
    return LobbyHooks::Ask(name, absent);
  };
  h.find_target = FindLobbyTarget;
  // Uses the same track type and zero values as DirectorSeam::ReportTrackingEvent, so the
  // director's events and the match side's are recorded alike. A change to one belongs in the
  // other.
  h.funnel_event = [](std::string_view name) {
    if (TapjoyManager* offers = TapjoyManager::instance()) {
      offers->TrackEvent(TapjoyManager::TrackType::Tutorial, std::string(name), 0, 0);
    }
  };
  h.attribution_event = [](std::string_view token) { platform::Attribution::TrackEvent(std::string(token)); };
#ifdef NDEBUG
  // The answer is fixed when the program is compiled: NDEBUG, the macro that also switches assert
  // off, makes it false.
  h.development_build = [] { return false; };
#else
  h.development_build = [] { return true; };
#endif
  // The host of the hooks' long routines outside a tutorial battle. During one they run on the
  // battle screen, so the host should be asked for at each use and not remembered.
  h.root_host = []() -> engine::Component* { return MainControl::instance(); };
  h.retry_popup = [](std::function<void()> retry) {
    UIPopupRoot* popups = UIPopupRoot::instance();
    if (popups == nullptr) return;
    // One closure fills both callback places of the popup, so either of them leads to a retry.
    // `retry` is captured by value because the popup is answered after this function has returned.
    const auto again = [retry](UIPopup&) { retry(); };
    popups->SpawnPopup(UIPopupRoot::BuiltInType::Ok, StringManager::FindUIString("POPUP_TITLE_NOTICE"),
                       StringManager::FindUIString("POPUP_NETWORK_ERROR_RETRY"), again, again);
  };
  TapjoyManager::tutorial = [] {
    TapjoyManager::TutorialPosition p;
    // The four fields are read from one director in one go and so belong together. Without a
    // director the position keeps its default values.
    if (const UITutorial_TEST* d = Director()) {
      p.has_remaining_steps = d->IsRemainTutorialStep();
      p.stage = d->GetStageIndex();
      p.sub_step = d->cur_sub_step_index();
      p.step_order = d->GetStepOrder();
    }
    return p;
  };
  LobbyScreenHooks& screens = LobbyScreenHooks::Get();
  // The same double test recurs in the hooks below: a director that exists but has no steps left
  // counts as no tutorial.
  screens.tutorial_remains = [] { return Director() != nullptr && Director()->IsRemainTutorialStep(); };
  // The lobby's main screen, and the full screens that cover the
  // tutorial's effects while they show.
  screens.main_screen = []() -> engine::RectTransform* {
    UIMain* lobby = UIMain::instance();
    return lobby != nullptr ? lobby->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
  };
  // The closures below take their own copy of this helper, since the local is gone by the time
  // they are called.
  const auto shown = [](const engine::Component* screen) { return screen != nullptr && screen->gameObject()->activeInHierarchy(); };
  screens.rename_active = [shown] { return shown(UIRename::instance()); };
  screens.search_opponent_active = [shown] { return shown(UISearchOpponent::instance()); };
  screens.option_active = [shown] { return shown(UIOption::instance()); };
  screens.tutorial_target_clicked = [](engine::GameObject& target) {
    if (UITutorial_TEST* d = Director()) d->OnClickTargetButton(&target);
  };
  UIUnlockBoard::tutorial_remains = [] { return Director() != nullptr && Director()->IsRemainTutorialStep(); };
  UIUnlockBoard::tutorial_targets = [](const engine::GameObject& o) {
    // Addresses are compared, so only the very object of the current sub step's target matches,
    // not its parent or a child. No director, no current sub step or a target not yet found all
    // answer false.
    const TutorialSubStep* step = Director() != nullptr ? Director()->GetCurrentSubStep() : nullptr;
    return step != nullptr && step->tr_target != nullptr && step->tr_target->gameObject() == &o;
  };
  BattleHudHooks::tutorial_touch_passes = [](Vector2f screen) { return UITargetLock::RectangleContainsScreenPoint(screen); };
  // The hand's slots (cards and unlock slots) take a press or tap only
  // where the lock lets the touch through.
  UICardDeck_Item::touch_lock_allows = [](const UICardDeck_Item&) { return UITargetLock::RectangleContainsScreenPoint(); };
  BattleHudHooks::tutorial_full_lock = [] {
    // All four conditions have to hold: a director, steps left, a lock on screen and the lock
    // engaged. Shown also rejects a null lock, so it must stay in front of IsLock.
    const UITargetLock* lock = UITargetLock::instance();
    return Director() != nullptr && Director()->IsRemainTutorialStep() && Shown(lock) && lock->IsLock();
  };
  BattleHudHooks::tutorial_catch_touches = [](bool on) {
    // A hidden or missing lock is left alone for both values of `on`, so a switch asked for
    // meanwhile is not made up for when the lock appears.
    if (Shown(UITargetLock::instance())) UITargetLock::UpdateRayCast(on);
  };
}

}  // namespace

namespace TutorialLink {

// The director and the lock are built before any hook is set. The script's path is joined with a
// slash of its own: a package path of "data" reads "data/tutorial/script.json".
void Install(engine::GameObject& ui_root, const std::string& package_data_path) {
  TutorialSamples::Build(ui_root, package_data_path + "/tutorial/script.json");
  InstallLobbyEntries();
  InstallTutorialHooks();
  TutorialDirector::Install(&Seam());
  MatchTutorialScreen::Install(&ScreenSeam());
  // A lost battle connection while the tutorial runs: back to the lobby's
  // re-entry step.
  UIPopupRoot::hooks().tutorial_running = [] { return Director() != nullptr && Director()->IsRemainTutorialStep(); };
  // The order counts. The step is set first, then the interface of the abandoned step is cleared,
  // and only then does UpdateCurrentStep bring up the new one; clearing last would remove what it
  // had just shown.
  UIPopupRoot::hooks().rewind_tutorial = [] {
    if (UITutorial_TEST* d = Director()) {
      d->SetStep(0, 2);
      d->ClearTutorialUI();
      d->UpdateCurrentStep();
    }
  };
  UINewUnitAppear::hooks().tutorial_next_sub_step = [] {
    if (UITutorial_TEST* d = Director()) d->NextSubStep();
  };
}

void ClearTutorialUI() {
  // Only the interface goes; unlike the rewind above, the current step is not changed. Once no
  // steps are left the call does nothing.
  if (UITutorial_TEST* d = Director(); d != nullptr && d->IsRemainTutorialStep()) d->ClearTutorialUI();
}

// Detaches the match side's seams and empties the hooks set directly by Install. The seam objects
// are statics and live on, so a later Install can hand over the same ones.
void Uninstall() {
  TutorialDirector::Install(nullptr);
  MatchTutorialScreen::Install(nullptr);
  UIPopupRoot::hooks().tutorial_running = nullptr;
  UIPopupRoot::hooks().rewind_tutorial = nullptr;
  UINewUnitAppear::hooks().tutorial_next_sub_step = nullptr;
  // This table and LobbyScreenHooks below are reset as a whole, so an entry that other code had
  // put into them would go as well.
  TutorialHooks::Get() = {};
  TapjoyManager::tutorial = nullptr;
  LobbyScreenHooks::Get() = {};
  BattleHudHooks::tutorial_touch_passes = nullptr;
  UICardDeck_Item::touch_lock_allows = nullptr;
  UIUnlockBoard::tutorial_remains = nullptr;
  UIUnlockBoard::tutorial_targets = nullptr;
  BattleHudHooks::tutorial_full_lock = nullptr;
  BattleHudHooks::tutorial_catch_touches = nullptr;
}

}  // namespace TutorialLink
