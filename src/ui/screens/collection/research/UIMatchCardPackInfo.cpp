/*
 * Runs the popup that lists the levels of the match card-pack skill with their packs.
 * RefreshRefData builds the sorted level and pack lists, Show finds the level in force and refills
 * the scroll list, and each cell then gets its index through ScrollCellIndex and reads its row
 * back from the popup instance. A level cell makes its pack items on demand and reuses them, and a
 * pressed pack item reports to the popup, which opens or closes the tooltip through
 * CollectionHooks. The lists hold plain pointers to reference rows, so they are rebuilt by
 * RefreshRefData rather than edited.
 */
#include "ui/screens/collection/research/UIMatchCardPackInfo.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/scene/Messages.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "refdata/IconData.h"
#include "refdata/RefRows.h"
#include "refdata/constants/GameConstShop.h"
#include "refdata/shop/RefCardPack.h"
#include "refdata/shop/RefCardPackResult.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/widgets/buttons/UICommandButton.h"
#include "ui/framework/widgets/input/UITouchManager.h"
#include "ui/screens/collection/CollectionHooks.h"
#include "ui/screens/collection/CollectionLook.h"
#include "ui/screens/collection/research/ExtensionCardPackResult.h"
#include "userdata/UserDataManager.h"
#include "userdata/managers/skills/SkillData.h"
#include "userdata/managers/skills/SkillExtensionClass.h"
#include "userdata/managers/skills/SkillManager_Client.h"

namespace {

constexpr int32_t kSkill = GameConst::Skill::ID::skill_id_match_card_pack;

// The scroll cells are reached by message name, so the name has to stay "ScrollCellIndex". The
// static local makes the registration run once, however often it is called.
void RegisterMessages() {
  static const bool registered = [] {
    engine::MessageRegistry::Instance().Register<UIMatchCardPackInfo_LevelItem, int>(
        "ScrollCellIndex", &UIMatchCardPackInfo_LevelItem::ScrollCellIndex);
    return true;
  }();
  (void)registered;
}

// Null when no hook is set; both callers then leave the touch manager alone.
engine::GameObject* TooltipObject() {
  const auto& object = CollectionHooks::Get().card_pack_tooltip_object;
  return object ? object() : nullptr;
}

}  // namespace

void UIMatchCardPackInfo::InitSingleton() {
  UISingleton<UIMatchCardPackInfo>::InitSingleton();
  RegisterMessages();
  if (item_source != nullptr) item_source->gameObject()->SetActive(false);
  // The row is a member because the level list stores its address; a local row would leave a
  // dangling pointer there.
  level_zero_.id = kSkill;
  gameObject()->SetActive(false);
}

void UIMatchCardPackInfo::InitUserData() {
  // Drops the skill of the earlier user data, so the next Show fetches it again.
  current_skill_.reset();
  current_level_ = 0;
  RefreshRefData();
}

void UIMatchCardPackInfo::RefreshRefData() {
  list_card_pack_skill_ = SkillExtensionClass::GetListSkillLevel(kSkill);
  list_card_pack_skill_.push_back(&level_zero_);
  // Highest level first puts level 0 at the end, which Show relies on when it counts the scroll
  // offset from the end.
  std::stable_sort(list_card_pack_skill_.begin(), list_card_pack_skill_.end(),
                   [](const RefSkillLevel* a, const RefSkillLevel* b) { return a->level > b->level; });
  list_card_pack_.clear();
  RefRows::ForEach<RefCardPack>([this](const RefCardPack& pack) {
    if (pack.use_skill_reward()) list_card_pack_.push_back(&pack);
  });
  // Ascending ids give a pack the same column in every level row.
  std::stable_sort(list_card_pack_.begin(), list_card_pack_.end(),
                   [](const RefCardPack* a, const RefCardPack* b) { return a->id < b->id; });
}

void UIMatchCardPackInfo::Show() {
  if (background != nullptr) background->SnapScreen();
  // The skill is cached until ResetSkillData or InitUserData drops it. If none can be fetched, the
  // popup stays as it is and no tooltip is registered.
  if (current_skill_ == nullptr) current_skill_ = SkillManager_Client::instance().GetSkillData(kSkill);
  if (current_skill_ == nullptr) return;
  // Paired with the RemoveObject in OnBtnClose, so that the tooltip gets touch-downs while the
  // popup is open.
  if (engine::GameObject* tooltip = TooltipObject()) UITouchManager::instance().AddObject(UITouchManager::touch_down, tooltip);
  gameObject()->SetActive(true);
  UIBase::Show();
  const SkillStanding standing = SkillManager_Client::instance().standing();
  // Under penalty the level in force is framed instead of the learned one, and 0 when no level is
  // in force. This has to be settled before the refill, because the cells read current_level() for
  // their frame.
  if (current_skill_->isPenalty(standing)) {
    const RefSkillLevel* in_force = current_skill_->apply_skill_level(standing);
    current_level_ = in_force != nullptr ? in_force->level : 0;
  } else {
    current_level_ = current_skill_->current_level();
  }
  if (lvsr_root == nullptr) return;
  const int count = static_cast<int>(list_card_pack_skill_.size());
  lvsr_root->totalCount = count;
  // With levels running from 0 without gaps, a level equals its row's distance from the end. Near
  // the top the offset is pulled back by two: with 11 rows, level 8 keeps 8, while 9 becomes 7 and
  // 10 becomes 8.
  lvsr_root->RefillCellsFromEnd(current_level_ > count - 3 ? current_level_ - 2 : current_level_);
}

void UIMatchCardPackInfo::OnBtnClose() {
  if (engine::GameObject* tooltip = TooltipObject()) UITouchManager::instance().RemoveObject(UITouchManager::touch_down, tooltip);
  Hide();
}

void UIMatchCardPackInfo::OnPointDownCardPack(UIMatchCardPackInfo_PackItem* item) {
  if (item == nullptr) return;
  const CollectionHooks& hooks = CollectionHooks::Get();
  // A second press on the same item closes the tooltip and forgets the item, so a third press
  // opens it again. Pressing another item goes straight on to show that one.
  if (item == _current_item) {
    _current_item = nullptr;
    CollectionHooks::Run(hooks.card_pack_tooltip_hide);
    return;
  }
  _current_item = item;
  if (!hooks.card_pack_tooltip_show || item->ref_cardpack() == nullptr) return;
  engine::Transform* target = item->icon_cardpack != nullptr ? &item->icon_cardpack->transform() : &item->transform();
  // League 0 matches the league that the item's own Setup uses for its result key.
  hooks.card_pack_tooltip_show(item->ref_cardpack()->id, 0, target, false, item->level());
}

void UIMatchCardPackInfo_LevelItem::Awake() {
  engine::GameObject& self = *gameObject();
  tr_content_root = PartLink::OwnObject(tr_content_root, self);
  tr_select_frame = PartLink::OwnObject(tr_select_frame, self);
  txt_level_info = PartLink::Own(txt_level_info, self);
  txt_need_point = PartLink::Own(txt_need_point, self);
  _list_cardpack_item.clear();
}

// The index counts in the popup's sorted level list, not in levels: 0 is the highest level. An
// index outside the list hides the cell.
void UIMatchCardPackInfo_LevelItem::ScrollCellIndex(int idx) {
  const UIMatchCardPackInfo* popup = UIMatchCardPackInfo::instance();
  if (popup == nullptr || idx < 0 || idx >= static_cast<int>(popup->list_card_pack_skill().size())) {
    gameObject()->SetActive(false);
    return;
  }
  Setup(popup->list_card_pack_skill()[static_cast<size_t>(idx)]);
}

void UIMatchCardPackInfo_LevelItem::DisableItem() {
  // Items are hidden, not released, so a cell that scrolls to another level can fill them again.
  for (UIMatchCardPackInfo_PackItem* item : _list_cardpack_item) item->gameObject()->SetActive(false);
}

void UIMatchCardPackInfo_LevelItem::Setup(const RefSkillLevel* row) {
  const UIMatchCardPackInfo* popup = UIMatchCardPackInfo::instance();
  if (row == nullptr || popup == nullptr) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  // Hides all items first; the loop below shows again just those that get a pack, so leftovers of
  // a longer pack list stay hidden.
  DisableItem();
  const auto& packs = popup->list_card_pack();
  for (size_t i = 0; i < packs.size(); ++i) {
    if (i >= _list_cardpack_item.size()) {
      if (popup->item_source == nullptr || tr_content_root == nullptr) break;
      UIMatchCardPackInfo_PackItem* item = GameObjectCache::Make(*popup->item_source, &tr_content_root->transform(), 1);
      if (auto* rect = item->gameObject()->GetComponent<engine::RectTransform>()) {
        const auto* root = tr_content_root->GetComponent<engine::RectTransform>();
        // Half a spacing in from the left edge is the centre of the first pack. A root 700 wide
        // with spacing 140 gives -350 + 70 = -280, and the next packs stand at -140 and 0.
        const float left = root != nullptr ? -root->size().x / 2 + pack_spacing / 2 : 0.0f;
        rect->SetAnchoredPosition({left + pack_spacing * static_cast<float>(i), 0.0f});
      }
      _list_cardpack_item.push_back(item);
    }
    _list_cardpack_item[i]->Setup(packs[i], row->level);
  }
  if (txt_level_info != nullptr) txt_level_info->set_text(std::to_string(row->level));
  if (txt_need_point != nullptr) txt_need_point->set_text(std::to_string(row->league_point));
  CollectionLook::Show(tr_select_frame, row->level == popup->current_level());
}

void UIMatchCardPackInfo_PackItem::Awake() {
  engine::GameObject& self = *gameObject();
  icon_cardpack = PartLink::Own(icon_cardpack, self);
  txt_total_count = PartLink::Own(txt_total_count, self);
  if (auto* button = self.GetComponent<UICommandButton>()) {
    button->OnDown.SetListener([this] {
      // The popup is looked up at the press, so the item needs no stored pointer to it.
      if (UIMatchCardPackInfo* popup = UIMatchCardPackInfo::instance()) popup->OnPointDownCardPack(this);
    });
  }
}

void UIMatchCardPackInfo_PackItem::Setup(const RefCardPack* pack, int32_t level) {
  if (pack == nullptr) return;
  ref_cardpack_ = pack;
  level_ = level;
  if (icon_cardpack != nullptr) icon_cardpack->set_sprite(CollectionLook::SpriteName(IconData::GetSprite(pack->icon)));
  const int32_t key = RefCardPackResult::MakeKey(pack->id, 0);
  // The user's AB id is asked for just for packs with a skill reward; otherwise -1 goes into the
  // lookup.
  const int32_t ab_id =
      pack->use_skill_reward() && UserDataManager::is_instance_created() ? UserDataManager::instance().Get_AB_ID(2) : -1;
  const RefCardPackResult* row = RefCardPackResult::GetCardPackResult(ab_id, key);
  // With no result row for that AB id, the plain row under the same key is used.
  if (row == nullptr) row = RefRows::Probe<RefCardPackResult>(key);
  if (row != nullptr && txt_total_count != nullptr) {
    txt_total_count->set_text("x" + std::to_string(ExtensionCardPackResult::getTotalFixedValue(*row, level)));
  }
  gameObject()->SetActive(true);
}
