#include "ui/screens/collection/result/UIUpgradeComplete.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/util/NumberFormat.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefRows.h"
#include "refdata/account/RefCastleLevel.h"
#include "refdata/actors/RefActor.h"
#include "refdata/actors/RefActorBasePower.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/anim/TurnOnManager.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/screens/collection/deck/UIDeck.h"
#include "ui/screens/collection/deck/UIDeck_SlotRow_Item.h"
#include "ui/screens/collection/detail/CardViewHooks.h"
#include "ui/screens/collection/detail/UICardInfo.h"
#include "ui/screens/collection/result/UIResultSlot.h"
#include "userdata/UserDataManager.h"
#include "userdata/cards/CardItem.h"

namespace {

constexpr int32_t kTypeSpell = 4;
constexpr int32_t kTypeArtifact = 6;
constexpr float kDrainSeconds = 0.5f;
constexpr float kUpgradedShownSeconds = 2.0f;

std::string N0(int64_t v) { return NumberFormat::Format(static_cast<double>(v), "N0"); }

void Shown(engine::Component* part, bool shown) {
  if (part != nullptr) part->gameObject()->SetActive(shown);
}

}  // namespace

void UIUpgradeComplete::InitSingleton() {
  UISingleton<UIUpgradeComplete>::InitSingleton();
  gameObject()->SetActive(false);
  // The card detail hands its level-ups over to this popup.
  CardViewHooks& hooks = CardViewHooks::Get();
  hooks.upgrade_set_after = [](int32_t level, int32_t exp) {
    if (UIUpgradeComplete* popup = instance()) popup->SetAfterCastleLevelExp(level, exp);
  };
  hooks.upgrade_show = [](std::shared_ptr<CardItem> card) {
    if (UIUpgradeComplete* popup = instance()) popup->Show_CardUpgrade(std::move(card));
  };
  hooks.upgrade_shown = [] { return instance() != nullptr && instance()->gameObject()->activeSelf(); };
}

void UIUpgradeComplete::SetAfterCastleLevelExp(int32_t afterLevel, int32_t afterExp) {
  laterCastleLevel = afterLevel;
  laterCastleExp = afterExp;
}

UIUpgradeComplete::UpgradeInfo UIUpgradeComplete::GetUpgradeInfo(const CardItem& card) {
  UpgradeInfo info;
  info.pre_level = card.level;
  const RefActor* row = card.ref_data();
  if (row == nullptr) return info;
  const RefActorBasePower* cur = RefActorBasePower::Get(*row, 1, card.level, false);
  if (cur == nullptr) return info;
  const RefActorBasePower* next = RefActorBasePower::Get(*row, 1, card.level + 1, false);
  const bool rhino = row->id == 211;
  info.pre_hp = cur->hp;
  info.pre_attack = rhino ? cur->hp : cur->attack_power;
  if (next != nullptr) {
    info.add_hp = next->hp - cur->hp;
    info.add_attack = rhino ? next->hp - cur->hp : next->attack_power - cur->attack_power;
  }
  return info;
}

void UIUpgradeComplete::ShowCount(int32_t count, int32_t cost) {
  if (txt_card_exp != nullptr) txt_card_exp->set_text(N0(count) + "/" + N0(cost));
}

void UIUpgradeComplete::Show_CardUpgrade(std::shared_ptr<CardItem> card) {
  if (card == nullptr) return;
  if (background != nullptr) background->SnapScreen();
  if (ui_item_card != nullptr) ui_item_card->SetLockUpdate(true);
  _pre_card_count = card->count;
  _pre_upgrade_cost = card->upgrade_card_cost();
  UserDataManager& data = UserDataManager::instance();
  preCastleExp = data.castle_exp();
  preCastleLevel = data.castle_level();
  _card_item = card;
  _card_upgrade_info = GetUpgradeInfo(*card);
  if (txt_title != nullptr) txt_title->set_text(StringManager::FindUIString("CARD_CARD_LEVELUP"));
  if (ui_item_card != nullptr) {
    ui_item_card->Setup(card, nullptr);
    Shown(ui_item_card->level, false);
    Shown(ui_item_card->txt_count, false);
  }
  if (txt_level != nullptr) txt_level->set_text(card->str_growth_level());
  ShowCount(_pre_card_count, _pre_upgrade_cost);
  if (img_gauge != nullptr) {
    img_gauge->set_fillAmount(_pre_upgrade_cost > 0 ? static_cast<float>(_pre_card_count) / static_cast<float>(_pre_upgrade_cost) : 1.0f);
  }
  if (btn_ok != nullptr) btn_ok->set_interactable(false);
  for (UIResultSlot* row : arr_card_result) {
    if (row == nullptr) continue;
    row->set_stop_animation(false);
    row->gameObject()->SetActive(false);
  }
  gameObject()->SetActive(true);
  UIBase::Show();
  StartCoroutine(PostProcess(engine::Ref<engine::Component>(this)));
}

void UIUpgradeComplete::SetupRows() {
  const CardItem& card = *_card_item;
  const RefActor* row = card.ref_data();
  const UpgradeInfo& info = _card_upgrade_info;
  const IntFloat zero(0);
  const auto Row = [this](int i) { return arr_card_result[static_cast<size_t>(i)]; };
  if (Row(0) != nullptr && row != nullptr && row->type != kTypeSpell && row->type != kTypeArtifact) {
    Row(0)->Setup(StringManager::FindUIString("CARD_INFO_HEALTH_UNIT"), "", info.pre_hp, info.add_hp, zero, zero, 0.8f,
                  "N0", UIResultSlot::DisplayType::Normal);
  }
  if (Row(1) != nullptr && info.pre_attack != zero && info.add_attack != zero) {
    Row(1)->Setup(StringManager::FindUIString("CARD_INFO_DAMAGE_UNIT"), "", info.pre_attack, info.add_attack, zero, zero,
                  0.9f, "N0", UIResultSlot::DisplayType::Normal);
  }
  // The experience the level-up brought, across a castle level too.
  int32_t gained = laterCastleExp - preCastleExp;
  if (preCastleLevel != laterCastleLevel) {
    const RefCastleLevel* level = RefRows::Probe<RefCastleLevel>(laterCastleLevel);
    gained = (level != nullptr ? level->exp : 0) - preCastleExp + laterCastleExp;
  }
  if (Row(2) != nullptr && gained > 0) {
    Row(2)->Setup(StringManager::FindUIString("CASTLE_INFO_EXP"), "", IntFloat(preCastleExp), IntFloat(gained), zero, zero,
                  1.1f, "N0", UIResultSlot::DisplayType::Normal);
  }
}

engine::Routine UIUpgradeComplete::PostProcess(engine::Ref<engine::Component> self) {
  co_await engine::WaitForSeconds(0.2f);
  auto* popup = dynamic_cast<UIUpgradeComplete*>(self.get());
  if (popup == nullptr || popup->_card_item == nullptr) co_return;
  popup->SetupRows();
  // The gauge drains as the copies are spent: the count holds for the first
  // half and falls to what is left in the second.
  float elapsed = 0;
  while (elapsed < kDrainSeconds) {
    co_await engine::NextFrame();
    popup = dynamic_cast<UIUpgradeComplete*>(self.get());
    if (popup == nullptr) co_return;
    elapsed += popup->engine().time().deltaTime();
    const float f = std::clamp(1.0f - elapsed / kDrainSeconds, 0.0f, 1.0f);
    if (popup->img_gauge != nullptr) popup->img_gauge->set_fillAmount(f);
    const float t = std::clamp(2.0f * f, 0.0f, 1.0f);
    const float low = static_cast<float>(popup->_pre_card_count - popup->_pre_upgrade_cost);
    const auto n = static_cast<int32_t>(low + (static_cast<float>(popup->_pre_card_count) - low) * t);
    popup->ShowCount(n, popup->_pre_upgrade_cost);
  }
  if (popup->ui_item_card != nullptr) popup->ui_item_card->SetLockUpdate(false);
  const CardItem& card = *popup->_card_item;
  if (popup->ui_item_card != nullptr) {
    popup->ui_item_card->Setup(popup->_card_item, nullptr);
    Shown(popup->ui_item_card->level, false);
    Shown(popup->ui_item_card->txt_count, false);
  }
  if (popup->txt_level != nullptr) popup->txt_level->set_text(card.str_growth_level());
  const int32_t cost = card.upgrade_card_cost();
  if (cost == 0) {
    if (popup->txt_card_exp != nullptr) popup->txt_card_exp->set_text("max level");
  } else {
    popup->ShowCount(card.count, cost);
  }
  if (popup->img_gauge != nullptr) {
    popup->img_gauge->set_fillAmount(cost > 0 ? std::min(1.0f, static_cast<float>(card.count) / static_cast<float>(cost)) : 1.0f);
  }
  co_await engine::WaitForSeconds(kUpgradedShownSeconds);
  popup = dynamic_cast<UIUpgradeComplete*>(self.get());
  if (popup == nullptr) co_return;
  if (popup->btn_ok != nullptr) popup->btn_ok->set_interactable(true);
  if (UIDeck* deck = UIDeck::instance()) deck->RefreshDeckNoties();
}

bool UIUpgradeComplete::ok_enabled() const { return btn_ok != nullptr && btn_ok->interactable(); }

void UIUpgradeComplete::OnBtnOk() {
  for (UIResultSlot* row : arr_card_result) {
    if (row != nullptr) row->StopAddAnimation();
  }
  Hide();
  std::shared_ptr<CardItem> card = std::move(_card_item);
  UICardInfo* info = UICardInfo::instance();
  if (card == nullptr || info == nullptr) return;
  const int64_t gold = UserDataManager::instance().game_data() != nullptr ? UserDataManager::instance().game_data()->gold : 0;
  if (!card->is_max_level() && card->count >= card->upgrade_card_cost() && gold >= card->upgrade_gold_cost()) {
    info->Show(card, UICardInfo::ShowType::Upgrade);
    return;
  }
  info->SetDisable();
  TurnOnManager::Show_UI();
}
