#pragma once
// The entry screen of challenge mode (match type 8): the boss, the price or
// the free entries left, the season's countdown, the player's best time and
// rank with the season hero, its top rankers and the play-time reward gauge,
// and the main button that begins a run (paid or free), continues its draft
// or starts its match. The run's state lives on the server
// (`UserChallengeMode.mode_status`); the screen only reads it.
//
// A failed top-ranking request is sent again after a wait that starts at
// 1 s and doubles up to 30 s, not on the next frame.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ui/framework/UISingleton.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
class MsgPackMessage;
class RefActor;
class RefChallengeModeAccTimeReward;
class UIBlurredBackground;
class UICardHeroEdge;
class UIChellengeModeRank_Slot;
struct Ranker;
struct UserChallengeModeScore;

class UIChallengeModeInfo : public UISingleton<UIChallengeModeInfo> {
 public:
  enum ModeStatus { None = 0, Selecting = 1, Selection_Completed = 2 };
  static constexpr int kRankerRefreshSeconds = 60;
  static constexpr float kFirstRetrySeconds = 1.0f;
  static constexpr float kLongestRetrySeconds = 30.0f;

  UIBlurredBackground* background = nullptr;
  // Element 0 the price row, element 1 the free-entry row.
  std::array<engine::GameObject*, 2> tr_amounts{};
  engine::Text* txt_rank = nullptr;
  engine::Text* txt_best_time = nullptr;
  engine::Text* txt_boss_name = nullptr;
  engine::Text* txt_boss_skill_desc = nullptr;
  engine::Text* txt_entrance_cost = nullptr;
  engine::Text* txt_season_remain_time = nullptr;
  engine::Text* txt_free_entrace_count = nullptr;
  engine::Text* txt_btn_title = nullptr;
  engine::Text* txt_accumulate_time = nullptr;
  engine::Image* icon_payment = nullptr;
  engine::Image* icon_hero_start = nullptr;
  engine::Button* btn_start = nullptr;
  engine::Button* btn_rank_detail = nullptr;
  std::vector<UIChellengeModeRank_Slot*> rank_items;
  UICardHeroEdge* ui_hero_edge = nullptr;  // may be absent
  // The play-time gauge; another feature's widget, set up through the hooks.
  engine::GameObject* ui_reward_board = nullptr;
  int frame_font_size = 20;
  float touch_delay = 1.0f;

  void InitSingleton() override;
  void InitUserData() override;
  void Show() override;
  void Hide() override;
  void PushTurnOn() override;
  void ComeBackTurnOn() override;
  void Update() override;

  void Setup();
  void UserScoreUpdate();
  void RefreshRewardInfo();
  void CheckProductAccTime();
  void OnEdgeAni();
  void SetDontDisable();
  void SetDisable();
  void ButtonTouchDelay();
  void LockPopupAni(bool lock);

  void OnBtnMatchStart();
  void OnBtnClose();
  void OnBtnSeasonInfo();
  void OnBtnRankDetail();
  void OnBtnStory();
  // A reached, unclaimed gauge mark: its row, its reward icon (the fly-in
  // starts there) and what runs when the fly-in has landed (the mark's
  // claimed look).
  void GetReward(const RefChallengeModeAccTimeReward& row, const engine::Transform* from, std::function<void()> claimed);
  // The claim's reply: the fly-in of the row's reward (an owned skin paid in
  // rubies), the reply's sync data applied, `claimed` at the landing.
  static void PresentReward(const MsgPackMessage& reply, const RefChallengeModeAccTimeReward& row,
                            const engine::Transform* from, std::function<void()> claimed);

  int my_rank() const { return _my_rank; }
  void set_my_rank(int rank) { _my_rank = rank; }
  bool user_score_update() const { return _user_score_update; }
  void set_user_score_update(bool on) { _user_score_update = on; }
  int this_season_hero_id() const { return _this_season_hero_id; }
  const std::shared_ptr<UserChallengeModeScore>& this_season_hero_score() const { return _this_season_hero_score; }
  const std::vector<std::shared_ptr<Ranker>>& list_rankers() const { return _list_rankers; }
  bool dont_disable() const { return _dont_disable; }
  float next_rank_update_time() const { return _next_rank_update_time; }

 private:
  float Now() const;
  void RefreshRemainTime();
  void RefreshMyScore();
  void RefreshSelectRank();
  void RefreshRankerItem();
  void RefreshHero();
  void RefreshRewardBanner();
  void RefreshAccumulateTime();
  void OnTimeBasedReply(const std::shared_ptr<MsgPackMessage>& reply);
  void OnScoreList(const std::shared_ptr<MsgPackMessage>& reply);
  void OnRanking(const std::shared_ptr<MsgPackMessage>& reply);
  void BeginRun();
  void ContinueRun();
  void OnBegin(const std::shared_ptr<MsgPackMessage>& reply, bool paid_in_cash, float price);

  int ModeStatusNow() const;

  const RefActor* _current_boss = nullptr;
  std::vector<std::shared_ptr<Ranker>> _list_rankers;
  int _my_rank = -1;
  bool _user_score_update = true;
  int _this_season_hero_id = -1;
  std::shared_ptr<UserChallengeModeScore> _this_season_hero_score;
  float _next_update_time = 0.0f;
  int64_t _shown_remain_key = -1;
  float _next_rank_update_time = 0.0f;
  // The wait before resending a failed top-ranking request.
  float _rank_retry_wait = kFirstRetrySeconds;
  bool _dont_disable = false;
  int _touch_delay_generation = 0;
};
