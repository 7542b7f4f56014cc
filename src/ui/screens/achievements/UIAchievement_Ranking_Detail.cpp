/*
 * Fills one row of a ranking page from a Ranker and opens that player's profile menu when the row
 * is pressed. Setup links the row's parts first, then keeps the ranker and writes its values, and
 * the press handler later reads the same kept ranker. Grouped and FlagUrl turn raw numbers and
 * country codes into what the row shows.
 */
#include "ui/screens/achievements/UIAchievement_Ranking_Detail.h"

#include <cstdlib>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/RefRows.h"
#include "refdata/constants/Const.h"
#include "refdata/honor/RefHonorPlayerIcon.h"
#include "refdata/strings/RefCountryName.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/widgets/QWebImage.h"
#include "ui/screens/achievements/AchievementHooks.h"
#include "ui/screens/achievements/AchievementKit.h"
#include "userdata/league/RankingRecords.h"

using namespace AchievementKit;

namespace {

// Plain ranges refuse digits and every byte of a multi-byte character, whatever the locale.
bool AsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

// The length is tested first, so cc[0] and cc[1] exist when they are read.
std::optional<std::string> UIAchievement_Ranking_Detail::FlagUrl(std::string_view cc) {
  if (cc.size() != 2 || !AsciiLetter(cc[0]) || !AsciiLetter(cc[1])) return std::nullopt;
  return RefCountryName::makeFlagUrl(cc);
}

std::string UIAchievement_Ranking_Detail::Grouped(int64_t value) {
  const std::string digits = std::to_string(value < 0 ? -value : value);
  std::string out = value < 0 ? "-" : "";
  // A comma goes in wherever a multiple of three digits is left: for 12345 at i = 2 three are
  // left, giving 12,345. The i > 0 test keeps 123456 from starting with a comma.
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

void UIAchievement_Ranking_Detail::Link() {
  engine::GameObject& self = *gameObject();
  for (engine::Text** t : {&txt_rank, &txt_level, &txt_name, &txt_point, &txt_country}) *t = PartLink::Own(*t, self);
  img_icon = PartLink::Own(img_icon, self);
  img_flag = PartLink::Own(img_flag, self);
  btn_profile = PartLink::Own(btn_profile, self);
  if (btn_profile == nullptr) return;
  engine::Ref<UIAchievement_Ranking_Detail> me(this);
  // Link runs on each Setup, so the old listener goes first; otherwise one press would call
  // OnBtnProfile several times.
  btn_profile->RemoveAllListeners();
  btn_profile->AddListener([me] {
    if (UIAchievement_Ranking_Detail* row = me.get()) row->OnBtnProfile();
  });
}

void UIAchievement_Ranking_Detail::Setup(std::shared_ptr<Ranker> ranker) {
  Link();
  ranker_ = std::move(ranker);
  // The null is already stored, so a later press on the row stops after its sound.
  if (ranker_ == nullptr) return;
  const Ranker& r = *ranker_;
  SetText(txt_rank, Grouped(r.rank));
  SetText(txt_level, StringManager::Format("Lv.{0}", {std::to_string(r.castle_level)}));
  SetText(txt_name, r.name);
  SetText(txt_point, Grouped(r.point));
  SetText(txt_country, RefCountryName::GetName(r.cc));
  if (img_icon != nullptr) {
    RefHonorPlayerIcon* icon = RefRows::Probe<RefHonorPlayerIcon>(r.player_icon);
    SetShown(img_icon, icon != nullptr);
    if (icon != nullptr) img_icon->set_sprite(SpriteName(icon->icon_sprite()));
  }
  if (img_flag != nullptr) img_flag->Setup(FlagUrl(r.cc));
  gameObject()->SetActive(true);
}

void UIAchievement_Ranking_Detail::OnBtnProfile() {
  UISound(Const::UISound_Default_Touch01);
  if (ranker_ == nullptr) return;
  // A ranker with user id 0 has no profile to open, so a warning is shown instead of the menu.
  if (ranker_->user_id == 0) {
    if (UIInform* inform = UIInform::instance()) inform->Single(UIInform::Type_Warn, StringManager::FindUIString("PROFILE_BLOCKED_INFO"));
    return;
  }
  const auto& open = AchievementHooks::Get().profile_menu;
  if (!open) return;
  auto* target = btn_profile != nullptr ? btn_profile->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
  open(target, ranker_->user_id, ranker_->castle_level, ranker_->name, ranker_->point);
}
