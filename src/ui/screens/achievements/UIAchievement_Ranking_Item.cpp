/*
 * Fills one line of the trophy rankings and opens its ranking page on the achievements screen.
 * Setup keeps the trophy and rank records, finds the table row that gives the line's type and ref
 * id, and lets RefreshIcon choose the picture from that id. The press handler passes the same
 * records on to the screen, so Setup has to run before a press has any effect.
 */
#include "ui/screens/achievements/UIAchievement_Ranking_Item.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/RefRows.h"
#include "refdata/account/RefTrophy.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/Const.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/achievements/AchievementKit.h"
#include "ui/screens/achievements/UIAchievement.h"
#include "userdata/honor/TrophyData.h"
#include "userdata/managers/cosmetics/SkinInfo.h"
#include "userdata/managers/cosmetics/SkinManager_Client.h"

using namespace AchievementKit;

namespace {

constexpr int32_t kWins = 3;
// These two values of trophy_ref_id stand apart from the rest, which RefreshIcon looks up as actor
// ids.
constexpr int32_t kAllHeroes = 0;
constexpr int32_t kRandomHero = -1;

}  // namespace

std::string UIAchievement_Ranking_Item::RankText(int32_t rank) {
  if (rank == 0) return "-";
  return StringManager::Format(StringManager::FindUIString("TROPHY_RANKING_RANK"), {std::to_string(rank)});
}

void UIAchievement_Ranking_Item::Link() {
  engine::GameObject& self = *gameObject();
  img_icon = PartLink::Own(img_icon, self);
  for (engine::Text** t : {&txt_title, &txt_wins, &txt_rank}) *t = PartLink::Own(*t, self);
  btn_detail = PartLink::Own(btn_detail, self);
  if (btn_detail == nullptr) return;
  engine::Ref<UIAchievement_Ranking_Item> me(this);
  // Setup links again each time the line is reused, so the earlier listener is dropped to keep one
  // call for each press.
  btn_detail->RemoveAllListeners();
  btn_detail->AddListener([me] {
    if (UIAchievement_Ranking_Item* row = me.get()) row->OnBtnDetail();
  });
}

void UIAchievement_Ranking_Item::Setup(std::shared_ptr<UserTrophy> trophy, std::shared_ptr<UserTrophyRank> rank) {
  Link();
  trophy_ = std::move(trophy);
  rank_ = std::move(rank);
  if (trophy_ == nullptr) return;
  // The line's first tier row in table order names the line.
  const int32_t key = trophy_->getKey();
  const RefTrophy* row = RefRows::FindFirst<RefTrophy>([key](const RefTrophy& r) { return r.GetUserdataKey() == key; });
  if (row != nullptr) {
    // Both fields are set before RefreshIcon and the title lookup, which read them.
    trophy_type_ = row->trophy_type;
    trophy_ref_id_ = row->trophy_ref_id;
    RefreshIcon();
    SetText(txt_title, StringManager::GetTrophyName(trophy_type_, trophy_ref_id_));
    SetText(txt_wins, std::to_string(trophy_->count));
  }
  // A missing rank record counts as rank 0, which RankText shows as "-".
  SetText(txt_rank, RankText(rank_ != nullptr ? rank_->rank : 0));
  gameObject()->SetActive(true);
}

// The ref id decides the picture: 0 takes the achievement icon, -1 the random hero card, and
// another id, say 12, the icon of actor 12 or of its current skin.
void UIAchievement_Ranking_Item::RefreshIcon() {
  if (img_icon == nullptr || trophy_ == nullptr) return;
  if (trophy_ref_id_ == kAllHeroes) {
    const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
    img_icon->set_sprite(icons != nullptr ? SpriteName(icons->GetAchievementIcon(kWins)) : std::string());
  } else if (trophy_ref_id_ == kRandomHero) {
    img_icon->set_sprite("icon_card_hero_random");
  } else {
    const RefActor* actor = RefRows::Probe<RefActor>(trophy_ref_id_);
    std::string name = actor != nullptr ? actor->icon : std::string();
    // The skin's icon replaces the actor's only when it has a name; a skin without one leaves the
    // actor's icon in place.
    if (const SkinInfo* skin = SkinManager_Client::instance().GetCurrentSkinInfo(trophy_ref_id_); skin != nullptr && !skin->icon().empty()) {
      name = skin->icon();
    }
    img_icon->set_sprite(name);
  }
}

void UIAchievement_Ranking_Item::OnBtnDetail() {
  UISound(Const::UISound_Default_Touch01);
  UIAchievement* screen = UIAchievement::instance();
  if (screen == nullptr || trophy_ == nullptr) return;
  // The page title is the text already on the line, so both read the same.
  screen->ShowRankingPage(trophy_ref_id_, txt_title != nullptr ? txt_title->text() : std::string(), trophy_, rank_);
}
