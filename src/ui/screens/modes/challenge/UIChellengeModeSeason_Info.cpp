/*
 * Builds the reward list of a challenge season from the reference table and shows it as a screen.
 * Show runs Setup, which on the first opening clones the template line once per reward row, and on
 * later openings rewrites those lines if the display language has changed. Each line turns its row
 * into a rank range or share, an amount and a currency icon. Two vectors pair lines with rows by
 * index, and the rows are borrowed from the table, so that table has to stay loaded while the
 * screen uses them.
 */
#include "ui/screens/modes/challenge/UIChellengeModeSeason_Info.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "foundation/util/NumberFormat.h"
#include "refdata/RefDataManager.h"
#include "refdata/challenge/RefChallengeMode.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/league/RefLeague.h"
#include "ui/framework/anim/TurnOnManager.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"

namespace {

constexpr int32_t kAbsoluteRate = 1;
constexpr int kLineCacheType = 1;

const RefChallengeModeSeasonRewards* RewardRow(int32_t rate_id) {
  return RefDataManager::GetRefData<RefChallengeModeSeasonRewards>(rate_id);
}

void Sound(int32_t id) {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(id, 1);
}

}  // namespace

void UIChellengeModeSeason_Info_Item::Awake() {
  engine::GameObject& self = *gameObject();
  txt_rank = PartLink::Own(txt_rank, self);
  txt_amount = PartLink::Own(txt_amount, self);
  icon_reward = PartLink::Own(icon_reward, self);
  tr_line = PartLink::OwnObject(tr_line, self);
}

// The range starts one rank after the previous row's cutline and ends at this row's own. With
// cutlines 3 and 10 the gap is 7, so the text runs from rank 4 to rank 10; with 3 and 4 the gap is
// 1, below 2, and rank 4 stands alone. Without active_line a wider range is left open at its end.
std::string UIChellengeModeSeason_Info_Item::AbsoluteRank(const RefChallengeModeSeasonRewards& row,
                                                          bool active_line) const {
  const RefChallengeModeSeasonRewards* prev = RewardRow(row.rate_id - 1);
  const int32_t rank = static_cast<int32_t>(row.cutline);
  // A row right after its previous one (or the first) covers one rank.
  if (prev == nullptr || std::fabs(row.cutline - prev->cutline) < 2.0f) {
    return RefLeague::GetChampionsLeaguePointString(font_size, rank);
  }
  const std::string from = RefLeague::GetChampionsLeaguePointString(font_size, static_cast<int32_t>(prev->cutline) + 1);
  if (!active_line) return from + " ~";
  return from + " ~ " + RefLeague::GetChampionsLeaguePointString(font_size, rank);
}

void UIChellengeModeSeason_Info_Item::Setup(const RefChallengeModeSeasonRewards& row, bool active_line) {
  if (txt_rank != nullptr) {
    // Rows of absolute ranks show ranks; any other type puts its cutline into the percent format,
    // so a cutline of 10 reads "~ 10%" with the default format.
    txt_rank->set_text(row.type == kAbsoluteRate
                           ? AbsoluteRank(row, active_line)
                           : StringManager::Format(str_relative_ranking_format, {NumberFormat::General(row.cutline)}));
  }
  if (txt_amount != nullptr) txt_amount->set_text(std::to_string(row.reward_amount));
  if (icon_reward != nullptr) {
    const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
    const auto sprite = icons != nullptr ? icons->GetPaymentIcon(row.reward_type, false) : nullptr;
    icon_reward->set_sprite(sprite != nullptr ? sprite->name : std::string());
  }
  if (tr_line != nullptr) tr_line->SetActive(active_line);
  gameObject()->SetActive(true);
}

void UIChellengeModeSeason_Info::InitSingleton() {
  UISingleton<UIChellengeModeSeason_Info>::InitSingleton();
  gameObject()->SetActive(false);
  // The template stays hidden; GameObjectCache copies it, and each copy is switched on at the end
  // of its own Setup.
  if (item_source != nullptr) item_source->gameObject()->SetActive(false);
}

void UIChellengeModeSeason_Info::InitUserData() { _language_type = StringManager::cur_language_type(); }

void UIChellengeModeSeason_Info::Show() {
  if (background != nullptr) background->SnapScreen();
  Setup();
  UIBase::Show();
  Sound(Const::UISound_Deck);
}

void UIChellengeModeSeason_Info::Hide() { UIBase::Hide(); }

void UIChellengeModeSeason_Info::OnBtnClose() {
  Sound(Const::UISound_Default_Touch01);
  Hide();
  TurnOnManager::Show_UI();
}

void UIChellengeModeSeason_Info::Setup() {
  // Lines already exist after the first opening, so the table is not read again; an unchanged
  // language means the texts still hold.
  if (!_list_info_item.empty()) {
    if (_language_type == StringManager::cur_language_type()) return;
    _language_type = StringManager::cur_language_type();
    for (size_t i = 0; i < _list_info_item.size(); ++i) {
      // The last index gets false, the value the first build gives to last_item, so the closing
      // line is written the same way again.
      _list_info_item[i]->Setup(*_list_challenge_reward[i], i + 1 < _list_info_item.size());
    }
    return;
  }
  _language_type = StringManager::cur_language_type();
  const auto* table = RefDataManager::FindRefDataDic<RefChallengeModeSeasonRewards>();
  const RefChallengeModeSeasonRewards* last_item = nullptr;
  if (table != nullptr && !table->empty()) {
    last_item = dynamic_cast<const RefChallengeModeSeasonRewards*>(table->back().second.get());
  }
  if (last_item == nullptr) {
    engine::Log("last_item == null last_item == null last_item == null last_item == null last_item == null");
  }
  if (table == nullptr || item_source == nullptr || content_root == nullptr) return;
  for (const auto& [key, value] : *table) {
    const auto* row = dynamic_cast<const RefChallengeModeSeasonRewards*>(value.get());
    if (row == nullptr) continue;
    auto* line = GameObjectCache::Make(*item_source, content_root, kLineCacheType);
    line->Setup(*row, row != last_item);
    // Both vectors grow together, because a language change later pairs line i with row i.
    _list_info_item.push_back(line);
    _list_challenge_reward.push_back(row);
  }
  // Laid out at once: the first frame of the screen shows its lines.
  if (auto* rect = content_root->gameObject()->GetComponent<engine::RectTransform>()) {
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
  }
}
