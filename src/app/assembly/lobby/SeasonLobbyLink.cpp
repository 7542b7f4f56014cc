/*
 * Connects the season screens with the lobby in both directions. Lobby code reaches the season-end
 * presentations, the record and the challenge info screen through named LobbyHooks entries, while
 * those screens reach the lobby through SeasonHooks, and the profile screens open the record
 * through ProfileHooks. The callbacks find their target when called and pass over one that does
 * not exist, so screens can be built after Install.
 */
#include "app/assembly/lobby/SeasonLobbyLink.h"

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "social/profiles/Profile.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIMain.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/battle/MainBattle_BattleButton.h"
#include "ui/screens/lobby/battle/UIMainBattle.h"
#include "ui/screens/modes/challenge/UIChellengeModeSeason_Info.h"
#include "ui/screens/social/profile/ProfileHooks.h"
#include "ui/screens/social/profile/UIChallengeProfile.h"
#include "ui/screens/social/profile/UIProfile_Hero_Item.h"
#include "ui/screens/social/profile/UIProfile_UnitRow.h"
#include "ui/screens/stats/season/SeasonHooks.h"
#include "ui/screens/stats/season/UISeasonEnd.h"
#include "ui/screens/stats/season/UISeasonEndChallenge.h"
#include "ui/screens/stats/season/UISeasonRecord_Base.h"
#include "userdata/cards/CardItem.h"
#include "userdata/league/LeagueData.h"

namespace {

// Accepts null, and counts a screen under an inactive parent as hidden.
bool Shown(const engine::Component* c) { return c != nullptr && c->gameObject()->activeInHierarchy(); }

// Covers both a missing battle page and a page without its button, so callers have a single
// pointer to test.
MainBattle_BattleButton* BattleButton() {
  UIMainBattle* battle = UIMainBattle::instance();
  return battle != nullptr ? battle->mainbattle_battlebutton : nullptr;
}

// A presentation as the lobby names it: shown, started, closed, and its
// pending flag set and read.
template <class Screen>
void InstallPresentation(const std::string& name) {
  // Screen is a template parameter, so each instantiation gets its own lambdas without capturing
  // anything. `name` only builds the registry keys: "UISeasonEnd" also yields
  // "UISeasonEnd.SetProduct.On", "UISeasonEnd.SetProduct.Off" and "UISeasonEnd.is_product".
  LobbyHooks::SetScreen(
      name, [] { return Shown(Screen::instance()) ? 1 : 0; },
      [] {
        if (Screen* screen = Screen::instance()) screen->Show();
      },
      [] {
        if (Screen* screen = Screen::instance(); Shown(screen)) screen->OnBtnScreen();
      });
  // Named actions take no argument, so the value to set is part of the name and the flag needs two
  // entries.
  LobbyHooks::SetAction(name + ".SetProduct.On", [] {
    if (Screen* screen = Screen::instance()) screen->is_product = true;
  });
  LobbyHooks::SetAction(name + ".SetProduct.Off", [] {
    if (Screen* screen = Screen::instance()) screen->is_product = false;
  });
  // Reads the pending flag, not visibility: it can be 1 while the shown test above still gives 0.
  LobbyHooks::SetQuery(name + ".is_product", [] {
    const Screen* screen = Screen::instance();
    return screen != nullptr && screen->is_product ? 1 : 0;
  });
}

void InstallPresentationHooks(SeasonHooks& hooks) {
  hooks.lobby_main_active = [] { return Shown(UIMain::instance()); };
  hooks.battle_page_product = [] {
    const UIMainBattle* battle = UIMainBattle::instance();
    return battle != nullptr && battle->is_product;
  };
  // -1 tells the caller that there is no menu, apart from any tab number from 0 up.
  hooks.selected_menu = [] {
    const UIMenu* menu = UIMenu::instance();
    return menu != nullptr ? menu->CurrentSelectedMenu() : -1;
  };
  hooks.battle_page_skin = [](bool shown) {
    if (UIMainBattle* battle = UIMainBattle::instance()) battle->DelayActiveSkin(0.0f, shown);
  };
  // The notice blocks the skin while it is on screen and also when it still has a new item to
  // present. The second question is asked only if the first answer is no.
  hooks.shop_notice_blocks_skin = [] {
    return LobbyHooks::Shown("UIShopNotice") || LobbyHooks::Ask("UIShopNotice.HasNewItem") != 0;
  };
  // The value is stored before the button updates, so that the update can already see it.
  hooks.season_end_bonus_guard = [](int32_t guard) {
    if (MainBattle_BattleButton* button = BattleButton()) {
      button->season_end_bonus_guard = guard;
      button->UpdateBattleButton();
    }
  };
  // The old effect is reset before the guard is refreshed; in the other order the reset would come
  // on top of the fresh state.
  hooks.penalty_guard_reset = [] {
    if (MainBattle_BattleButton* button = BattleButton()) {
      button->ResetPGEffet();
      button->RefreshPenaltyGuard();
    }
  };
  // The progression collector and the milestones are built later.
  hooks.check_story_missions = [](int32_t) { LobbyHooks::Run("HonorProgress.CheckStoryMissionSeasonReward"); };
  hooks.send_honor_icon_missions = [] { LobbyHooks::Run("HonorProgress.SendCompleteIconMissions"); };
  hooks.last_season_milestones = [] { LobbyHooks::Run("MilestoneManager_Client.ShowLastSeasonMilestones"); };
  hooks.tutorial_remains = [] { return LobbyHooks::Ask("UITutorial_TEST.IsRemainTutorialStep") != 0; };
}

// The season record's items are the profile screens' hero items and card
// slots; its challenge tab is the challenge profile.
void InstallRecordHooks(SeasonHooks& hooks) {
  // The profile item expects a match log, so one is made up with just the hero and the wins: hero
  // 7 with 12 wins gives a log holding 7 and 12, its other fields left at their defaults. The
  // level text is hidden after Setup, so that Setup cannot leave it showing. An object without the
  // component is left as it is.
  hooks.setup_record_hero = [](engine::GameObject& o, int32_t hero, int32_t wins, int32_t edge_level) {
    auto* item = o.GetComponent<UIProfile_Hero_Item>();
    if (item == nullptr) return;
    auto log = std::make_shared<UserMatchLogHero>();
    log->hero_id = hero;
    log->wins = wins;
    item->Setup(hero, log, 1, nullptr, false);
    if (item->txt_level != nullptr) item->txt_level->gameObject()->SetActive(false);
    item->SetupFrame(edge_level);
    item->init_type = UIProfile_Hero_Item::UISEASONRECORD;
  };
  hooks.record_hero_frame_animation = [](engine::GameObject& o) {
    if (auto* item = o.GetComponent<UIProfile_Hero_Item>()) item->OnEnableFrameAni();
  };
  // The hook carries only an actor id, so a card is created on the spot for the slot to display.
  hooks.setup_record_unit = [](engine::GameObject& o, int32_t actor) {
    if (auto* item = o.GetComponent<UIProfile_UnitRow_Item>()) item->Setup(std::make_shared<CardItem>(actor, 1));
  };
  hooks.challenge_profile_show = [](std::shared_ptr<Profile> profile) {
    if (UIChallengeProfile* challenge = UIChallengeProfile::instance()) challenge->Show(std::move(profile));
  };
  hooks.challenge_profile_shown = [] { return Shown(UIChallengeProfile::instance()); };
  hooks.challenge_profile_close = [] {
    if (UIChallengeProfile* challenge = UIChallengeProfile::instance()) challenge->OnClose();
  };
  // From here the calls run the other way, from the profile screens to the record. Only two
  // members of ProfileHooks are set, and Uninstall clears just those two.
  ProfileHooks::Get().season_record = [](std::shared_ptr<Profile> profile) {
    if (UISeasonRecord_Base* record = UISeasonRecord_Base::instance()) record->Show(profile);
  };
  // A hero's card opened from the season record: the record steps aside and
  // comes back when the card closes.
  ProfileHooks::Get().season_record_push = [] {
    // The hook does nothing unless the record is on screen, so a hero's card opened from elsewhere
    // does not push it.
    if (UISeasonRecord_Base* record = UISeasonRecord_Base::instance(); Shown(record)) record->PushTurnOn();
  };
  // Opening by name is left empty because Show needs a profile; the record is opened through
  // season_record above.
  LobbyHooks::SetScreen(
      "UISeasonRecord_Base", [] { return Shown(UISeasonRecord_Base::instance()) ? 1 : 0; }, [] {},
      [] {
        if (UISeasonRecord_Base* record = UISeasonRecord_Base::instance(); Shown(record)) record->OnBtnClose();
      });
}

}  // namespace

namespace SeasonLobbyLink {

void Install() {
  InstallPresentation<UISeasonEnd>("UISeasonEnd");
  // The registry name differs from the class name. The quest and wardrobe links ask for
  // "UIChallengeSeasonEnd", so renaming it here alone would make their shown tests miss this
  // screen.
  InstallPresentation<UISeasonEndChallenge>("UIChallengeSeasonEnd");
  // The challenge screen's season button (the screen is built later).
  LobbyHooks::SetScreen(
      "UIChellengeModeSeason_Info", [] { return Shown(UIChellengeModeSeason_Info::instance()) ? 1 : 0; },
      [] {
        if (UIChellengeModeSeason_Info* info = UIChellengeModeSeason_Info::instance()) info->Show();
      },
      [] {
        if (UIChellengeModeSeason_Info* info = UIChellengeModeSeason_Info::instance(); Shown(info)) info->OnBtnClose();
      });
  // Both functions below fill this one shared object with different members, so their order does
  // not matter.
  SeasonHooks& hooks = SeasonHooks::Get();
  InstallPresentationHooks(hooks);
  InstallRecordHooks(hooks);
}

void Uninstall() {
  // SeasonHooks is emptied as a whole because Install fills it from here, while ProfileHooks loses
  // only the two members set above and keeps its others.
  SeasonHooks::Get() = {};
  ProfileHooks::Get().season_record = nullptr;
  ProfileHooks::Get().season_record_push = nullptr;
}

}  // namespace SeasonLobbyLink
