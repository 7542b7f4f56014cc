/*
 * Runs the challenge mode's entry screen: boss, price or free entries, season countdown, best
 * time, leading ranks and the play-time reward board. Show fills it from the tables and the
 * player's records, then a server reply reveals the start button, which begins a run or continues
 * one depending on the mode status. The score list leads to the ranking request, which Update
 * repeats on a timer. Requests hold the screen through engine::Ref, so a reply that comes after it
 * is gone is dropped. While `_dont_disable` is set, Hide does nothing; this keeps the screen in
 * place under those it opens.
 */
#include "ui/screens/modes/challenge/UIChallengeModeInfo.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MainControl.h"
#include "engine/scene/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/util/NumberFormat.h"
#include "net/client/HttpClient.h"
#include "net/constants/NetConst.h"
#include "net/http/MsgPackMessage.h"
#include "platform/Attribution.h"
#include "refdata/actors/RefActor.h"
#include "refdata/actors/RefActorBasePower.h"
#include "refdata/challenge/RefChallengeMode.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/constants/GameConstConfig.h"
#include "refdata/league/RefLeague.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/anim/PopupAnimation.h"
#include "ui/framework/anim/TurnOnManager.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/card/UICardHeroEdge.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/modes/ModesHooks.h"
#include "ui/screens/modes/challenge/ChallengeReplies.h"
#include "ui/screens/modes/challenge/ChallengeTimes.h"
#include "ui/screens/modes/challenge/Challenge_Extention.h"
#include "ui/screens/modes/challenge/UIChellengeModeRank.h"
#include "ui/screens/modes/challenge/UIChellengeModeRank_Slot.h"
#include "ui/screens/modes/challenge/UIChellengeModeSeason_Info.h"
#include "ui/screens/modes/challenge/UISelectCardDeck.h"
#include "ui/screens/modes/story/UIStoryPage.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/league/RankingRecords.h"
#include "userdata/modes/ChallengeModeData.h"

namespace {

namespace Config = GameConst::ChallengeMode::Config;
// Payment types BeginRun checks against the player's balance; a price of another type goes to the
// server unchecked.
constexpr int32_t kGold = 10;
constexpr int32_t kCash = 30;
constexpr int32_t kChallengeRanking = 20;
constexpr int kBossSkillStringType = 9;
// Local height of the button title while a price or free count shows below it; during a run the
// title sits at 0.
constexpr float kTitleAbovePrice = 14.0f;

void Sound(int32_t id) {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(id, 1);
}

void SetActive(engine::GameObject* o, bool on) {
  if (o != nullptr) o->SetActive(on);
}

// Null both before the user data exists and while it holds no mode record, so callers need one
// test for the two cases.
std::shared_ptr<UserChallengeMode> Mode() {
  if (!UserDataManager::is_instance_created()) return nullptr;
  return UserDataManager::instance().challenge_mode_data_manager().ChallengeModeData();
}

// No record counts as no free entry, so the screen then shows the price.
int FreeEntries() {
  const auto mode = Mode();
  return mode != nullptr ? mode->season_free_ticket : 0;
}

// The whole percentage of a power row's first parameter: "#%".
std::string Percent(float value) { return std::to_string(static_cast<int64_t>(std::lround(value * 100.0f))) + "%"; }

void SetupHeroEdge(UICardHeroEdge* edge, int32_t hero_id) {
  if (edge == nullptr || !UserDataManager::is_instance_created()) return;
  if (auto row = UserDataManager::instance().honor_system_manager().GetHeroEdge(hero_id)) edge->Setup(row.get());
}

}  // namespace

float UIChallengeModeInfo::Now() const { return engine().time().time(); }

// Without a record the status is None, which makes the start button begin a new run.
int UIChallengeModeInfo::ModeStatusNow() const {
  const auto mode = Mode();
  return mode != nullptr ? mode->mode_status : None;
}

void UIChallengeModeInfo::InitSingleton() {
  UISingleton<UIChallengeModeInfo>::InitSingleton();
  gameObject()->SetActive(false);
}

void UIChallengeModeInfo::InitUserData() {
  UISingleton<UIChallengeModeInfo>::InitUserData();
  // The boss plays only in challenge mode: its row is the challenge table's.
  _current_boss = RefActor::GetActor(Const::ActorID_Challenge_Boss, true);
}

// The backdrop is snapped and the contents filled before UIBase::Show. SetDisable comes after it
// to clear a `_dont_disable` left from an earlier visit, which would otherwise block Hide.
void UIChallengeModeInfo::Show() {
  if (background != nullptr) {
    background->SnapScreen();
    background->RefreshColor();
  }
  Setup();
  RefreshRewardBanner();
  RefreshAccumulateTime();
  UIBase::Show();
  LockPopupAni(true);
  SetDisable();
  OnEdgeAni();
  Sound(Const::UISound_Deck);
}

// Callers that really want the screen gone must call SetDisable first, as OnBtnClose does.
void UIChallengeModeInfo::Hide() {
  if (_dont_disable) return;
  UIBase::Hide();
}

// Fills what is known locally at once and leaves the start button to the server's reply. It can
// run again on every Show, so each part sets both its on and off state.
void UIChallengeModeInfo::Setup() {
  if (_current_boss != nullptr && txt_boss_skill_desc != nullptr) {
    const UIChellengeModeRank* rank = UIChellengeModeRank::instance();
    // The challenge rows apply only when the rank screen exists and reports a replay version above
    // 0.
    const bool challenge_rows = rank != nullptr && rank->varuvezi_replay_version() > 0;
    const RefActorBasePower* power = RefActorBasePower::Get(*_current_boss, _current_boss->tier, 1, challenge_rows);
    // A missing power row shows as "0%"; a param1 of 0.25 shows as "25%".
    const float param = power != nullptr ? static_cast<float>(power->param1) : 0.0f;
    txt_boss_skill_desc->set_text(
        StringManager::Format(StringManager::FindString(kBossSkillStringType, _current_boss->id), {Percent(param)}));
  }
  if (_current_boss != nullptr && txt_boss_name != nullptr) txt_boss_name->set_text(StringManager::GetName(_current_boss->id));
  if (txt_btn_title != nullptr) txt_btn_title->set_text(StringManager::FindUIString("MODE_CHALLENGE_START"));
  // Exactly one of the two amounts shows: the price with 0 free entries, the free count from 1 up.
  const int free = FreeEntries();
  SetActive(tr_amounts[0], free < 1);
  SetActive(tr_amounts[1], free >= 1);
  if (free < 1) {
    const auto type = static_cast<int32_t>(RefChallengeModeConfig::GetValue(Config::payment_type));
    if (icon_payment != nullptr) {
      const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
      const auto sprite = icons != nullptr ? icons->GetPaymentIcon(type, false) : nullptr;
      // An empty name clears the sprite, so no icon of an earlier payment type stays behind.
      icon_payment->set_sprite(sprite != nullptr ? sprite->name : std::string());
    }
    if (txt_entrance_cost != nullptr) {
      txt_entrance_cost->set_text(NumberFormat::General(RefChallengeModeConfig::GetValue(Config::payment_amount)));
    }
  } else if (txt_free_entrace_count != nullptr) {
    const auto grant = static_cast<int32_t>(RefChallengeModeConfig::GetValue(Config::season_free_enter_count));
    txt_free_entrace_count->set_text(
        StringManager::FormatUIString("MODE_CHALLENGE_FREE", {std::to_string(free), std::to_string(grant)}));
  }
  // Forgets the last countdown shown, so the call below writes the text again even if the same
  // span is left.
  _shown_remain_key = -1;
  RefreshRemainTime();
  // Hidden until OnTimeBasedReply succeeds, because the reply can change whether the button starts
  // or continues a run; a failed reply leaves it hidden.
  if (btn_start != nullptr) btn_start->gameObject()->SetActive(false);
  engine::Ref<UIChallengeModeInfo> self(this);
  HttpClient::instance().RefreshTimeBasedContent(GameConst::TimeBasedContentType::challenge_season_seq,
                                                 [self](std::shared_ptr<MsgPackMessage> reply) {
                                                   if (UIChallengeModeInfo* screen = self.get()) screen->OnTimeBasedReply(reply);
                                                 });
  // Shows the score and ranks kept from earlier replies; with no rankers yet, the rank slots are
  // hidden.
  RefreshMyScore();
  RefreshSelectRank();
}

// The next deadline is set before the early returns, so even a screen without the text or user
// data is polled once a second and not every frame.
void UIChallengeModeInfo::RefreshRemainTime() {
  _next_update_time = Now() + 1.0f;
  if (txt_season_remain_time == nullptr || !UserDataManager::is_instance_created()) return;
  const auto left = UserDataManager::instance().RemainNextSeasonTime(UserDataManager::kChallenge);
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left).count();
  // Formatted again only when what it shows changes: idle frames stay off the heap.
  const int64_t key = ChallengeTimes::SpanKey(seconds);
  if (key == _shown_remain_key) return;
  _shown_remain_key = key;
  txt_season_remain_time->set_text(StringManager::FormatUIString(
      "LEAGUE_SEASON_REMAIN", {StringManager::MakeTimeSpanString(StringManager::Duration::FromSeconds(seconds))}));
}

// Second half of Setup: brings the season data up to date, then shows the start button in the form
// the mode status calls for.
void UIChallengeModeInfo::OnTimeBasedReply(const std::shared_ptr<MsgPackMessage>& reply) {
  if (reply == nullptr || reply->failed()) {
    engine::Log("code : {0}", reply != nullptr ? reply->error_code() : 0);
    return;
  }
  // Applied before ModeStatusNow is read below, so the button follows the records this reply
  // brought.
  ChallengeReplies::ApplySyncData(*reply, "RefreshTimeBasedContent");
  // Without a readable time the countdown keeps running on the value it had.
  if (std::optional<int64_t> remain = ChallengeReplies::RemainTime(*reply, "RefreshTimeBasedContent")) {
    UserDataManager& data = UserDataManager::instance();
    data.SetRemainTick(UserDataManager::kChallenge, *remain);
    data.NextSeasonTimeRenew(UserDataManager::kChallenge);
  }
  if (btn_start != nullptr) btn_start->gameObject()->SetActive(true);
  if (txt_btn_title == nullptr) return;
  engine::Transform& title = txt_btn_title->transform();
  const Vector3f at = title.localPosition();
  // Only the height changes with the status; x is kept. The start text needs no setting here, as
  // Setup has already written it.
  if (ModeStatusNow() == None) {
    title.SetLocalPosition({at.x, kTitleAbovePrice, 0.0f});
  } else {
    title.SetLocalPosition({at.x, 0.0f, 0.0f});
    txt_btn_title->set_text(StringManager::FindUIString("MODE_CHALLENGE_CONTINUE"));
    // A run in progress is already paid for, so both the price and the free count go.
    SetActive(tr_amounts[0], false);
    SetActive(tr_amounts[1], false);
  }
}

void UIChallengeModeInfo::OnBtnMatchStart() {
  if (ModeStatusNow() == None) {
    BeginRun();
  } else {
    ContinueRun();
  }
}

// Checks the balance locally to spare a request that cannot succeed, then asks the server to
// begin. A free entry skips the check.
void UIChallengeModeInfo::BeginRun() {
  const bool free = FreeEntries() >= 1;
  const auto type = static_cast<int32_t>(RefChallengeModeConfig::GetValue(Config::payment_type));
  const float price = RefChallengeModeConfig::GetValue(Config::payment_amount);
  if (!free && UserDataManager::is_instance_created()) {
    const auto& game = UserDataManager::instance().game_data();
    // Missing game data counts as a balance of 0, so any positive price is refused. The comparison
    // is strict: 100 gold pays a price of 100, 99 opens the popup.
    const double gold = game != nullptr ? static_cast<double>(game->gold) : 0.0;
    const double cash = game != nullptr ? static_cast<double>(game->Cash()) : 0.0;
    UIPopupRoot* popups = UIPopupRoot::instance();
    if (type == kGold && price > gold) {
      if (popups != nullptr) popups->SpawnnotEnoughGold();
      return;
    }
    if (type == kCash && price > cash) {
      if (popups != nullptr) popups->SpawnNotEnoughRuby(nullptr);
      return;
    }
  }
  // Blocks a second press while the request is under way; OnBegin enables the button again on
  // every outcome.
  if (btn_start != nullptr) btn_start->set_interactable(false);
  Sound(Const::UISound_Default_Touch01);
  // Settled before sending: the reply's sync data may change the number of free entries, and
  // OnBegin could no longer tell how this entry was paid.
  const bool paid_in_cash = !free && type == kCash;
  engine::Ref<UIChallengeModeInfo> self(this);
  HttpClient::instance().ChallengeMode_Begin([self, paid_in_cash, price](std::shared_ptr<MsgPackMessage> reply) {
    if (UIChallengeModeInfo* screen = self.get()) screen->OnBegin(reply, paid_in_cash, price);
  });
}

// Success opens the card draft, an unmet condition names the league that is needed, and anything
// else, a null reply included, is only logged.
void UIChallengeModeInfo::OnBegin(const std::shared_ptr<MsgPackMessage>& reply, bool paid_in_cash, float price) {
  if (reply != nullptr && reply->succeeded()) {
    if (paid_in_cash && platform::Facebook::isLoggedIn()) {
      const auto amount = static_cast<int32_t>(price);
      platform::Facebook::LogAppEvent("fb_mobile_spent_credits", static_cast<float>(amount),
                                      {{"(ruby) enter_challenge_mode", std::to_string(amount)}});
    }
    // The new run's records must be in place before the draft screen opens on them.
    ChallengeReplies::ApplySyncData(*reply, "ChallengeMode_Begin");
    if (UISelectCardDeck* draft = UISelectCardDeck::instance()) draft->Show();
  } else if (reply != nullptr && reply->error_code() == NetConst::ErrorCode::INVALID_CONDITION) {
    Sound(Const::UISound_Default_Touch01);
    const auto league = static_cast<int32_t>(RefChallengeModeConfig::GetValue(Config::need_league_level));
    if (UIInform* inform = UIInform::instance()) {
      inform->Single(UIInform::Type_Warn,
                     StringManager::FormatUIString("CARD_INFO_NOT_LOCK_DESC", {StringManager::GetLeagueName(league)}));
    }
  } else {
    engine::LogError("Faild - ChallengeMode_Begin : {0}", reply != nullptr ? HttpClient::ErrorText(*reply) : std::string());
  }
  // Stands outside the branches so that a failed attempt can be repeated.
  if (btn_start != nullptr) btn_start->set_interactable(true);
}

// An unfinished draft is reopened; only a completed selection goes on to the match.
void UIChallengeModeInfo::ContinueRun() {
  Sound(Const::UISound_Default_Touch01);
  if (ModeStatusNow() != Selection_Completed) {
    if (UISelectCardDeck* draft = UISelectCardDeck::instance()) draft->Show();
    return;
  }
  // Set before the hook runs, so a Hide called while the match starts leaves this screen as it is.
  SetDontDisable();
  if (const auto& start = ModesHooks::Get().start_challenge_match) start();
}

// First step of a chain: score list, then hero and best time, then ranking. `_user_score_update`
// is the gate: OnRanking closes it on success or failure, and a failed or empty score list leaves
// it open for the next call.
void UIChallengeModeInfo::UserScoreUpdate() {
  if (!_user_score_update) return;
  if (!UserDataManager::is_instance_created()) return;
  const auto& slots = UserDataManager::instance().challenge_mode_data_manager().SlotMap();
  // No season hero without slot 0 or its offer: no score request, the card stays hidden.
  const auto hero_slot = slots.find(0);
  const auto offered = UserDataManager::instance().challenge_mode_data_manager().getGivenActorList(0);
  if (slots.empty()) {
    engine::LogError("SlotMap is null");
    return;
  }
  if (hero_slot == slots.end() || !offered || offered->empty()) {
    engine::LogError("no season hero: draft slot 0 missing or offering nothing");
    return;
  }
  // The first actor offered in draft slot 0 is the season's hero; its id picks the score row and
  // goes into the ranking request.
  _this_season_hero_id = offered->front();
  engine::Ref<UIChallengeModeInfo> self(this);
  HttpClient::instance().ChallengeMode_ScoreList([self](std::shared_ptr<MsgPackMessage> reply) {
    if (UIChallengeModeInfo* screen = self.get()) screen->OnScoreList(reply);
  });
}

// Keeps the row of the season's hero out of all those sent. If no row matches, the shown score and
// ranks stay as they were.
void UIChallengeModeInfo::OnScoreList(const std::shared_ptr<MsgPackMessage>& reply) {
  if (reply == nullptr || reply->failed()) {
    engine::LogError("UIChallengeModeInfo UserScoreUpdate ack.failed");
    _user_score_update = true;
    return;
  }
  const auto rows = ChallengeReplies::ScoreRows(*reply);
  if (rows.empty()) {
    _user_score_update = true;
    return;
  }
  const auto mine = std::find_if(rows.begin(), rows.end(),
                                 [this](const auto& row) { return row->hero_ref_id == _this_season_hero_id; });
  if (mine == rows.end()) return;
  // The shared pointer keeps this row alive after the list it came from is gone.
  _this_season_hero_score = *mine;
  RefreshHero();
  RefreshMyScore();
  RefreshRankerItem();
}

// An unknown hero id leaves the old icon in place.
void UIChallengeModeInfo::RefreshHero() {
  if (icon_hero_start != nullptr) {
    if (const RefActor* hero = RefActor::GetActor(_this_season_hero_id, false)) icon_hero_start->set_sprite(hero->icon);
  }
  SetupHeroEdge(ui_hero_edge, _this_season_hero_id);
}

// The deadline moves before the request goes out; otherwise Update would send another one each
// frame until the reply came.
void UIChallengeModeInfo::RefreshRankerItem() {
  _next_rank_update_time = Now() + kRankerRefreshSeconds;
  engine::Ref<UIChallengeModeInfo> self(this);
  HttpClient::instance().RankingPoint(0, 5, kChallengeRanking, _this_season_hero_id,
                                      [self](std::shared_ptr<MsgPackMessage> reply) {
                                        if (UIChallengeModeInfo* screen = self.get()) screen->OnRanking(reply);
                                      });
}

// A failure shortens or stretches the wait RefreshRankerItem has set; a success leaves that
// regular interval standing.
void UIChallengeModeInfo::OnRanking(const std::shared_ptr<MsgPackMessage>& reply) {
  if (reply == nullptr || reply->failed()) {
    // Sent again after a growing wait, not on the very next frame.
    _next_rank_update_time = Now() + _rank_retry_wait;
    // The current wait is used first and doubled afterwards: starting from w, failures in a row
    // wait w, 2w, 4w and so on up to kLongestRetrySeconds.
    _rank_retry_wait = std::min(_rank_retry_wait * 2.0f, kLongestRetrySeconds);
    engine::LogError("!ack.succeeded()");
    _user_score_update = false;
    return;
  }
  _rank_retry_wait = kFirstRetrySeconds;
  ChallengeReplies::RankingPage page = ChallengeReplies::Ranking(*reply);
  // Without a readable table the earlier rows and rank both stay, so the two still belong to the
  // same reply.
  if (!page.rows) return;
  _list_rankers = std::move(*page.rows);
  _my_rank = page.rank;
  RefreshSelectRank();
  RefreshMyScore();
  _user_score_update = false;
}

// The number of slots is fixed by the layout. With 3 rankers and 5 slots, the first three are set
// up and the last two hidden; surplus rankers are not shown.
void UIChallengeModeInfo::RefreshSelectRank() {
  for (size_t i = 0; i < rank_items.size(); ++i) {
    if (rank_items[i] == nullptr) continue;
    if (i < _list_rankers.size()) {
      rank_items[i]->Setup(_list_rankers[i], frame_font_size);
    } else {
      rank_items[i]->gameObject()->SetActive(false);
    }
  }
}

// A rank of -1 means none is known and leaves the text untouched. Without a score row the time is
// 0, which reads "-".
void UIChallengeModeInfo::RefreshMyScore() {
  if (_my_rank != -1 && txt_rank != nullptr) txt_rank->set_text(RefLeague::GetChampionsLeaguePointString(16, _my_rank));
  if (txt_best_time != nullptr) {
    const int32_t best = _this_season_hero_score != nullptr ? _this_season_hero_score->cur_season_highest_score : 0;
    txt_best_time->set_text(ChallengeTimes::BestTime(best, 16));
  }
}

// A deadline of 0 is a timer not yet started. The ranking timer is first set by RefreshRankerItem,
// so no ranking is polled before a hero is known.
void UIChallengeModeInfo::Update() {
  const float now = Now();
  if (_next_update_time > 0.0f && now >= _next_update_time) RefreshRemainTime();
  if (_next_rank_update_time > 0.0f && now >= _next_rank_update_time) RefreshRankerItem();
}

// The season goes through GetAccTimeRewards, so one without rows of its own still fills the board
// with those of a listed season.
void UIChallengeModeInfo::RefreshRewardBanner() {
  const auto mode = Mode();
  if (mode == nullptr || ui_reward_board == nullptr) return;
  if (const auto& setup = ModesHooks::Get().reward_board_setup) {
    setup(*ui_reward_board, Challenge_Extention::GetAccTimeRewards(mode->cur_season_year, mode->cur_season_seq));
  }
}

void UIChallengeModeInfo::RefreshAccumulateTime() {
  const auto mode = Mode();
  if (txt_accumulate_time != nullptr) {
    txt_accumulate_time->set_text(ChallengeTimes::AccumulateTime(mode != nullptr ? mode->cur_season_acc_play_time : 0));
  }
}

void UIChallengeModeInfo::RefreshRewardInfo() {
  RefreshRewardBanner();
  RefreshAccumulateTime();
}

// When the fill starts, the refresh waits for its end, so banner and time do not jump ahead of the
// gauge. If the record, board or hook is missing, or the hook returns false, the refresh happens
// at once.
void UIChallengeModeInfo::CheckProductAccTime() {
  const auto mode = Mode();
  const auto& fill = ModesHooks::Get().reward_board_fill;
  if (mode != nullptr && ui_reward_board != nullptr && fill && fill(*ui_reward_board, mode->cur_season_acc_play_time)) {
    return;  // the board calls RefreshRewardInfo when its fill ends
  }
  RefreshRewardInfo();
}

void UIChallengeModeInfo::OnEdgeAni() {
  if (ui_hero_edge != nullptr) ui_hero_edge->OnEdgeAnimation();
}

// The screen's flag and the background's must change together, here and in SetDisable, or one
// could be hidden without the other.
void UIChallengeModeInfo::SetDontDisable() {
  _dont_disable = true;
  if (background != nullptr) background->SetDontDisable();
}

void UIChallengeModeInfo::SetDisable() {
  _dont_disable = false;
  if (background != nullptr) background->SetDisable();
}

// True lets the popup animation open and close by itself; PushTurnOn turns that off while another
// screen is in front.
void UIChallengeModeInfo::LockPopupAni(bool lock) {
  if (popup_animation != nullptr) popup_animation->auto_open_n_close = lock;
}

// Disables the rank button for `touch_delay` seconds. Each call takes a new number and only the
// latest may enable the button: after two quick calls the first wait wakes with 1, finds 2 and
// does nothing.
void UIChallengeModeInfo::ButtonTouchDelay() {
  if (btn_rank_detail == nullptr) return;
  btn_rank_detail->set_interactable(false);
  const int generation = ++_touch_delay_generation;
  engine::Ref<UIChallengeModeInfo> self(this);
  // The values are passed as parameters, not captured: a coroutine copies its parameters into its
  // frame, while captures would die with the temporary lambda. The wait runs on MainControl, so
  // the Ref must be tested again after it.
  engine::MainControl::instance().StartCoroutine([](engine::Ref<UIChallengeModeInfo> screen, int generation,
                                                     float wait) -> engine::Routine {
    co_await engine::WaitForSeconds(wait);
    UIChallengeModeInfo* s = screen.get();
    if (s != nullptr && s->_touch_delay_generation == generation && s->btn_rank_detail != nullptr) {
      s->btn_rank_detail->set_interactable(true);
    }
  }(self, generation, touch_delay));
}

void UIChallengeModeInfo::OnBtnSeasonInfo() {
  if (UIChellengeModeSeason_Info* info = UIChellengeModeSeason_Info::instance()) info->Show();
  PushTurnOn();
}

void UIChallengeModeInfo::OnBtnRankDetail() {
  if (UIChellengeModeRank* rank = UIChellengeModeRank::instance()) rank->Show();
  PushTurnOn();
}

void UIChallengeModeInfo::OnBtnStory() {
  if (UIStoryPage* page = UIStoryPage::instance()) {
    page->Setup_text(StringManager::FindUIString("MODE_CHALLENGE_TITLE"), StringManager::FindUIString("MODE_CHALLENGE_DETAIL_1"),
                     UIStoryPage::kChallengePage);
    page->Show();
  }
  PushTurnOn();
}

// The flag and the animation switch are set before the base call, so a Hide from that point on
// cannot take the screen away. ComeBackTurnOn undoes both.
void UIChallengeModeInfo::PushTurnOn() {
  SetDontDisable();
  LockPopupAni(false);
  UIBase::PushTurnOn();
}

// Also restarts the hero edge animation, as Show does, but reads no data again.
void UIChallengeModeInfo::ComeBackTurnOn() {
  UIBase::ComeBackTurnOn();
  LockPopupAni(true);
  SetDisable();
  OnEdgeAni();
}

// SetDisable has to come first, since Hide returns early while `_dont_disable` is set.
void UIChallengeModeInfo::OnBtnClose() {
  SetDisable();
  Sound(Const::UISound_Default_Touch01);
  TurnOnManager::Show_UI();
  Hide();
}
