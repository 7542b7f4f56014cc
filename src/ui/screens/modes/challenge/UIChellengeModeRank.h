#pragma once
// The full ranking of the current challenge season for the season hero: up
// to 100 rankers in pages of 20 (the next page when a drag ends at the
// list's end), the player's own rank and best time on top; a row unfolds
// into the ranker's deck with a replay of the best run. The cached rankers
// live 30 s after the last page; a failed page is asked again after a wait
// that starts at 1 s and doubles up to 30 s.

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/framework/UISingleton.h"

namespace engine {
class Image;
class LoopScrollRect;
class Text;
}  // namespace engine
class DragEventHandler;
class MsgPackMessage;
class UIBlurredBackground;
class UIChellengeModeRank_Desc;
class UIChellengeModeRank_Slot;
struct Ranker;

class UIChellengeModeRank : public UISingleton<UIChellengeModeRank> {
 public:
  static constexpr int kPage = 20;
  static constexpr int kMaxRankers = 100;
  static constexpr float kCacheSeconds = 30.0f;

  class RankerInfo {
   public:
    void Setup(float update_time, const std::vector<std::shared_ptr<Ranker>>& rankers);
    void RemoveRanker() { _list_rankers.clear(); }
    void RefreshUpdateTime(float now) { next_update_itme = now; }
    const std::vector<std::shared_ptr<Ranker>>& list_rankers() const { return _list_rankers; }
    bool remove(float now) const { return next_update_itme < now; }
    float next_update_itme = 0.0f;

   private:
    std::vector<std::shared_ptr<Ranker>> _list_rankers;
  };

  UIBlurredBackground* background = nullptr;
  engine::LoopScrollRect* loopscroll = nullptr;
  DragEventHandler* scroll_event = nullptr;
  engine::Text* txt_title = nullptr;
  engine::Text* txt_name = nullptr;
  engine::Text* txt_rank = nullptr;
  engine::Text* txt_best_time = nullptr;
  engine::Image* icon_hero = nullptr;
  engine::GameObject* img_loading = nullptr;
  int frame_font_size = 26;
  int slot_frame_font_size = 15;
  int rank_font_size = 20;

  static void RegisterMessages();

  void InitSingleton() override;
  void InitUserData() override;
  void Show() override;
  void Hide() override;
  void Update() override;

  void OnBtnClose();
  std::shared_ptr<const Ranker> GetRanker(int index) const;
  void AllRefreshTime();
  void OnClickSlotItem(UIChellengeModeRank_Slot* slot, UIChellengeModeRank_Desc* desc);
  void OnMoveScroll();
  // A list cell at `idx`: the row set up, its description button bound.
  void SetupCell(UIChellengeModeRank_Slot* slot, UIChellengeModeRank_Desc* desc, int idx);

  int varuvezi_replay_version() const { return _varuvezi_replay_version; }
  void set_varuvezi_replay_version(int v) { _varuvezi_replay_version = v; }
  int current_hero_id() const { return _current_hero_id; }
  int cur_my_rank() const { return _cur_my_rank; }
  int loop_offset() const { return _loop_offset; }
  bool net_call() const { return _net_call; }
  const RankerInfo& rankers_info() const { return _rankers_info; }
  UIChellengeModeRank_Slot* current_slot() const { return _current_slot; }

 private:
  float Now() const;
  void Setup();
  void RefreshRankItem();
  void UpdateRanking(const std::shared_ptr<MsgPackMessage>& reply, int cached_before);
  void RefreshLoop();
  void SetupMyInfo();
  void CollapseCurrent();

  int _current_hero_id = -5;
  int _cur_my_rank = 0;
  bool _net_call = false;
  int _loop_offset = 0;
  RankerInfo _rankers_info;
  UIChellengeModeRank_Slot* _current_slot = nullptr;
  UIChellengeModeRank_Desc* _current_desc = nullptr;
  int _varuvezi_replay_version = 0;
  // A failed page waits this long before the list asks again.
  float _retry_wait = 1.0f;
  float _retry_at = 0.0f;
};
