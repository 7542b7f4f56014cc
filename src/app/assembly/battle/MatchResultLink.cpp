/*
 * Gathers what the result screen shows and does into its hook table, so that the screen itself
 * need not know the match, the user data or the battle's screens. One hook builds a complete view
 * of the finished match from the match manager, the user data and the logs; the others act on a
 * single target, which is looked up at each call and skipped when absent. Two helpers fill further
 * entries of the same table: the way back to the castle and the closing of the battle's screens.
 * The replay's preparation and two of the search screen's hooks are set alongside.
 */
#include "app/assembly/battle/MatchResultLink.h"

#include <algorithm>

#include "app/platform/TapjoyManager.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "match/modes/ModeScreens.h"
#include "refdata/actors/RefActor.h"
#include "ui/battle/emotion/UIEmotionBoard.h"
#include "ui/screens/collection/wardrobe/UICastleSkin_Select.h"
#include "userdata/managers/cosmetics/SkinManager_Client.h"
#include "userdata/sync/SyncData.h"
#include "match/brain/MatchBrain.h"
#include "match/log/MatchLog_RecordMember.h"
#include "match/log/MatchLog_Summery.h"
#include "match/online/TeamMatchStarter.h"
#include "match/log/MatchLog.h"
#include "match/session/MatchManager.h"
#include "net/client/TcpClient.h"
#include "replay/MatchManager_Replay.h"
#include "ui/framework/sound/SoundControl.h"
#include "userdata/battlelog/UserMatchLog4.h"
#include "refdata/config/RefCommonConfig.h"
#include "refdata/constants/GameConstConfig.h"
#include "userdata/UserDataManager.h"
#include "userdata/events/EventData.h"
#include "userdata/league/LeagueData.h"
#include "userdata/modes/ChallengeModeData.h"
#include "ui/battle/UIBattle.h"
#include "ui/battle/UIZoom.h"
#include "ui/screens/collection/heroes/UIHeroWinComplete.h"
#include "ui/battle/status/UIMatchStatus.h"
#include "ui/battle/boards/UIUnlockBoard.h"
#include "ui/battle/carddeck/UICardDeck.h"
#include "ui/screens/achievements/UIAchievement.h"
#include "ui/screens/lobby/badges/ProgressBadges.h"
#include "ui/screens/stats/ranking/UIRanking.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/badges/UIMenu_Button_SingleMode.h"
#include "ui/screens/match/intro/UIMatchStart.h"
#include "ui/screens/match/result/ResultNumbers.h"
#include "ui/screens/match/result/UIMatchOver.h"
#include "ui/screens/match/result/UIMatchOver_Replay.h"
#include "ui/screens/match/result/UIMatchOver_WaitingRoom.h"
#include "ui/screens/match/search/SearchHooks.h"
#include "ui/screens/match/search/UISearchOpponent.h"

namespace {

// The destruction zoom's look: how near, how long the shake.
constexpr float kDestroyZoom = 1.6f;
constexpr float kCameraShake = 0.5f;
constexpr float kDestroyTimeScale = 0.2f;
// The hand's and the status bar's match-over animations.
constexpr int32_t kHandMatchOver = 2;
constexpr int32_t kStatusMatchOver = 3;
// The achievements' check over every trophy type.
constexpr int32_t kEveryTrophyType = 0;

// The result's player side: the hero card with its held edge, the town
// hall's skin, the practice deck's icons and stage, the profile's rank.
void FillPlayerSide(UIMatchOver::MatchView& view, const MatchManager& match) {
  constexpr int32_t kCastle = 1;
  constexpr int32_t kTier2 = 2;
  if (const MatchBrain* player = match.player()) {
    const std::vector<BattleCardItem>& deck = player->deck_list();
    // The first hero card in the deck is the one shown. A deck without a hero falls back to its
    // first card, and an empty deck leaves the hero unset, which skips the edge and the challenge
    // icon below.
    const auto hero = std::find_if(deck.begin(), deck.end(), [](const BattleCardItem& c) { return c.is_hero(); });
    if (hero != deck.end()) {
      view.hero = *hero;
    } else if (!deck.empty()) {
      view.hero = deck.front();
    }
    if (view.hero) view.hero_edge_id = UserDataManager::instance().honor_system_manager().GetHeroEdgeId(view.hero->ref_id);
    // Both lists get one entry for each card, with an empty string where the card has no id or no
    // row, so an index in them still matches the deck. A deck with ids 11, 0, 12 gives an icon, an
    // empty string, an icon.
    for (const BattleCardItem& card : deck) {
      const RefActor* row = card.ref_id != 0 ? card.ref_data() : nullptr;
      view.deck_icons.push_back(row != nullptr ? row->icon : std::string());
      view.challenge_deck_icons.push_back(row != nullptr ? row->icon : std::string());
    }
    if (view.hero && view.hero->ref_id != 0) {
      if (const RefActor* row = view.hero->ref_data()) view.challenge_hero_icon = row->icon;
    }
    view.profile_rank = player->user_data().rank;
  }
  const SkinManager_Client& skins = SkinManager_Client::instance();
  // The worn skin and the basic one are looked up independently, both at the same tier. Without a
  // worn skin the view keeps its default skin and team colour, while the basic one can still be
  // filled in.
  if (const SkinInfo* skin = skins.GetCurrentSkinInfo(kCastle)) {
    view.castle_skin = skin->GetCastleTier(kTier2);
    view.castle_team_color = skin->ref_skin().team_color;
  }
  if (const SkinInfo* basic = skins.GetBasicSkinInfo(kCastle)) view.basic_castle_skin = basic->GetCastleTier(kTier2);
  const ModeScreens::PracticeChoice practice = ModeScreens::current().GetCurSelectedInfo();
  view.practice_stage = practice.stage;
  view.practice_level = practice.level;
}

// What OK lets go of on the way back to the castle, and the result's other
// reaches into the client: sounds, the key record, the player's sync data.
void InstallWayBack(UIMatchOver::Hooks& hooks) {
  hooks.lobby_music = [] {
    if (SoundControl* sound = SoundControl::instance()) sound->PlayBGM_UI();
  };
  hooks.reset_zoom = [] {
    // The zoom goes back to 1.0 around the middle of the screen: a camera of 1920 by 1080 pixels
    // gives the point (960, 540). Without a main camera there is no middle to work out, so the
    // zoom is left alone.
    const engine::Camera* camera = engine::Camera::main();
    UIZoom* zoom = UIZoom::instance();
    if (zoom == nullptr || camera == nullptr) return;
    zoom->ChangeZoom({static_cast<float>(camera->pixelWidth()) * 0.5f, static_cast<float>(camera->pixelHeight()) * 0.5f},
                     1.0f);
  };
  hooks.leave_team_service = [] {
    TeamMatchStarter& team = TeamMatchStarter::instance();
    if (team.is_acitve()) team.OnDisconnected();
  };
  hooks.reset_emotion_board = [] {
    if (UIEmotionBoard* board = UIEmotionBoard::instance()) board->InitEmotionBlock();
  };
  hooks.tutorial_set_step = [](int32_t main_step, int32_t sub_step) {
    // Only the pair (4, 0) selects the first action; any other pair, such as (0, 4), runs the
    // second. The step is set before the update runs, so the update works on the new step.
    LobbyHooks::Run(main_step == 4 && sub_step == 0 ? "UITutorial_TEST.SetStep_4_0" : "UITutorial_TEST.SetStep_0_4");
    LobbyHooks::Run("UITutorial_TEST.UpdateCurrentStep");
  };
  hooks.play_sound = [](int32_t id) {
    if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(id, 1);
  };
  // Taking the value also uses it up: the charged ticks are copied out before UpdatePrevValue
  // runs, so the caller gets the figure from before the update. An empty optional means there is
  // no key record, which is not the same as a charge of zero.
  hooks.take_key_refill_time = []() -> std::optional<int64_t> {
    const std::shared_ptr<UserMatchRewardKey>& key = UserDataManager::instance().match_reward_manager().MatchRewardKey();
    if (key == nullptr) return std::nullopt;
    const int64_t added = key->reward_charged_tick();
    key->UpdatePrevValue();
    return added;
  };
  hooks.apply_sync_data = [](const SyncData& sync) { UserDataManager::instance().SyncData(&sync); };
  hooks.castle_team_material = [](engine::Image& icon) {
    if (UICastleSkin_Select* select = UICastleSkin_Select::instance()) select->SetMaterialProperty(icon);
  };
  hooks.count_battle = [] {
    if (TapjoyManager* offers = TapjoyManager::instance()) {
      offers->CountingPlayBattle();
      offers->CheckEnterBronze();
    }
  };
}

// The first phase's reaches into the battle's screens: the winner's speech
// after a surrender, the battle's screens closing, the completed
// achievements' banners, the ranking screen's remembered rank.
void InstallBattleScreens(UIMatchOver::Hooks& hooks) {
  // The speaker is the winning side, so a lost match passes the opponent. Both the match and the
  // status bar must still exist, since one supplies the speaker and the other shows the speech.
  hooks.surrender_speech = [](bool player_won) {
    const MatchManager* match = MatchManager::instance();
    UIMatchStatus* status = UIMatchStatus::instance();
    if (match == nullptr || status == nullptr) return;
    status->ShowBattleResultEmotion(player_won ? match->player() : match->opponent());
  };
  // Popups and the unlock board are put away first, then the hand and the status bar play their
  // match-over animations. Each screen is checked separately, so a missing one does not hold up
  // the rest.
  hooks.close_battle_screens = [] {
    if (UIMatchStatus* status = UIMatchStatus::instance()) status->HidePopups();
    if (UIUnlockBoard* board = UIUnlockBoard::instance(); board != nullptr && board->shown()) board->Hide();
    if (UICardDeck* hand = UICardDeck::instance()) hand->PlayUIAnimation(kHandMatchOver);
    if (UIMatchStatus* status = UIMatchStatus::instance()) status->PlayUIAnimation(kStatusMatchOver);
  };
  // Returns how many achievements the check found completed, with zero also standing for a missing
  // achievements screen. The menu button is refreshed only for a count above zero, so a check that
  // finds nothing leaves its state untouched.
  hooks.check_achievements = [](int32_t banners) {
    UIAchievement* achievements = UIAchievement::instance();
    if (achievements == nullptr) return 0;
    const int completed = achievements->CheckComplete(true, banners, kEveryTrophyType);
    if (completed > 0) {
      if (UIMenu_Button_Achievement* button = UIMenu_Button_Achievement::instance()) button->RefreshCompleteState(completed);
    }
    return completed;
  };
  // The new rank is not stored; a differing one only replaces the remembered rank with -1. With
  // 120 remembered, a call with 95 sets -1, while a call with 120 changes nothing.
  hooks.ranking_rank_changed = [](int32_t rank) {
    UIRanking* ranking = UIRanking::instance();
    if (ranking != nullptr && ranking->cur_user_rank() != rank) ranking->set_cur_user_rank(-1);
  };
}

}  // namespace

namespace MatchResultLink {

void FillPlayerRecords(UIMatchOver::MatchView& view) {
  UserDataManager& data = UserDataManager::instance();
  view.is_gm = data.is_gm();
  // The coin record can be missing; the current points and the guards then keep the view's
  // defaults. The earlier points come from the coin manager and the pack's size from the
  // configuration, so those are filled in either way.
  if (const auto& coin = data.coin()) {
    view.card_pack_point = coin->card_pack_point;
    view.penalty_guard = coin->penalty_guard;
  }
  view.pre_card_pack_point = data.coin_manager().pre_card_pack_point();
  view.card_pack_point_max = static_cast<int32_t>(RefCommonConfig::GetValue(GameConst::ConfigKey::reward_card_pack_point_max));
  view.reward_slots_full = data.IsMaxRewardSlot();
}

void Install() {
  UIMatchOver::Hooks& hooks = UIMatchOver::hooks();
  // Builds a new view at each call, so it reflects the match and the user data as they stand at
  // that moment. It has to run before clear_match if the match's values are wanted. Without a
  // match manager the default view is returned early, with the account's records left out too.
  hooks.match_view = [] {
    UIMatchOver::MatchView view;
    const MatchManager* match = MatchManager::instance();
    if (match == nullptr) return view;
    view.match_type = match->match_type();
    if (const MatchBrain* player = match->player()) {
      view.client_id = player->client_id();
      view.team_type = player->team_type();
      view.opponent_team_type = player->opponent_team_type();
      view.member_id = player->member_id();
      view.league_id = player->user_data().league_id;
    }
    view.tutorial_running = LobbyHooks::Ask("UITutorial_TEST.IsRemainTutorialStep") != 0;
    UserDataManager& data = UserDataManager::instance();
    FillPlayerRecords(view);
    view.match_all_frame = match->frame();
    if (const UIMatchStart* intro = UIMatchStart::instance()) view.player_team_type = intro->player_team_type();
    // Only a log of the MatchLog_RecordMember kind carries a summary. A missing brain, a missing
    // log or a log of another kind all come out as null. The pointer refers into the brain's own
    // log, so it is used up within this call and not stored in the view.
    const auto summary = [](const MatchBrain* brain) -> const MatchLog_Summery* {
      const auto* log = brain != nullptr ? dynamic_cast<const MatchLog_RecordMember*>(brain->player_match_log()) : nullptr;
      return log != nullptr ? &log->record().summery : nullptr;
    };
    const MatchLog_Summery* mine = summary(match->player());
    const MatchLog_Summery* theirs = summary(match->opponent());
    // A comparison needs both sides; if either summary is missing, the view's comparison and its
    // frames stay at their defaults.
    if (mine != nullptr && theirs != nullptr) {
      ResultNumbers::Comparison c = ResultNumbers::CompareSummaries(*mine, *theirs);
      view.comparison = std::move(c.values);
      view.comparison_frames = std::move(c.frames);
    }
    // The challenge panel's records, as the match's end left them; a rank
    // the server did not send (-1) reads as none ("-").
    const ChallengeModeScoreInfo& score = data.challenge_mode_data_manager().match_end_score_info;
    // Without a score record challenge_score is not assigned. With one, an updated rank of -1
    // becomes 0, while 57 stays 57.
    if (score.score_info != nullptr) {
      view.challenge_score = UIMatchOver::MatchView::ChallengeScore{
          score.pre_high_score, score.score_info->cur_season_highest_score, std::max(score.updated_rank, 0)};
    }
    if (const auto& league = data.league()) view.season_max_league = league->total_season_max_league_ref_id;
    if (const auto& rank = data.league_rank()) {
      view.prev_rank = rank->prev_rank();
      view.league_rank = rank->rank;
    }
    FillPlayerSide(view, *match);
    return view;
  };
  // The team is the caller's choice, so the camera can go to either side's town hall. If that
  // team's hall cannot be found, the camera stays put. The last argument is 0.2 here, where the
  // intro's zoom to the player's hall passes 1.0.
  hooks.zoom_to_town_hall = [](int32_t team) {
    const MatchManager* match = MatchManager::instance();
    UIZoom* zoom = UIZoom::instance();
    if (match == nullptr || zoom == nullptr) return;
    if (BaseActor* hall = match->getTeamMainTownHall(team)) {
      zoom->MoveToTargetZoom(hall, kDestroyZoom, true, false, kCameraShake, false, kDestroyTimeScale);
    }
  };
  hooks.queue_hero_edges = [](const std::vector<UserHonorHeroEdge>& rows) {
    if (UIHeroWinComplete* ceremony = UIHeroWinComplete::instance()) ceremony->Setup(rows);
  };
  hooks.check_update_user_shop = [] { LobbyHooks::Run("UIShopLevel.CheckUpdateUserShop"); };
  hooks.challenge_season_highest_score = [] { return LobbyHooks::Ask("UIChallengeModeInfo.cur_season_highest_score"); };
  // Sets the challenge screen's score flag and asks; the hub's card waits for it.
  hooks.challenge_score_update = [] {
    LobbyHooks::Run("UIChallengeModeInfo.UserScoreUpdate");
    LobbyHooks::Run("UIGameMode.UserScoreUpdate");
  };
  // A missing match or a missing opponent answers false, the same as a human opponent.
  hooks.opponent_is_ai = [] {
    const MatchManager* match = MatchManager::instance();
    return match != nullptr && match->opponent() != nullptr && match->opponent()->is_ai();
  };
  // The index is asked for only after the preparation has run, so the answer takes in whatever the
  // preparation changed.
  hooks.prepare_tutorial_battle = [] {
    LobbyHooks::Run("UITutorial_TEST.PrepareTutorialBattle");
    return LobbyHooks::Ask("UITutorial_TEST.GetTutorialBattleIndex");
  };
  hooks.clear_match = [] {
    if (MatchManager* match = MatchManager::instance()) match->ClearMatch();
  };
  // The tutorial's own steps (stop its routines, set or complete its step,
  // the stage's result speech) are the tutorial's; these reach it.
  hooks.tutorial_result = [](bool won) {
    LobbyHooks::Run(won ? "UITutorial_TEST.MatchWon" : "UITutorial_TEST.MatchLost");
  };
  // The flag is set ahead of the refresh, so that the refresh already finds it on.
  hooks.free_hero_bubble = [] {
    if (UIMenu_Button_SingleMode* modes = UIMenu_Button_SingleMode::instance()) {
      modes->set_show_bubble(true);
      modes->RefreshBubbleFreeHero();
    }
  };
  // Moves the one status bar between two parents: the battle's screen when under_battle is true,
  // otherwise the result screen. If the chosen screen does not exist, the bar keeps its present
  // parent.
  hooks.place_status_bar = [](bool under_battle) {
    UIMatchStatus* status = UIMatchStatus::instance();
    UIMatchOver* result = UIMatchOver::instance();
    if (status == nullptr) return;
    engine::GameObject* parent = nullptr;
    if (under_battle) {
      if (UIBattle* battle = UIBattle::instance()) parent = battle->gameObject();
    } else if (result != nullptr) {
      parent = result->gameObject();
    }
    if (parent != nullptr) status->gameObject()->SetParent(parent, false);
    const MatchManager* match = MatchManager::instance();
    // This does not depend on the move above: for match type 12 the team emotions are reset on the
    // way to the result even if no new parent was found.
    if (!under_battle && match != nullptr && match->match_type() == 12) status->ResetTeamEmotion();
  };
  hooks.disconnect = [] {
    if (TcpClient* tcp = TcpClient::instance()) tcp->Disconnect();
  };
  // Hands out a new log object copied from the match's temporary one, so the caller's pointer does
  // not depend on the match manager keeping its own. Null means there is no match or it holds no
  // such log.
  hooks.last_match_log = []() -> std::shared_ptr<UserMatchLog4> {
    const MatchManager* match = MatchManager::instance();
    if (match == nullptr || !match->user_match_log_temp()) return nullptr;
    return std::make_shared<UserMatchLog4>(*match->user_match_log_temp());
  };
  // The match type is set before PrepareMatch, and the training option after it, only when the
  // stored log yields a match log. The battle music comes last, so a call that returns early for a
  // null log or a missing replay manager leaves the music as it was.
  UIMatchOver_Replay::prepare_replay() = [](const std::shared_ptr<UserMatchLog4>& log) {
    MatchManager_Replay* replay = MatchManager_Replay::InitSingleton_Replay();
    if (replay == nullptr || log == nullptr) return;
    replay->SetMatchType(log->match_type);
    replay->PrepareMatch(log);
    if (const std::shared_ptr<MatchLog> match_log = log->getMatchLog()) {
      replay->SetTrainingOption(match_log->training_field, 0, match_log->training_ai_bot_id,
                                match_log->training_ai_difficulty);
    }
    if (SoundControl* sound = SoundControl::instance()) sound->PlayBGM_Battle();
  };
  hooks.enter_rematch_room = [](const std::string& code, int64_t end_tick) {
    TeamMatchStarter::instance().OnEnterRematchRoom(code, end_tick);
  };
  // Both helpers write to the same table as the entries above, so each hook should be set in just
  // one of these places; a later assignment would replace an earlier one.
  InstallWayBack(hooks);
  InstallBattleScreens(hooks);
  // OK does not close the result by itself: it starts the search screen's way back to the castle,
  // and that side can reach the result through result_hide below.
  hooks.confirm = [] {
    if (UISearchOpponent* search = UISearchOpponent::instance()) search->StartGoBackCastleAnimation();
  };
  // An empty list stands for a missing result screen or waiting room. The team room's screens pass
  // this list on to the search screen's rematch rows when a member leaves.
  SearchHooks::Get().rematch_members = [] {
    UIMatchOver* result = UIMatchOver::instance();
    return result != nullptr && result->waiting_room != nullptr ? result->waiting_room->GetRematchMember()
                                                                 : std::vector<std::optional<MatchStartMember>>{};
  };
  SearchHooks::Get().result_hide = [] {
    if (UIMatchOver* result = UIMatchOver::instance()) result->Hide();
  };
}

// Assigning an empty table drops the result screen's hooks in one go, including those set by the
// two helpers. The replay's preparation is kept outside that table and so needs its own reset.
void Uninstall() {
  UIMatchOver::hooks() = {};
  UIMatchOver_Replay::prepare_replay() = nullptr;
}

}  // namespace MatchResultLink
