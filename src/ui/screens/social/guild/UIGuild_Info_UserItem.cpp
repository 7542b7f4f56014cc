/*
 * Fills the cells of the guild info list as they scroll into view. The list sends a cell its index
 * through the ScrollCellIndex message. The first two indexes borrow a fixed section from the info
 * screen, and later ones show a member row, which the cell makes from the screen's template once
 * and then reuses. The row's Setup writes the member's data and sizes its base, and a press on it
 * opens the profile. Cells and rows find the screen through its singleton, so both allow for it
 * being absent.
 */
#include "ui/screens/social/guild/UIGuild_Info_UserItem.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/scene/Messages.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/IconData.h"
#include "refdata/RefDataManager.h"
#include "refdata/constants/Const.h"
#include "refdata/honor/RefHonorPlayerIcon.h"
#include "refdata/league/RefLeague.h"
#include "refdata/strings/StringManager.h"
#include "social/guild/GuildTableRecords.h"
#include "ui/framework/anim/TurnOnManager.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/social/SocialHooks.h"
#include "ui/screens/social/guild/GuildScreenKit.h"
#include "ui/screens/social/guild/UIGuild_Info.h"

namespace {

// The league's emblem images seen through the reference data's icon view.
class ImageIcon : public IconImage {
 public:
  // Holds the image without owning it. A null image is allowed, so a row with fewer than four
  // league images still works.
  explicit ImageIcon(engine::Image* image) : image_(image) {}
  void SetSprite(std::shared_ptr<const IconSprite> sprite) override {
    if (image_ != nullptr) image_->set_sprite(sprite != nullptr ? sprite->name : std::string());
  }
  void SetActive(bool active) override {
    if (image_ != nullptr) image_->gameObject()->SetActive(active);
  }

 private:
  engine::Image* image_;
};

void SetText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->set_text(value);
}

}  // namespace

// A row is a copy of a template, so its part pointers are first turned into the row's own parts;
// otherwise filling one row could write into another object.
void UIGuild_Info_UserItem::Awake() {
  engine::GameObject& self = *gameObject();
  // The loop goes over the addresses of the fields, so that the fields themselves are rewritten
  // and not copies of them.
  for (engine::Text** t : {&txt_rank, &txt_player_name, &txt_support_count, &txt_league_point, &txt_authority}) {
    *t = PartLink::Own(*t, self);
  }
  for (engine::Image*& image : arr_league_icon) image = PartLink::Own(image, self);
  icon_honor = PartLink::Own(icon_honor, self);
  icon_winpoint = PartLink::Own(icon_winpoint, self);
  rt_out_base = PartLink::Own(rt_out_base, self);
  // A copy's button calls the copy, not the template it was made from.
  if (auto* button = gameObject()->GetComponent<engine::Button>()) {
    // Listeners are cleared before the new one is added, so one press makes one call.
    button->RemoveAllListeners();
    button->AddListener([this] { OnBtnProfile(); });
  }
}

// A null member or user id 0 hides the row and changes nothing else. The rank counts from 1, and
// rank 1 marks the first row, which RefreshOutBaseSize may make taller; the mark is therefore set
// before that call.
void UIGuild_Info_UserItem::Setup(const std::shared_ptr<GuildMember>& member,
                                  const std::shared_ptr<GuildMemberStatistics>& member_statistics, int rank) {
  if (member == nullptr || member->user_id == 0) {
    gameObject()->SetActive(false);
    return;
  }
  _member = member;
  gameObject()->SetActive(true);
  SetText(txt_player_name, member->name);
  _first_item = rank == 1;
  SetText(txt_support_count, GuildScreenKit::Format("GUILD_INFO_HELP", {std::to_string(
                                                         member_statistics != nullptr ? member_statistics->cardsupport_point : 0)}));
  SetText(txt_authority, StringManager::GetGuildUserGrade(member->grade));
  SetupLeague();
  SetText(txt_rank, std::to_string(rank));
  // The table is tested before the lookup. A missing table, icon or sprite ends in the default
  // profile picture.
  const auto* icon = RefDataManager::FindRefDataDic<RefHonorPlayerIcon>() != nullptr
                         ? RefDataManager::GetRefData<RefHonorPlayerIcon>(member->player_icon)
                         : nullptr;
  if (icon_honor != nullptr) {
    auto sprite = icon != nullptr ? const_cast<RefHonorPlayerIcon*>(icon)->icon_sprite() : nullptr;
    icon_honor->set_sprite(sprite != nullptr ? sprite->name : std::string("icon_profile_01"));
  }
  RefreshOutBaseSize();
}

// Reads _member without a test, so Setup must store it first.
void UIGuild_Info_UserItem::SetupLeague() {
  const RefLeague* league = RefLeague::GetLeagueID(_member->league_ref_id);
  if (league == nullptr) return;
  // These wrappers live on the stack and end with this method; they just let SetLeagueIcons reach
  // the row's four images.
  ImageIcon a(arr_league_icon[0]), b(arr_league_icon[1]), c(arr_league_icon[2]), d(arr_league_icon[3]);
  league->SetLeagueIcons({&a, &b, &c, &d});
  Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  // A league viewed as a rank shows its name in place of the points, with its own font colour and
  // point icon.
  if (league->view_as_rank) {
    SetText(txt_league_point, league->name());
    if (txt_league_point != nullptr) txt_league_point->set_color(Const::LeaugePointFontColors[1]);
    if (icons != nullptr && icon_winpoint != nullptr) {
      auto sprite = icons->GetPointIcon_Champions();
      icon_winpoint->set_sprite(sprite != nullptr ? sprite->name : std::string());
    }
    return;
  }
  SetText(txt_league_point, std::to_string(_member->point));
  if (txt_league_point != nullptr) txt_league_point->set_color(Const::LeaugePointFontColors[0]);
  if (icons != nullptr && icon_winpoint != nullptr) {
    auto sprite = icons->GetPointIcon();
    icon_winpoint->set_sprite(sprite != nullptr ? sprite->name : std::string());
  }
}

// The first row is taller when the list is short. The total includes the two fixed sections, so
// the limit of 4 means at most two members: with 2 the first row is 206 high, with 3 the total is
// 5 and it gets 76. The width is kept.
void UIGuild_Info_UserItem::RefreshOutBaseSize() {
  if (rt_out_base == nullptr) return;
  UIGuild_Info* info = UIGuild_Info::instance();
  const int total = info != nullptr ? info->total_count() : 0;
  const float height = total <= 4 && _first_item ? kFirstHeight : kRowHeight;
  rt_out_base->SetSize({rt_out_base->size().x, height});
}

void UIGuild_Info_UserItem::OnBtnProfile() {
  if (_member == nullptr) return;
  if (UIGuild_Info* info = UIGuild_Info::instance()) info->PushTurnOn();
  if (const auto& open = SocialHooks::Get().open_profile) {
    // The last argument tells the profile screen whether the player is looking at their own entry.
    open(_member->user_id, _member->name, _member->point, _member->user_id == GuildScreenKit::MyUserId());
  }
}

void UIGuild_Info_Item_Owner::RegisterMessages() {
  // The static local runs the lambda on the first call alone, so the handler is registered once
  // however many cells wake up.
  static const bool registered = [] {
    auto& registry = engine::MessageRegistry::Instance();
    registry.Register<UIGuild_Info_Item_Owner, int>("ScrollCellIndex", &UIGuild_Info_Item_Owner::ScrollCellIndex);
    return true;
  }();
  (void)registered;
}

void UIGuild_Info_Item_Owner::Awake() {
  RegisterMessages();
  layout_element = PartLink::Own(layout_element, *gameObject());
  // Rows and sections are the cell's own, never its template's.
  item = PartLink::Own(item, *gameObject());
  tr_item = PartLink::OwnObject(tr_item, *gameObject());
}

// Cells are reused for different indexes, so a call has to undo what the last one left: a section
// index hides the row, and a member index hides the section. It also sets the preferred height
// that fits the new content.
void UIGuild_Info_Item_Owner::ScrollCellIndex(int idx) {
  UIGuild_Info* info = UIGuild_Info::instance();
  if (info == nullptr) return;
  if (idx < UIGuild_Info::kFixedSections) {
    if (item != nullptr) item->gameObject()->SetActive(false);
    engine::GameObject* section = info->tr_root[static_cast<size_t>(idx)];
    if (section == nullptr) return;
    section->SetActive(true);
    // Each section exists once and moves to the cell that needs it, instead of being copied. The
    // false argument keeps its local placement, so it lies in the new cell as it did in its old
    // parent.
    section->transform().SetParent(&transform(), false);
    tr_item = section;
    if (layout_element != nullptr) layout_element->set_preferredHeight(info->item_height[static_cast<size_t>(idx)]);
    return;
  }
  const auto& members = info->list_view_member();
  const size_t index = static_cast<size_t>(idx - UIGuild_Info::kFixedSections);
  // An index past the members, possible when the list has shrunk, hides the cell.
  if (index >= members.size()) {
    gameObject()->SetActive(false);
    return;
  }
  // The parent test matters because another cell may have taken the section since; it must then
  // stay visible there.
  if (tr_item != nullptr && tr_item->parent() == gameObject()) tr_item->SetActive(false);
  // Made on first need and kept in the cell, so later member indexes only refill it.
  if (item == nullptr && info->item_source != nullptr) {
    item = GameObjectCache::Make(*info->item_source, &transform(), 1);
    // In the cell's middle at its own size, wherever the template waited.
    if (item != nullptr) {
      item->transform().SetParent(&transform(), false);
      item->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
      if (auto* rect = item->gameObject()->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0.0f, 0.0f});
    }
  }
  if (item == nullptr) return;
  item->gameObject()->SetActive(true);
  const auto& member = members[index];
  // The rank is idx - 2 + 1: cell 4 shows members[2] with rank 3. This relies on kFixedSections
  // being 2 and must change along with it.
  item->Setup(member, info->GetMemberStatistics(member->user_id), idx - 1);
  if (layout_element != nullptr) layout_element->set_preferredHeight(info->item_height[2]);
}

// The section is hidden and forgotten but not destroyed, since the screen still lists it in
// tr_root for a later cell.
void UIGuild_Info_Item_Owner::OnDeleteByGameObjectCache() {
  if (tr_item == nullptr) return;
  tr_item->SetActive(false);
  tr_item = nullptr;
}
