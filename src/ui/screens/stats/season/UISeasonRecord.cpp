/*
 * Turns a profile's season records into a pooled list of items. Show opens the screen and hands
 * the profile to Setup, which hides the old items, lets Gather join the game, win and card records
 * by year and sequence, and then fills one item per season. Items stay in list_record_item between
 * calls, so a later profile reuses those made for an earlier one. An item activates itself at the
 * end of its own Setup.
 */
#include "ui/screens/stats/season/UISeasonRecord.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "refdata/constants/AnimationIds.h"
#include "social/profiles/Profile.h"
#include "ui/framework/sound/SoundControl.h"

void UISeasonRecord::InitSingleton() {
  UISingleton<UISeasonRecord>::InitSingleton();
  if (item_source != nullptr) item_source->gameObject()->SetActive(false);
  if (tr_not_record != nullptr) tr_not_record->SetActive(false);
}

void UISeasonRecord::OnEnable() {
  // Re-enabling the list does not fill the items again, so the hero animations of those still
  // active are restarted here.
  for (UISeasonRecord_Item* item : list_record_item) {
    if (item != nullptr && item->gameObject()->activeSelf()) item->RestartFrameAnimations();
  }
}

void UISeasonRecord::Show(const std::shared_ptr<Profile>& profile) {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(Const::UISound_Default_Touch01, 1);
  UIBase::Show();
  Setup(profile);
}

void UISeasonRecord::OnBtnClose() {
  dont_turn_on = false;
  Hide();
}

std::vector<PrevSeasonRecrod> UISeasonRecord::Gather(const Profile& profile) {
  std::vector<PrevSeasonRecrod> seasons;
  for (const auto& game : profile.list_user_season_record_game) {
    // The cap counts kept records, so a null entry takes no place. It applies before the sort: a
    // seventh record is left out even if it is the newest.
    if (seasons.size() == kMaxSeasons) break;
    if (game == nullptr) continue;
    PrevSeasonRecrod season;
    season.season_year = game->season_year;
    season.season_seq = game->season_seq;
    season.user_game = game;
    for (const auto& win : profile.list_user_season_record_win) {
      if (win != nullptr && win->season_year == game->season_year && win->season_seq == game->season_seq) {
        season.list_user_win.push_back(win);
      }
    }
    for (const auto& card : profile.list_user_season_record_card) {
      if (card != nullptr && card->season_year == game->season_year && card->season_seq == game->season_seq) {
        season.list_user_card.push_back(card);
      }
    }
    seasons.push_back(std::move(season));
  }
  // Equal seasons keep the profile's order.
  std::stable_sort(seasons.begin(), seasons.end(), [](const PrevSeasonRecrod& x, const PrevSeasonRecrod& y) {
    // Year decides before sequence, so 2022/1 comes ahead of 2021/3.
    if (x.season_year != y.season_year) return x.season_year > y.season_year;
    return x.season_seq > y.season_seq;
  });
  return seasons;
}

void UISeasonRecord::Setup(const std::shared_ptr<Profile>& profile) {
  for (UISeasonRecord_Item* item : list_record_item) item->gameObject()->SetActive(false);
  // The records come with the profile's previous-season part; a profile
  // without it has none to list.
  if (profile == nullptr || !profile->is_update_prevseason) {
    engine::Log("recordgame == null || recordwin == null || recordcard == null");
    if (tr_not_record != nullptr) tr_not_record->SetActive(true);
    return;
  }
  const std::vector<PrevSeasonRecrod> seasons = Gather(*profile);
  if (tr_not_record != nullptr) tr_not_record->SetActive(seasons.empty());
  for (size_t i = 0; i < seasons.size(); ++i) {
    // The pool grows by one exactly when i reaches its end: with two items and three seasons, i =
    // 2 makes the third, which keeps list_record_item[i] below in range.
    if (i == list_record_item.size()) {
      if (item_source == nullptr || content_root == nullptr) return;
      list_record_item.push_back(GameObjectCache::Make(*item_source, content_root, kItemCacheType));
    }
    list_record_item[i]->Setup(seasons[i]);
  }
  // Laid out at once: the first frame of the list shows its seasons.
  if (content_root != nullptr) {
    if (auto* rect = content_root->gameObject()->GetComponent<engine::RectTransform>()) {
      engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
  }
}
