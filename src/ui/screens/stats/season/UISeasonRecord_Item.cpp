/*
 * Fills one list item with the figures of one past season. Setup hides the item and its pooled
 * children, stores a copy of the season, and runs the four Set methods, which read that copy
 * rather than take arguments. Hero items and unit rows come from ItemAt, which clones a template
 * only when the pool is too short, and their contents are written by functions in SeasonHooks.
 * Setup shows the item again at the end and then restarts the hero animations, which skip inactive
 * heroes.
 */
#include "ui/screens/stats/season/UISeasonRecord_Item.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "foundation/util/NumberFormat.h"
#include "refdata/config/RefCommonConfig.h"
#include "refdata/constants/GameConstConfig.h"
#include "refdata/league/RefLeague.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/screens/stats/season/SeasonHooks.h"
#include "ui/screens/stats/season/SeasonRecordOrder.h"

namespace {

void SetShown(engine::GameObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}
void SetShown(engine::Component* c, bool shown) {
  if (c != nullptr) c->gameObject()->SetActive(shown);
}
void SetText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->set_text(value);
}
void SetSprite(engine::Image* image, const std::shared_ptr<const IconSprite>& sprite) {
  if (image != nullptr) image->set_sprite(sprite != nullptr ? sprite->name : std::string());
}
// PartLink works on game objects, so the root goes through its object and back to a transform. A
// null root, or one with no own counterpart, gives null, and ItemAt then makes no items.
engine::Transform* OwnRoot(engine::Transform* root, engine::GameObject& self) {
  engine::GameObject* own = root != nullptr ? PartLink::OwnObject(root->gameObject(), self) : nullptr;
  return own != nullptr ? &own->transform() : nullptr;
}
std::string Seconds(int64_t seconds) { return StringManager::MakeTimeSpanString(static_cast<int32_t>(seconds)); }

}  // namespace

void UISeasonRecord_Item::Awake() {
  engine::GameObject& self = *gameObject();
  // The loop holds the addresses of the fields, so each link is itself replaced by the part
  // PartLink finds for this object.
  for (engine::Text** text : {&txt_season_name, &txt_hero_wins, &txt_average_match_time, &txt_average_upgrade_time,
                              &txt_average_hero_kill_count, &txt_average_mine_destruction_count, &txt_last_league}) {
    *text = PartLink::Own(*text, self);
  }
  for (engine::Image*& image : icon_league) image = PartLink::Own(image, self);
  hero_item_source = PartLink::OwnObject(hero_item_source, self);
  unit_item_source = PartLink::OwnObject(unit_item_source, self);
  hero_content_root = OwnRoot(hero_content_root, self);
  unit_content_root = OwnRoot(unit_content_root, self);
}

int64_t UISeasonRecord_Item::AverageSeconds(int64_t frame_sum, int64_t count) {
  // Both divisions drop the remainder: 6005 frames over 2 matches give 3002 frames, then 300
  // seconds. The zero test also keeps the count from being a zero divisor.
  if (frame_sum == 0 || count == 0) return 0;
  return frame_sum / count / 10;
}

double UISeasonRecord_Item::AverageCount(int64_t sum, int32_t play_cnt) {
  if (sum == 0) return 0.0;
  // A sum of 7 over 2 matches gives 3.5; with 0 matches it stays 7 instead of being divided by
  // zero.
  if (play_cnt == 0) return static_cast<double>(sum);
  return static_cast<double>(sum) / static_cast<double>(play_cnt);
}

engine::GameObject* UISeasonRecord_Item::ItemAt(std::vector<engine::GameObject*>& items, size_t index,
                                                engine::GameObject* source, engine::Transform* root, int cache_type) {
  // Callers ask for indexes in rising order from 0, so a missing item is the next one and
  // push_back puts it at that index. Null means the template or root is missing, and callers stop
  // there.
  if (index < items.size()) return items[index];
  if (source == nullptr || root == nullptr) return nullptr;
  engine::Transform* clone = GameObjectCache::Make(source->transform(), cache_type);
  clone->SetParent(root, false);
  items.push_back(clone->gameObject());
  return items.back();
}

void UISeasonRecord_Item::Setup(const PrevSeasonRecrod& season) {
  // The item stays inactive while its parts change. Hiding the pooled children first matters when
  // it is reused: a season with 3 heroes after one with 5 would otherwise still show two old ones.
  gameObject()->SetActive(false);
  for (engine::GameObject* item : list_hero_item) SetShown(item, false);
  for (engine::GameObject* item : list_unit_item) SetShown(item, false);
  SetShown(hero_item_source, false);
  SetShown(unit_item_source, false);
  // Must come before the Set methods, which read the season from this member.
  _prev_season_record = season;
  SetText(txt_season_name, StringManager::Format(StringManager::FindUIString("LEAGUE_SEASON_INFO"),
                                                 {std::to_string(season.season_year), std::to_string(season.season_seq)}));
  SetHeroes();
  SetUnits();
  SetAverages();
  SetLastLeague();
  gameObject()->SetActive(true);
  RestartFrameAnimations();
}

void UISeasonRecord_Item::SetHeroes() {
  std::vector<std::shared_ptr<UserSeasonRecordWin>> wins;
  for (const auto& win : _prev_season_record.list_user_win) {
    if (win != nullptr) wins.push_back(win);
  }
  // Only non-null records reach the sort, because the comparison dereferences both sides. Equal
  // records keep the profile's order.
  std::stable_sort(wins.begin(), wins.end(),
                   [](const auto& x, const auto& y) { return SeasonRecordOrder::CompareHero(*x, *y) < 0; });
  int64_t total = 0;
  const auto& setup = SeasonHooks::Get().setup_record_hero;
  for (size_t i = 0; i < wins.size(); ++i) {
    engine::GameObject* item = ItemAt(list_hero_item, i, hero_item_source, hero_content_root, kHeroCacheType);
    if (item == nullptr) break;
    item->SetActive(true);
    if (setup) setup(*item, wins[i]->hero_ref_id, wins[i]->win, wins[i]->hero_edge_level);
  }
  // The total has its own loop because the one above may stop early when no item can be made. Id
  // -1 is left out: wins of 5, 3 and, for -1, 4 give 8.
  for (const auto& win : wins) {
    if (win->hero_ref_id != -1) total += win->win;
  }
  SetText(txt_hero_wins, StringManager::FormatUIString("PROFILE_BATTLE_RESULT_WIN", {std::to_string(total)}));
}

void UISeasonRecord_Item::SetUnits() {
  std::vector<std::shared_ptr<UserSeasonRecordCard>> cards;
  for (const auto& card : _prev_season_record.list_user_card) {
    if (card != nullptr) cards.push_back(card);
  }
  std::stable_sort(cards.begin(), cards.end(),
                   [](const auto& x, const auto& y) { return SeasonRecordOrder::CompareCard(*x, *y) < 0; });
  const auto& setup = SeasonHooks::Get().setup_record_unit;
  // The cut comes after the sort, so the rows hold the first six cards in CompareCard's order, not
  // in the profile's.
  for (size_t i = 0; i < cards.size() && i < kUnitRows; ++i) {
    engine::GameObject* row = ItemAt(list_unit_item, i, unit_item_source, unit_content_root, kUnitCacheType);
    if (row == nullptr) break;
    if (setup) setup(*row, cards[i]->card_ref_id);
    row->SetActive(true);
  }
}

void UISeasonRecord_Item::SetAverages() {
  // Stands in for a missing game record, so the lines below need no null checks.
  const UserSeasonRecordGame empty;
  const UserSeasonRecordGame& game = _prev_season_record.user_game != nullptr ? *_prev_season_record.user_game : empty;
  SetText(txt_average_match_time, Seconds(AverageSeconds(game.play_time_sum, game.play_cnt)));
  SetText(txt_average_upgrade_time,
          StringManager::Format("T2: {0} / T3: {1}", {Seconds(AverageSeconds(game.tier2_upgrade_time_sum, game.tier2_upgrade_cnt)),
                                                      Seconds(AverageSeconds(game.tier3_upgrade_time_sum, game.tier3_upgrade_cnt))}));
  SetText(txt_average_hero_kill_count, NumberFormat::Format(AverageCount(game.kill_hero_sum, game.play_cnt), "F1"));
  SetText(txt_average_mine_destruction_count, NumberFormat::Format(AverageCount(game.kill_mine_sum, game.play_cnt), "F1"));
  engine::Log("play_time_sum : {0}, tier2_upgrade_time_sum : {1}, tier3_upgrade_time_sum : {2},", game.play_time_sum,
              game.tier2_upgrade_time_sum, game.tier3_upgrade_time_sum);
  engine::Log("tier2_upgrade_cnt : {0}, tier3_upgrade_cnt : {1},", game.tier2_upgrade_cnt, game.tier3_upgrade_cnt);
}

void UISeasonRecord_Item::SetLastLeague() {
  const auto& game = _prev_season_record.user_game;
  const int32_t rank = game != nullptr ? game->last_rank : 0;
  const RefLeague* league = nullptr;
  // A rank of 1 or more selects the champion league from the config and writes the rank text.
  // Otherwise the stored league id decides and the text is hidden; an id below 1 means no league.
  if (rank >= 1) {
    league = RefLeague::GetLeagueID(static_cast<int32_t>(RefCommonConfig::GetValue(GameConst::ConfigKey::id_champion_league)));
    SetShown(txt_last_league, true);
    SetText(txt_last_league, RefLeague::GetChampionsLeaguePointString(kRankFontSize, rank));
  } else {
    SetShown(txt_last_league, false);
    const int32_t id = game != nullptr ? game->last_league_ref_id : 0;
    league = id >= 1 ? RefLeague::GetLeagueID(id) : nullptr;
  }
  // Also reached when the id has no row. The text is hidden again here because the rank branch may
  // already have shown it.
  if (league == nullptr) {
    for (engine::Image* image : icon_league) SetShown(image, false);
    SetShown(txt_last_league, false);
    return;
  }
  for (engine::Image* image : icon_league) SetShown(image, true);
  SetSprite(icon_league[0], league->icon_sprite());
  SetSprite(icon_league[1], league->icon_sprite_sword());
  SetSprite(icon_league[2], league->icon_sprite_sword());
  const auto sub = league->icon_sprite_sub_id();
  SetSprite(icon_league[3], sub);
  // All four icons were shown above, so the last one has to be hidden again when the league has no
  // sub icon.
  SetShown(icon_league[3], sub != nullptr);
}

void UISeasonRecord_Item::RestartFrameAnimations() {
  const auto& animate = SeasonHooks::Get().record_hero_frame_animation;
  if (!animate) return;
  for (engine::GameObject* item : list_hero_item) {
    // Setup leaves surplus pooled heroes inactive, and they are passed over here.
    if (item != nullptr && item->activeSelf()) animate(*item);
  }
}
