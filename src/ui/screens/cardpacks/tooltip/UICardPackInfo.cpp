/*
 * Fills the pack tooltip from the reference data and handles its closing. The SetUp overloads with
 * a target fill first and snap afterwards, so the body is placed only once its content is known. A
 * fill picks one of two layouts: SetupBasic draws pooled rows that are handed back before the next
 * fill, while SetupCashCardPack keeps its rows and reuses them by index. Touches work through
 * pick_check, which every completed fill clears and OnTouchEvent sets.
 */
#include "ui/screens/cardpacks/tooltip/UICardPackInfo.h"

#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/scene/Messages.h"
#include "engine/ui/text/Text.h"
#include "foundation/util/NumberFormat.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefRows.h"
#include "refdata/config/RefCommonConfig.h"
#include "refdata/constants/GameConstConfig.h"
#include "refdata/constants/GameConstShop.h"
#include "refdata/shop/RefCardPack.h"
#include "refdata/shop/RefCardPackResult.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/framework/widgets/input/UITouchManager.h"
#include "ui/screens/cardpacks/ExtensionCardPackResult.h"
#include "ui/screens/cardpacks/UIOpenCardPack_Item.h"
#include "ui/screens/cardpacks/tooltip/UICardPackInfo_Item.h"
#include "userdata/UserDataManager.h"
#include "userdata/managers/skills/SkillExtensionClass.h"
#include "userdata/managers/skills/SkillManager_Client.h"

namespace {

// The research whose level raises a skill-reward pack's contents.
constexpr int32_t kPackSkill = 1;
// The pool type of the count and chance rows.
constexpr int kRowPool = 1;

void SetShown(engine::GameObject* o, bool on) {
  if (o != nullptr) o->SetActive(on);
}

std::string IconOf(int32_t rarity) {
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  if (icons == nullptr) return {};
  // Rarities count from 1 and the icons from 0, so rarity 4 takes icon 3.
  const auto sprite = icons->GetCardIconRarity(rarity - 1);
  return sprite != nullptr ? sprite->name : std::string();
}

// The row the tooltip shows for a pack in a league, and the league after
// the pack's own rules (skill packs: 0, ranking packs: the champions').
const RefCardPackResult* ResultRow(const RefCardPack& pack, int32_t& league) {
  // Only skill-reward packs ask with an id taken from the user data; the other packs ask with -1.
  int32_t ab_id = -1;
  if (pack.use_skill_reward()) {
    ab_id = UserDataManager::is_instance_created() ? UserDataManager::instance().Get_AB_ID(2) : 0;
    league = 0;
  } else if (pack.isRankingPack()) {
    league = static_cast<int32_t>(RefCommonConfig::GetValue(GameConst::ConfigKey::id_champion_league));
  }
  const RefCardPackResult* row = RefCardPackResult::GetCardPackResult(ab_id, RefCardPackResult::MakeKey(pack.id, league));
  if (row != nullptr) return row;
  // With no row for this league, the pack's first known row stands in; a negative key means the
  // pack has none. The league value is left alone, so the title still follows it.
  const int32_t first = RefCardPackResult::getResultKey_from_RefID(pack.id);
  return first >= 0 ? RefRows::Probe<RefCardPackResult>(first) : nullptr;
}

}  // namespace

void UICardPackInfo::InitSingleton() {
  UISingleton<UICardPackInfo>::InitSingleton();
  // The static makes the registration happen once per run, however often the singleton is set up.
  static const bool registered = [] {
    engine::MessageRegistry::Instance().Register<UICardPackInfo, uint32_t>("OnTouchEvent", &UICardPackInfo::OnTouchEvent);
    return true;
  }();
  (void)registered;
  gameObject()->SetActive(false);
  if (desc_source != nullptr) desc_source->gameObject()->SetActive(false);
  if (lucky_pack_source != nullptr) lucky_pack_source->gameObject()->SetActive(false);
  max_height = 155.0f;
}

void UICardPackInfo::SetUp(int32_t pack_id, int32_t league_ref_id, engine::Transform* target, bool pick, int32_t level) {
  (void)pick;  // callers wanting the next touch to close set pick_check afterwards
  pick_check = false;
  // Must be cleared before SnapTooltip reads it, or the height limit of an earlier milestone
  // opening would carry over.
  bound_max_height = false;
  SetUp(pack_id, league_ref_id, level);
  SnapTooltip(target);
}

void UICardPackInfo::SetupByMilestone(int32_t pack_id, int32_t league_ref_id, engine::Transform* target, bool pick,
                                      int32_t level) {
  (void)pick;
  pick_check = false;
  SetUp(pack_id, league_ref_id, level);
  // Set before SnapTooltip, which applies the limit while placing.
  bound_max_height = true;
  SnapTooltip(target);
}

// Hands the ordinary rows back to the cache and forgets them, so that no pointer to a returned row
// is used again. The cash rows live in list_info_item2_ and are not touched.
void UICardPackInfo::ReleaseRows() {
  for (UICardPackInfo_Item* row : cardpack_info_list_) GameObjectCache::Delete(&row->transform());
  cardpack_info_list_.clear();
}

void UICardPackInfo::SetUp(int32_t pack_id, int32_t league_ref_id, int32_t level) {
  ReleaseRows();
  packID = -1;
  leagueRefID = -1;
  // Dropped so that Update does not follow or hide by the old target before the caller snaps to a
  // new one.
  tr_target_ = nullptr;
  packID = pack_id;
  leagueRefID = league_ref_id;
  level_ = level;
  const RefCardPack* pack = RefRows::Probe<RefCardPack>(pack_id);
  if (pack == nullptr) return;
  gameObject()->SetActive(true);
  // Over whichever screen opened it.
  transform().SetAsLastSibling();
  bool found = true;
  // A copy, because ResultRow may replace the league by the pack's own rule while leagueRefID
  // keeps what the caller asked for.
  int32_t league = league_ref_id;
  if (pack->use_result2()) {
    if (const auto* cash = RefRows::Probe<RefCardPackResult2>(pack_id)) {
      SetupCashCardPack(*cash);
    } else {
      // A cash pack without its row does not fall back to the ordinary layout; the tooltip is
      // hidden at the end.
      found = false;
    }
  } else if (const RefCardPackResult* row = ResultRow(*pack, league)) {
    SetupBasic(*row, pack->use_skill_reward(), level);
  } else {
    found = false;
  }
  // Pack 9 shares the name of pack 8.
  const int32_t name_id = pack_id == 9 ? 8 : pack_id + league / 100;
  // The division is between whole numbers: pack 3 in league 250 gives name 5, and a skill pack,
  // whose league is 0, uses its plain id.
  if (txt_title != nullptr) txt_title->set_text(StringManager::GetCardPackName(name_id));
  if (!found) gameObject()->SetActive(false);
  // Cleared last, so a caller who wants the very next touch to close must set it after this
  // returns.
  pick_check = false;
}

// Splits each rarity's value into a sure count and a leftover chance, and gives each part a row in
// its own column.
void UICardPackInfo::SetupBasic(const RefCardPackResult& row, bool skill_reward, int32_t level) {
  SetShown(tr_type_root[0], true);
  SetShown(tr_type_root[1], false);
  int32_t skill_level = level;
  // The player's own level replaces -1 only for skill-reward packs; for other packs -1 stays and
  // is what level() reports.
  if (skill_level == -1 && skill_reward) skill_level = SkillManager_Client::instance().GetCurrent_SKillLevel(kPackSkill);
  level_ = skill_level;
  // The total starts from rarity 1, which gets no row of its own, and the loop adds the whole
  // counts of the others.
  int total = static_cast<int>(ExtensionCardPackResult::getResultValue(row, 1, skill_reward, skill_level));
  float gold_min = static_cast<float>(row.gold_min);
  float gold_max = static_cast<float>(row.gold_max);
  if (skill_reward) {
    const float rate = SkillExtensionClass::getSkillLevel_ValueRate(kPackSkill, skill_level);
    gold_min *= rate;
    gold_max *= rate;
  }
  if ((gold_min > 0 || gold_max > 0) && txt_goldCount != nullptr) {
    txt_goldCount->set_text(NumberFormat::Format(gold_min, "#") + "~" + NumberFormat::Format(gold_max, "#"));
  }
  // Each row goes first under its root, so they read legend, hero, unique, rare.
  for (int32_t rarity : {2, 3, 5, 4}) {
    const float v = ExtensionCardPackResult::getResultValue(row, rarity, skill_reward, skill_level);
    const int n = static_cast<int>(v);
    // A value of 2.35 gives the row "x2" and a chance row of 35 percent, and adds only 2 to the
    // total. A value of 3 gives no chance row, and 0.35 gives no count row.
    const float f = v - static_cast<float>(n);
    if (n > 0) AddRow(tr_expend_root, "x" + std::to_string(n), rarity);
    if (f > 0) AddRow(tr_percentage_root, ChanceText(f, bonus_font_size), rarity);
    total += n;
  }
  if (total > 0 && txt_totalCount != nullptr) txt_totalCount->set_text("x" + std::to_string(total));
}

void UICardPackInfo::AddRow(engine::Transform* parent, const std::string& count, int32_t rarity) {
  if (desc_source == nullptr || parent == nullptr) return;
  UICardPackInfo_Item* row = GameObjectCache::Make(*desc_source, parent, kRowPool);
  if (row == nullptr) return;
  row->transform().SetAsFirstSibling();
  row->Setup(count, StringManager::GetRarity(rarity), IconOf(rarity));
  // Recorded so that ReleaseRows can hand the row back.
  cardpack_info_list_.push_back(row);
}

std::string UICardPackInfo::ChanceText(float fraction, int font_size) {
  // Catches small chances that rounding would show as 0, such as 0.004. At the other end 0.996
  // rounds up to 100.
  if (fraction < 0.01f) return "~1%";
  // The default rounding mode rounds half to even: 12.5 gives 12, 37.5 gives 38.
  const double percent = std::nearbyint(static_cast<double>(fraction) * 100.0);
  return NumberFormat::Format(percent, "N0") + "<size=" + std::to_string(font_size) + ">%</size>";
}

// Returns the cash row at index, making copies until the list is long enough. Rows stay in the
// list between fills; the result is null when the template or its parent is not set.
UIOpenCardPack_Item* UICardPackInfo::CashRow(size_t index) {
  while (list_info_item2_.size() <= index) {
    if (lucky_pack_source == nullptr || tr_lucky_pack_root == nullptr) return nullptr;
    engine::Transform* copy = GameObjectCache::Make(lucky_pack_source->transform(), 0);
    // Passing false keeps the copy's local placement and scale instead of its world ones, so it
    // takes on the scale of its new parent.
    copy->SetParent(tr_lucky_pack_root, false);
    list_info_item2_.push_back(copy->gameObject()->GetComponent<UIOpenCardPack_Item>());
  }
  return list_info_item2_[index];
}

void UICardPackInfo::SetupCashCardPack(const RefCardPackResult2& row) {
  SetShown(tr_type_root[0], false);
  SetShown(tr_type_root[1], true);
  size_t used = 0;
  auto add = [&](int32_t reward_type, int32_t rarity, float min, float max) {
    // Both ends must be above zero, so a range of 0 to 5 gets no row. Written as a negation, the
    // test also drops NaN.
    if (!(min > 0 && max > 0)) return;
    if (UIOpenCardPack_Item* item = CashRow(used)) {
      item->Setup(reward_type, rarity, static_cast<int>(min), static_cast<int>(max));
      // Advances only when a row was filled, so skipped rewards leave no gaps and the rows in use
      // are always the first ones.
      ++used;
    }
  };
  add(GameConst::RewardType::gold, 0, row.gold_min, row.gold_max);
  add(GameConst::RewardType::card, 1, row.normal_count_min, row.normal_count_max);
  add(GameConst::RewardType::card, 2, row.rare_count_min, row.rare_count_max);
  add(GameConst::RewardType::card, 3, row.unique_count_min, row.unique_count_max);
  add(GameConst::RewardType::card, 4, row.legend_count_min, row.legend_count_max);
  add(GameConst::RewardType::card, 5, row.hero_count_min, row.hero_count_max);
  // Hides what a longer earlier fill left over: after six rows, a pack with four hides rows 4 and
  // 5.
  for (size_t i = used; i < list_info_item2_.size(); ++i) {
    if (list_info_item2_[i] != nullptr) list_info_item2_[i]->gameObject()->SetActive(false);
  }
}

void UICardPackInfo::OnClose() {
  bound_max_height = false;
  ReleaseRows();
  gameObject()->SetActive(false);
}

void UICardPackInfo::OnTouchEvent(uint32_t type) {
  // Other touch types are only logged and leave pick_check as it was.
  if (type != UITouchManager::touch_down) {
    engine::LogWarning("{0}", kTouchTypeError);
    return;
  }
  // The first touch-down after a fill finds the flag clear and only sets it, so the touch that
  // opened the tooltip need not close it; the next one closes. The flag then stays set until
  // another fill clears it.
  if (pick_check) OnClose();
  pick_check = true;
}

int32_t UICardPackInfo::TotalcountCalculation(const RefCardPackResult* cardpack_result) {
  if (cardpack_result == nullptr) return 0;
  int32_t total = 0;
  for (float count : {cardpack_result->normal_count, cardpack_result->rare_count, cardpack_result->unique_count,
                      cardpack_result->hero_count, cardpack_result->legend_count}) {
    // Each count is cut before adding, so 1.6 and 1.6 make 2, not 3.
    total += static_cast<int32_t>(count);
  }
  return total;
}

int32_t UICardPackInfo::TotalcountCalculation(int32_t card_pack_id, int32_t league_id) {
  const int32_t key = RefCardPackResult::MakeKey(card_pack_id, league_id);
  // Looks up exactly the league given, without the league rules or the first-row fallback of
  // ResultRow, so a pack with no row there counts as 0.
  if (!RefDataManager::ContainsRefData<RefCardPackResult>(key)) return 0;
  return TotalcountCalculation(RefDataManager::GetRefData<RefCardPackResult>(key));
}
