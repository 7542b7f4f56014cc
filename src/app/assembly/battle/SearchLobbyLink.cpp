/*
 * Lets the search screen, the lobby, the replay screen and the seasonal switch call one another
 * through hook tables. Install stores callbacks that capture nothing and fetch the screens they
 * need on each call, so a screen may come and go after Install has run. Named LobbyHooks actions
 * lead into the search screen, while SearchHooks entries lead from it back to the lobby, the field
 * and the battle's clean-up. A callback whose screen is absent skips it or gives a plain fallback
 * answer.
 */
#include "app/assembly/battle/SearchLobbyLink.h"

#include "app/ResourceCleaner.h"
#include "app/platform/TapjoyManager.h"
#include "engine/scene/GameObject.h"
#include "field/Field.h"
#include "match/online/MatchStarter.h"
#include "ui/battle/UIZoom.h"
#include "ui/battle/replay/UIReplay.h"
#include "ui/battle/status/UIOpponentDeck.h"
#include "ui/screens/startup/UIStartup.h"
#include "engine/ui/widgets/Button.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIMain.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/badges/UIMenu_Button_SingleMode.h"
#include "ui/screens/lobby/badges/UIMenu_Button_Social.h"
#include "ui/screens/lobby/battle/MainBattle_BattleButton.h"
#include "ui/screens/lobby/battle/UIMainBattle.h"
#include "ui/screens/match/result/UIMatchOver.h"
#include "ui/screens/collection/seasonal/Switch_ImageData.h"
#include "engine/rendering/SpriteRenderer.h"
#include "ui/screens/match/result/UIMatchOver_Replay.h"
#include "ui/screens/match/search/SearchHooks.h"
#include "ui/screens/match/search/UISearchOpponent.h"
#include "userdata/UserDataManager.h"
#include "userdata/league/LeagueData.h"

namespace {

constexpr int kBattlePage = 3;
constexpr int kTrainingMatch = 4;
constexpr int kFriendshipMatch = 5;
constexpr int kChallengeMatch = 8;

bool SearchShown() {
  UISearchOpponent* s = UISearchOpponent::instance();
  return s != nullptr && s->gameObject()->activeSelf();
}

// Page, button block and button are each checked, and a request that finds one of them absent is
// dropped rather than kept for later.
void SetStartButton(bool interactable) {
  UIMainBattle* page = UIMainBattle::instance();
  if (page != nullptr && page->mainbattle_battlebutton != nullptr && page->mainbattle_battlebutton->btn_start != nullptr) {
    page->mainbattle_battlebutton->btn_start->set_interactable(interactable);
  }
}

}  // namespace

namespace SearchLobbyLink {

void Install() {
  // The battle's deck view wears the edge the match start gave the opponent.
  UIOpponentDeck::opponent_edge = [](bool random_face) {
    const UISearchOpponent* s = UISearchOpponent::instance();
    // Without a search screen the edge is 1; int32_t is spelled out because both returns must
    // deduce the same type.
    if (s == nullptr) return int32_t{1};
    return random_face ? s->random_oppnent_edge : s->oppnent_edge;
  };
  // The replay screen's heroes wear the edges the entry took from the log;
  // its close waits while the entry or the replay's result is up.
  UIReplay::hooks().hero_edges = [] {
    const UISearchOpponent* s = UISearchOpponent::instance();
    // hero_edge goes to index 0 and oppnent_edge to index 1; both arms name the array type because
    // a bare braced list cannot stand in a conditional expression.
    return s != nullptr ? std::array<int32_t, 2>{s->hero_edge, s->oppnent_edge} : std::array<int32_t, 2>{1, 1};
  };
  UIReplay::hooks().entry_or_result_shown = [] {
    const UIMatchOver_Replay* result = UIMatchOver_Replay::instance();
    // The result must be active together with its parents, while the entry counts by its own flag
    // alone.
    return SearchShown() || (result != nullptr && result->gameObject()->activeInHierarchy());
  };
  LobbyHooks::SetAction("UISearchOpponent.StartOpenAnimation.Ranked", [] {
    if (UISearchOpponent* s = UISearchOpponent::instance()) s->StartOpenAnimation(1, 0);
  });
  // The tutorial's battles: match type 3 with the tutorial's battle index.
  LobbyHooks::SetAction("UISearchOpponent.StartOpenAnimation.Tutorial", [] {
    if (UISearchOpponent* s = UISearchOpponent::instance()) {
      s->StartOpenAnimation(3, LobbyHooks::Ask("UITutorial_TEST.TutorialBattleIndex"));
    }
  });
  // Opening by name does nothing, because a start needs a match type, which the separate actions
  // supply.
  LobbyHooks::SetScreen(
      "UISearchOpponent", [] { return SearchShown() ? 1 : 0; }, [] {},
      [] {
        if (UISearchOpponent* s = UISearchOpponent::instance()) s->Hide();
      });
  // A 3v3 start from the waiting room: its members in the row, then the
  // search on the team starter's handshake.
  LobbyHooks::SetAction("UISearchOpponent.StartOpenAnimation.Team", [] {
    UISearchOpponent* s = UISearchOpponent::instance();
    if (s == nullptr) return;
    s->PrePareTeamMemberSlot();
    s->StartOpenAnimation(12, 0);
  });
  // A room's match: the start its own handshake delivered.
  LobbyHooks::SetAction("UISearchOpponent.StartOpenAnimation_Friendship", [] {
    UISearchOpponent* s = UISearchOpponent::instance();
    MatchStarter* starter = MatchStarter::instance();
    // The stored start is an optional, so it must be tested before the dereference below; without
    // one the screen stays as it is.
    if (s == nullptr || starter == nullptr || !starter->match_start().has_value()) return;
    s->StartOpenAnimation_Friendship(*starter->match_start());
  });
  LobbyHooks::SetAction("UISearchOpponent.StartGoBackCastleAnimation", [] {
    if (UISearchOpponent* s = UISearchOpponent::instance()) s->StartGoBackCastleAnimation();
  });

  SearchHooks& hooks = SearchHooks::Get();
  hooks.lobby_start_button = SetStartButton;
  hooks.lobby_show = [] {
    // The castle is asked to show first, and this happens even when there is no lobby screen.
    LobbyHooks::Run("Castle.Show");
    if (UIMain* lobby = UIMain::instance()) lobby->Show();
  };
  hooks.lobby_hide = [] {
    if (UIMain* lobby = UIMain::instance()) lobby->Hide();
  };
  hooks.battle_skin_later = [](float delay) {
    if (UIMainBattle* page = UIMainBattle::instance()) page->DelayActiveSkin(delay, true);
  };
  hooks.battle_page_selected = [] {
    UIMenu* menu = UIMenu::instance();
    return menu != nullptr && menu->CurrentSelectedMenu() == kBattlePage;
  };
  hooks.ranking_rank = [] { return LobbyHooks::Ask("UIRanking.cur_user_rank"); };
  hooks.battle_skin_hide = [] {
    if (UIMainBattle* page = UIMainBattle::instance()) page->DelayActiveSkin(0.0f, false);
  };
  hooks.battle_log_shown = [] { return LobbyHooks::Shown("UIBattleLog"); };
  hooks.lobby_checks = [](int match_type) {
    UserDataManager& data = UserDataManager::instance();
    UIMain* lobby = UIMain::instance();
    // The two seasons are tested on their own, so one return can send both requests; without a
    // lobby neither season is even asked about.
    if (lobby != nullptr && data.IsChangeSeason(UserDataManager::kLeague)) lobby->SendChangeSeasonInfo();
    if (lobby != nullptr && data.IsChangeSeason(UserDataManager::kChallenge)) lobby->SendChangeChallengeSeasonInfo();
    LobbyHooks::Run("UICashShop.CheckNewPackageProduct");
    if (LobbyHooks::Shown("UIPracticeModeInfo")) LobbyHooks::Run("UIPracticeModeInfo.ClearCheck");
    // Match type 8 goes on to the four challenge refreshes, while type 4, for instance, is
    // finished after the practice check.
    if (match_type == kChallengeMatch) {
      LobbyHooks::Run("UIChallengeModeInfo.Setup");
      LobbyHooks::Run("UIChallengeModeInfo.OnEdgeAni");
      LobbyHooks::Run("UIChallengeModeInfo.CheckProductAccTime");
      LobbyHooks::Run("UIGameMode.SetupChallengeNoti");
    }
  };
  hooks.returned = [] {
    if (TapjoyManager* offerwall = TapjoyManager::instance()) offerwall->CountingPlayBattle_ReturnCastle();
    LobbyHooks::Run("UIMatchStart.ClearDirectReplay");
  };
  hooks.free_hero_bubble = [] {
    if (UIMenu_Button_SingleMode* modes = UIMenu_Button_SingleMode::instance()) modes->RefreshBubbleFreeHero();
  };
  hooks.rankup_league_is_current = [] {
    const auto& league = UserDataManager::instance().league();
    // The null test comes first because the league is read right after it; -1 is the fallback for
    // an unanswered query, so that it is not taken for league 0.
    return league != nullptr && LobbyHooks::Ask("UIRankUp.CurLeague", -1) == league->cur_league_ref_id;
  };
  hooks.event_plate = [] { LobbyHooks::Run("UIEventPlate.Check_n_Show"); };
  // Only hides the battle: the field keeps its contents here, whereas battle_teardown also purges
  // it.
  hooks.battle_hide = [] {
    LobbyHooks::Close("UIBattleEffectRoot");
    if (Field* field = Field::instance()) field->Hide();
    if (UIStartup* startup = UIStartup::instance(); startup != nullptr && startup->tr_effect_ready != nullptr) {
      startup->tr_effect_ready->SetActive(false);
    }
  };
  hooks.field_shown = [] {
    const Field* field = Field::instance();
    return field != nullptr && field->gameObject()->activeInHierarchy();
  };
  // The lobby's seasonal switch dresses the search screen too.
  Switch_ImageData::hooks().search_background = [](int event_id) {
    if (UISearchOpponent* s = UISearchOpponent::instance()) s->SetBackground(event_id);
  };
  // The return type is written out because the lambda returns both nullptr and a pointer, which
  // would not deduce to one type.
  Switch_ImageData::hooks().search_backdrop_sprite = []() -> engine::SpriteRenderer* {
    UISearchOpponent* s = UISearchOpponent::instance();
    // Only the first background object counts; an empty list or a null first entry gives nullptr,
    // so the caller must be ready for that.
    if (s == nullptr || s->tr_bg_obj.empty() || s->tr_bg_obj[0] == nullptr) return nullptr;
    return s->tr_bg_obj[0]->GetComponent<engine::SpriteRenderer>();
  };
  Switch_ImageData::hooks().castle_flag_animation = [] { LobbyHooks::Run("Castle.SetFlagStartAnimation"); };
  hooks.camera_prepare = [] {
    if (UIZoom* zoom = UIZoom::instance()) zoom->PrepareBattle();
  };
  hooks.startup_hide = [] {
    if (UIStartup* startup = UIStartup::instance()) startup->Hide();
    LobbyHooks::Run("Castle.DropBlurredScreen");
  };
  hooks.tutorial_battle_index = [] { return LobbyHooks::Ask("UITutorial_TEST.GetTutorialBattleIndex"); };
  // A 3v3 rematch opening: the joined button's path effect goes with the result.
  hooks.result_rematch_effect_hide = [] {
    if (UIMatchOver* result = UIMatchOver::instance()) result->HideRematchEffect();
  };
  // The battlefield behind the doors: the battle's effects and the field
  // gone, what the battle loaded let go.
  hooks.battle_teardown = [] {
    LobbyHooks::Close("UIBattleEffectRoot");
    if (Field* field = Field::instance()) {
      // Hidden before the purge, so that the field is already out of sight when its contents go.
      field->Hide();
      field->purgeField();
    }
    // CleanUp runs as a coroutine on the cleaner, started after the purge, and may still be
    // working when this hook returns.
    if (ResourceCleaner* cleaner = ResourceCleaner::instance()) cleaner->StartCoroutine(cleaner->CleanUp());
  };
  // The shop notice by (login mode, forced): after the ranked wins it waits
  // for, or the beginner package's goal.
  hooks.shop_notice = [](int32_t login, int32_t force) {
    // A non-zero login wins and force is then ignored: (1, 1) runs the plain check, (0, 1) the
    // beginner one and (0, 0) the shop one.
    if (login != 0) {
      LobbyHooks::Run("UIShopNotice.Check_N_Show");
    } else {
      LobbyHooks::Run(force != 0 ? "UIShopNotice.Check_N_Show.Beginner" : "UIShopNotice.Check_N_Show.Shop");
    }
  };
  hooks.after_return = [](int match_type) {
    // A league the match took the player to is presented once the search
    // screen has gone.
    LobbyHooks::Run("UIRankUp.Check_N_Show");
    if (match_type == kTrainingMatch) LobbyHooks::Run("UIBotTrainingMatch.OnPlayerEdgeAni");
    if (match_type == kFriendshipMatch) {
      if (UIMenu_Button_Social* social = UIMenu_Button_Social::instance()) social->UpdateFriendshipMatch();
    }
  };
}

// Swaps in an empty table as a whole, so a new SearchHooks entry in Install needs no line of its
// own here.
void Uninstall() { SearchHooks::Get() = {}; }

}  // namespace SearchLobbyLink
