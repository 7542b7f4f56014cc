/*
 * Registers the game-mode screens by name in LobbyHooks and fills the callback tables (ModesHooks,
 * the DirectShow_UI router, ModeScreens) through which the client and these screens reach each
 * other. The lobby asks for a screen by name and the callback finds the live instance; the screens
 * call ModesHooks and are forwarded to the menu, search, replay, profile and reward gauge. Screens
 * are looked up when a callback runs, not when it is installed, so Install needs none of them to
 * exist; a missing screen means no action or a fallback value. DraftScreens hands matches the
 * picked stage and the drafted deck.
 */
#include "app/assembly/modes/ModesLobbyLink.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "match/modes/ModeScreens.h"
#include "refdata/actors/RefActor.h"
#include "engine/ui/graphics/Image.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIAccount.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/match/search/UISearchOpponent.h"
#include "ui/screens/practice/UIPracticeModeInfo.h"
#include "ui/screens/modes/ModesHooks.h"
#include "ui/screens/modes/challenge/UIChallengeModeInfo.h"
#include "ui/screens/modes/challenge/UIChellengeModeRank.h"
#include "ui/screens/modes/challenge/UIChellengeModeSeason_Info.h"
#include "ui/screens/modes/challenge/UISelectCardDeck.h"
#include "ui/screens/modes/hub/UIGameMode.h"
#include "ui/screens/modes/story/UIStory.h"
#include "ui/screens/modes/story/UIStoryPage.h"
#include "ui/framework/banner/UIProgressScreens.h"
#include "ui/framework/links/DirectShow_UI.h"
#include "ui/screens/achievements/UIAchievement.h"
#include "ui/screens/replay/ReplayBrowserHooks.h"
#include "ui/screens/replay/UIBestReplay.h"
#include "ui/screens/social/profile/UIProfile.h"
#include "ui/screens/stats/gauge/UIGauge_Board.h"
#include "ui/screens/stats/gauge/UIGauge_RewardItem.h"
#include "userdata/managers/cosmetics/SkinInfo.h"
#include "userdata/managers/cosmetics/SkinManager_Client.h"
#include "userdata/match/BattleCardItem.h"
#include "userdata/modes/ChallengeModeData.h"
#include "refdata/challenge/RefChallengeMode.h"
#include "engine/log/Log.h"

namespace ModesLobbyLink {
namespace {

// Match type given to UISearchOpponent::StartOpenAnimation for a challenge run; it has to agree
// with the number the search screen expects.
constexpr int kChallengeMatch = 8;

// Reads the object's own active flag, so a screen switched on under an inactive parent still
// counts as shown. Null counts as hidden, which lets callers pass instance() unchecked.
bool Shown(const UISingletonBase* screen) { return screen != nullptr && screen->gameObject()->activeSelf(); }

// The modes' matches read their choices here: the practice stage picked
// and the challenge match's drafted deck, the hero first.
class DraftScreens : public ModeScreens {
 public:
  // With no practice screen the choice comes back value-initialised. The returned braces fill
  // PracticeChoice by position, so its fields must stay in the order league, stage, level.
  PracticeChoice GetCurSelectedInfo() const override {
    const UIPracticeModeInfo* practice = UIPracticeModeInfo::instance();
    if (practice == nullptr) return {};
    const UIPracticeModeInfo::SelectedInfo info = practice->GetCurSelectedInfo();
    return {info.league_id, info.stage_id, info.level_id};
  }
  std::vector<BattleCardItem> GetSelectedDeck() const override {
    UISelectCardDeck* draft = UISelectCardDeck::instance();
    if (draft == nullptr) return {};
    std::vector<const RefActor*> deck = draft->GetSelectedDeck();
    // An empty deck gets one second chance: RefreshSlot runs and the deck is read again. A count
    // other than kSlots is logged but does not stop the match, so the caller may receive a short
    // or empty deck.
    if (deck.empty()) {
      const int count = draft->RefreshSlot();
      if (count != UISelectCardDeck::kSlots) engine::Log("UISelectCardDeck.instance.GetSelectedDeck() : {0}", count);
      deck = draft->GetSelectedDeck();
    }
    std::vector<BattleCardItem> cards;
    for (const RefActor* actor : deck) {
      // Empty slots are dropped, not kept as blanks, so later cards move up: a deck of {A, null,
      // B} yields two cards, with B at index 1.
      if (actor == nullptr) continue;
      // The reference id is the one field filled in; the rest of the card keeps its defaults.
      BattleCardItem card;
      card.ref_id = actor->id;
      cards.push_back(card);
    }
    return cards;
  }
};

// The function-local static is built on first use and keeps one address until the program ends.
// ModeScreens can therefore hold the pointer, and Uninstall can compare against it.
DraftScreens& Screens() {
  static DraftScreens screens;
  return screens;
}

// The hub pushes each open sub-screen by name when a screen opens over the
// page. Another feature's screen that registered its own push keeps it.
template <class Screen>
void InstallPushTurnOn(const std::string& name, bool keep_existing = false) {
  // The test uses the full key, so for "UIBestReplay" it looks for "UIBestReplay.PushTurnOn".
  // Whether another feature's push is kept thus depends on that feature having registered before
  // this call.
  if (keep_existing && LobbyHooks::Has(name + ".PushTurnOn")) return;
  // The lambda captures nothing: the screen type comes from the template, and the instance is
  // fetched on each call, so a destroyed and rebuilt screen needs no new registration.
  LobbyHooks::SetAction(name + ".PushTurnOn", [] {
    if (Screen* screen = Screen::instance(); Shown(screen)) screen->PushTurnOn();
  });
}

// Works for screens that offer Show, HideNLockAni and PushTurnOn. Those that close in another way,
// such as UISelectCardDeck with Hide and UIStory with OnBtnClose, are registered by hand below.
template <class Screen>
void InstallScreen(const std::string& name) {
  LobbyHooks::SetScreen(
      name, [] { return Shown(Screen::instance()) ? 1 : 0; },
      [] {
        if (Screen* screen = Screen::instance()) screen->Show();
      },
      [] {
        if (Screen* screen = Screen::instance(); Shown(screen)) screen->HideNLockAni();
      });
  InstallPushTurnOn<Screen>(name);
}

void InstallHubHooks() {
  InstallScreen<UIGameMode>("UIGameMode");
  // Beyond the usual three callbacks the hub supplies a fourth, which opens it only while it is
  // hidden, so a hub already on screen is not shown a second time.
  LobbyHooks::SetScreen(
      "UIGameMode", [] { return Shown(UIGameMode::instance()) ? 1 : 0; },
      [] {
        if (UIGameMode* hub = UIGameMode::instance()) hub->Show();
      },
      [] {
        if (UIGameMode* hub = UIGameMode::instance(); Shown(hub)) hub->HideNLockAni();
      },
      [] {
        if (UIGameMode* hub = UIGameMode::instance(); hub != nullptr && !Shown(hub)) hub->Show();
      });
  // Pushes its open sub-screens first when one of them covers it.
  LobbyHooks::SetAction("UIGameMode.PushTurnOn", [] {
    // There is no Shown test here, unlike in InstallPushTurnOn; the hub's own PushTurnOn decides
    // what to push.
    if (UIGameMode* hub = UIGameMode::instance()) hub->PushTurnOn();
  });
  LobbyHooks::SetAction("UIGameMode.Show", [] {
    if (UIGameMode* hub = UIGameMode::instance()) hub->Show();
  });
  LobbyHooks::SetQuery("UIGameMode.challenge_noti", [] {
    const UIGameMode* hub = UIGameMode::instance();
    return hub != nullptr && hub->challenge_noti() ? 1 : 0;
  });
  // Without a hub the answer is 3, not 0, so a caller still gets a league requirement to compare
  // with.
  LobbyHooks::SetQuery("UIGameMode.challenge_need_league", [] {
    const UIGameMode* hub = UIGameMode::instance();
    return hub != nullptr ? hub->challenge_need_league() : 3;
  });
  LobbyHooks::SetAction("UIGameMode.SetupChallengeNoti", [] {
    if (UIGameMode* hub = UIGameMode::instance()) hub->SetupChallengeNoti();
  });
  LobbyHooks::SetAction("UIGameMode.UserScoreUpdate", [] {
    if (UIGameMode* hub = UIGameMode::instance()) hub->UserScoreUpdate();
  });
  LobbyHooks::SetAction("UIGameMode.LockShowAnimation", [] {
    if (UIGameMode* hub = UIGameMode::instance()) hub->LockShowAnimation(true);
  });
  // Both spellings, with a dot and with an underscore, lead to the same entry, so callers using
  // either one keep working.
  for (const char* name : {"UIGameMode.OnBtnGameMode.Practice", "UIGameMode.OnBtnGameMode_Practice"}) {
    LobbyHooks::SetAction(name, [] {
      if (UIGameMode* hub = UIGameMode::instance()) hub->OnBtnGameMode(UIGameMode::PracticeMode);
    });
  }
  for (const char* name : {"UIGameMode.OnBtnGameMode.Challenge", "UIGameMode.OnBtnGameMode_Challenge"}) {
    LobbyHooks::SetAction(name, [] {
      if (UIGameMode* hub = UIGameMode::instance()) hub->OnBtnGameMode(UIGameMode::ChallengeMode);
    });
  }
  // The screen router's links to an entry: the page is switched to first
  // (the menu's page button, when no other screen link has given it).
  DirectShow_UI::Hooks& router = DirectShow_UI::hooks();
  router.game_mode_button = [](int game_mode) {
    if (UIGameMode* hub = UIGameMode::instance()) hub->OnBtnGameMode(game_mode);
  };
  // Unlike game_mode_button, which is always replaced, the two menu callbacks are filled only when
  // empty, so a link installed earlier keeps its own.
  if (!router.menu_select) {
    router.menu_select = [](int page) {
      if (UIMenu* menu = UIMenu::instance()) menu->OnBtnMenu(page);
    };
  }
  if (!router.menu_current_page) {
    router.menu_current_page = [] {
      const UIMenu* menu = UIMenu::instance();
      // -1 stands for "no menu", since 0 could be taken for a page index.
      return menu != nullptr ? menu->CurrentSelectedMenu() : -1;
    };
  }
  InstallPushTurnOn<UIBestReplay>("UIBestReplay", true);
  InstallPushTurnOn<UIPracticeModeInfo>("UIPracticeModeInfo", true);
  InstallPushTurnOn<UIChellengeModeSeason_Info>("UIChellengeModeSeason_Info", true);
}

void InstallChallengeHooks() {
  InstallScreen<UIChallengeModeInfo>("UIChallengeModeInfo");
  InstallScreen<UIChellengeModeRank>("UIChellengeModeRank");
  InstallScreen<UIStoryPage>("UIStoryPage");
  // The draft closes through Hide, and no push action is registered for it.
  LobbyHooks::SetScreen(
      "UISelectCardDeck", [] { return Shown(UISelectCardDeck::instance()) ? 1 : 0; },
      [] {
        if (UISelectCardDeck* draft = UISelectCardDeck::instance()) draft->Show();
      },
      [] {
        if (UISelectCardDeck* draft = UISelectCardDeck::instance(); Shown(draft)) draft->Hide();
      });
  LobbyHooks::SetAction("UIChallengeModeInfo.Setup", [] {
    if (UIChallengeModeInfo* info = UIChallengeModeInfo::instance()) info->Setup();
  });
  LobbyHooks::SetAction("UIChallengeModeInfo.OnEdgeAni", [] {
    if (UIChallengeModeInfo* info = UIChallengeModeInfo::instance()) info->OnEdgeAni();
  });
  LobbyHooks::SetAction("UIChallengeModeInfo.CheckProductAccTime", [] {
    if (UIChallengeModeInfo* info = UIChallengeModeInfo::instance()) info->CheckProductAccTime();
  });
  LobbyHooks::SetAction("UIChallengeModeInfo.UserScoreUpdate", [] {
    if (UIChallengeModeInfo* info = UIChallengeModeInfo::instance()) {
      // The flag is raised before the update so that UserScoreUpdate already finds it set.
      info->set_user_score_update(true);
      info->UserScoreUpdate();
    }
  });
  LobbyHooks::SetQuery("UIChallengeModeInfo.cur_season_highest_score", [] {
    const UIChallengeModeInfo* info = UIChallengeModeInfo::instance();
    const auto score = info != nullptr ? info->this_season_hero_score() : nullptr;
    // Zero is returned for a missing screen and a missing score record as well as for a real score
    // of zero; callers cannot tell these apart.
    return score != nullptr ? score->cur_season_highest_score : 0;
  });
}

// The hero story: the achievements screen's story tab, its mark and the
// lobby menu's notices, and the progression checks that raise notices.
void InstallStoryHooks() {
  LobbyHooks::SetScreen(
      "UIStory", [] { return Shown(UIStory::instance()) ? 1 : 0; },
      [] {
        if (UIStory* story = UIStory::instance()) story->Show();
      },
      [] {
        // Closing by name takes the same path as the story's close button, and a story that is not
        // shown is left alone.
        if (UIStory* story = UIStory::instance(); Shown(story)) story->OnBtnClose();
      });
  LobbyHooks::SetQuery("UIStory.active_clear_noti", [] {
    const UIStory* story = UIStory::instance();
    return story != nullptr && story->active_clear_noti() ? 1 : 0;
  });
  UIProgressScreens::hooks().story_check_noti = [] {
    if (UIStory* story = UIStory::instance()) story->CheckNoti();
  };
  ModesHooks& hooks = ModesHooks::Get();
  // Updates the mark on the achievements tab first, then the menu button. The second step runs
  // even when the achievements screen is missing, so the lobby's notice does not depend on it.
  // With no story screen the mark is switched off.
  hooks.refresh_story_noti = [] {
    if (UIAchievement* achievements = UIAchievement::instance()) {
      engine::GameObject* mark = achievements->tr_tap_noti[UIAchievement::kStory];
      const UIStory* story = UIStory::instance();
      if (mark != nullptr) mark->SetActive(story != nullptr && story->active_clear_noti());
    }
    LobbyHooks::Run("UIMenu_Button_Story.RefreshNotiState");
  };
  hooks.push_achievement = [] {
    if (UIAchievement* achievements = UIAchievement::instance()) achievements->PushTurnOn();
  };
}

void InstallModesHooks() {
  ModesHooks& hooks = ModesHooks::Get();
  hooks.show_screen = [](std::string_view screen) { LobbyHooks::Show(screen); };
  // Builds the same key InstallPushTurnOn registers: "UIStoryPage" becomes
  // "UIStoryPage.PushTurnOn". The view is copied to a std::string first because the two cannot be
  // joined with + directly.
  hooks.push_screen = [](std::string_view screen) { LobbyHooks::Run(std::string(screen) + ".PushTurnOn"); };
  hooks.screen_shown = [](std::string_view screen) { return LobbyHooks::Shown(screen); };
  hooks.open_menu_tab = [](int tab) {
    if (UIMenu* menu = UIMenu::instance()) menu->OnBtnMenu(tab);
  };
  hooks.selected_menu_tab = [] {
    const UIMenu* menu = UIMenu::instance();
    return menu != nullptr ? menu->CurrentSelectedMenu() : -1;
  };
  hooks.refresh_menu_badges = [] { LobbyHooks::Run("UIMenu_Button_SingleMode.UpdateState"); };
  hooks.start_challenge_match = [] {
    if (UISearchOpponent* search = UISearchOpponent::instance()) search->StartOpenAnimation(kChallengeMatch, 0);
  };
  // A drafted hero's slot shows the skin the player dressed it in.
  hooks.equipped_skin_icon = [](int32_t hero_id) {
    const SkinInfo* skin = SkinManager_Client::instance().GetCurrentSkinInfo(hero_id);
    return skin != nullptr ? skin->icon() : std::string();
  };
  // The castle is hidden before playback starts. Both callbacks are read from ReplayBrowserHooks
  // at call time, so they may be installed after this one, and an unset one is skipped.
  hooks.start_replay = [](const std::shared_ptr<UserMatchLog4>& log) {
    const ReplayBrowserHooks& replays = ReplayBrowserHooks::Get();
    if (replays.hide_castle) replays.hide_castle();
    if (replays.start_replay) replays.start_replay(log);
  };
  // The profile is shown before it is filled. For the player's own profile the name, points and id
  // passed in are ignored and SetMyInfo supplies the data.
  hooks.open_profile = [](int32_t user_id, const std::string& name, int32_t point, bool mine) {
    UIProfile* profile = UIProfile::instance();
    if (profile == nullptr) return;
    profile->Show();
    if (mine) {
      profile->SetMyInfo();
    } else {
      profile->SetOtherInfo(name, point, user_id);
    }
  };
  hooks.reward_board_setup = [](engine::GameObject& board, const std::vector<const RefChallengeModeAccTimeReward*>& rows) {
    auto* gauge = board.GetComponentInChildren<UIGauge_Board>(true);
    if (gauge == nullptr) return;
    gauge->Setup(rows, [](UIGauge_RewardItem* item) {
      UIChallengeModeInfo* info = UIChallengeModeInfo::instance();
      if (info == nullptr || item == nullptr || item->ref_challenge_acc_data() == nullptr) return;
      // The claim's callback keeps an engine::Ref instead of the raw pointer and tests it before
      // use, so a slot that is gone when GetReward calls back is skipped.
      engine::Ref<UIGauge_RewardItem> claimed(item);
      // The reward starts from the icon when the slot has one, otherwise from the slot itself.
      const engine::Transform* from = item->icon_reward != nullptr ? &item->icon_reward->transform() : &item->transform();
      info->GetReward(*item->ref_challenge_acc_data(), from, [claimed] {
        if (UIGauge_RewardItem* mark = claimed.get()) {
          mark->RefreshState();
          mark->SetAniTrigger(true);
        }
      });
    });
  };
  // Returns true only when a fill was started. A board without a gauge and a gauge whose
  // CheckProcessUpdateFill refuses the play time both give false.
  hooks.reward_board_fill = [](engine::GameObject& board, int32_t play_time) {
    auto* gauge = board.GetComponentInChildren<UIGauge_Board>(true);
    if (gauge == nullptr || !gauge->CheckProcessUpdateFill(play_time)) return false;
    gauge->ProductFillGauge(play_time);
    return true;
  };
  hooks.account_lock_save = [] {
    if (UIAccount* account = UIAccount::instance()) account->LockUpdate_SaveValue();
  };
  hooks.prepare_card_pack = [] {
    LobbyHooks::Run("UIOpenCardPack.PrepareCardState");
    LobbyHooks::Run("UIUpgradeComplete.PrepareUpgradeInfo");
  };
  // This callback is a static member of UIGauge_Board, so one assignment serves the boards
  // together.
  UIGauge_Board::refresh_reward_info = [] {
    if (UIChallengeModeInfo* info = UIChallengeModeInfo::instance()) info->RefreshRewardInfo();
  };
}

}  // namespace

// InstallModesHooks and InstallStoryHooks fill different members of the same ModesHooks object.
// Neither may reset the whole object, or it would wipe what the other has set.
void Install() {
  InstallHubHooks();
  InstallChallengeHooks();
  InstallModesHooks();
  InstallStoryHooks();
  ModeScreens::Install(&Screens());
}

void Uninstall() {
  ModesHooks::Get() = {};
  DirectShow_UI::hooks().game_mode_button = {};
  UIProgressScreens::hooks().story_check_noti = {};
  // The screens are withdrawn only while ours are still the current ones; a replacement installed
  // by someone else in the meantime stays.
  if (&ModeScreens::current() == &Screens()) ModeScreens::Install(nullptr);
}

}  // namespace ModesLobbyLink
