/*
 * Acts as one reusable row of the select popup. The ScrollCellIndex message binds it to a row,
 * which sets its text, check mark, frame and tap listener. A tap goes to the popup's OnBtnSelect,
 * and once the choice is accepted the popup calls ActiveAnimation here. After a delay
 * OnAnimationProcess hands the result to the hook for the popup's kind and closes the popup.
 */
#include "ui/framework/select/UISelectPopup_Item.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Messages.h"
#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/scene/MainControl.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "foundation/util/Util.h"
#include "refdata/strings/RefCountryName.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/select/UISelectPopup.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"

namespace {

using Kind = UISelectPopup::PopupType;

// The reference is taken by value so that it lives in the coroutine across the wait. If the cell
// is gone by then, nothing is delivered.
engine::Routine AfterSelect(engine::Ref<engine::Component> cell) {
  co_await engine::WaitForSeconds(UISelectPopup_Item::kSelectDelay);
  if (auto* item = dynamic_cast<UISelectPopup_Item*>(cell.get())) item->OnAnimationProcess(0);
}

}  // namespace

void UISelectPopup_Item::RegisterMessages() {
  // The static initialiser runs once, however many cells wake up, so the message is registered a
  // single time.
  static const bool registered = [] {
    engine::MessageRegistry::Instance().Register<UISelectPopup_Item, int>("ScrollCellIndex",
                                                                          &UISelectPopup_Item::ScrollCellIndex);
    return true;
  }();
  (void)registered;
}

void UISelectPopup_Item::Awake() {
  RegisterMessages();
  engine::GameObject& self = *gameObject();
  // A cell copied from the template must change its own text, frame and mark, so each link is
  // replaced by the part PartLink finds for this object. A link may end up null, which is why
  // later uses check it.
  txt_item = PartLink::Own(txt_item, self);
  icon_base = PartLink::Own(icon_base, self);
  select_ani = PartLink::Own(select_ani, self);
  btn_select = PartLink::Own(btn_select, self);
  if (tr_check != nullptr) {
    engine::GameObject* own = PartLink::OwnObject(tr_check->gameObject(), self);
    tr_check = own != nullptr ? &own->transform() : nullptr;
  }
}

// The mark object itself holds the selected state; there is no separate flag to keep in step.
bool UISelectPopup_Item::checked() const { return tr_check != nullptr && tr_check->gameObject()->activeSelf(); }

void UISelectPopup_Item::ScrollCellIndex(int idx) {
  UISelectPopup* popup = UISelectPopup::instance();
  if (popup == nullptr) return;
  const Kind kind = popup->view_type();
  const RefCountryName* row = nullptr;
  if (kind == Kind::Select_CC_Guild_Set || kind == Kind::Select_CC_Find_Guild) {
    row = popup->GetRefCountryName(idx);
  } else if (kind == Kind::Select_CC_Change || kind == Kind::Select_CC_Change_Ranking) {
    row = popup->GetRefCountryName(idx);
    // Areas ("ANY", "EUR" ...) cannot be a player's country.
    if (row == nullptr || row->code.size() > 2) {
      gameObject()->SetActive(false);
      return;
    }
  } else {
    return;
  }
  Setup(row);
  // Setup switches the cell off when it has no row, and such a cell gets neither a mark nor a
  // listener.
  if (!gameObject()->activeSelf()) return;
  SetSelect(idx == popup->GetCurrentIndex());
  if (btn_select != nullptr) {
    // The cell is bound again whenever it is reused. Without this, listeners would pile up and one
    // tap would be reported several times.
    btn_select->RemoveAllListeners();
    engine::Ref<engine::Component> self(this);
    btn_select->AddListener([self] {
      auto* item = dynamic_cast<UISelectPopup_Item*>(self.get());
      UISelectPopup* p = UISelectPopup::instance();
      if (item != nullptr && p != nullptr) p->OnBtnSelect(*item);
    });
  }
}

void UISelectPopup_Item::Setup(const RefCountryName* row) {
  if (row == nullptr) {
    gameObject()->SetActive(false);
    return;
  }
  // A reused cell may have been hidden by an earlier index without a row, so it has to be switched
  // on again.
  gameObject()->SetActive(true);
  _ref_cc = row;
  if (txt_item != nullptr) txt_item->set_text(RefCountryName::GetName(row->code));
}

void UISelectPopup_Item::SetSelect(bool select) {
  if (tr_check != nullptr) tr_check->gameObject()->SetActive(select);
  if (select) {
    // The popup also unmarks the cell that was selected before, so at most one tracked cell keeps
    // the mark.
    if (UISelectPopup* popup = UISelectPopup::instance()) popup->SetupCurrentSelect(*this);
  }
  ChangebtnBase();
}

void UISelectPopup_Item::ChangebtnBase() {
  Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  if (icon_base == nullptr || icons == nullptr) return;
  // Call this only after the mark has been switched, since the frame follows it: 11 when checked,
  // 9 otherwise.
  auto frame = icons->GetBtnFrame(checked() ? 11 : 9);
  icon_base->set_sprite(frame != nullptr ? frame->name : std::string());
}

// The delivery runs on a timer and not on the animation's end, so a cell without an animator still
// completes the choice.
void UISelectPopup_Item::ActiveAnimation() {
  if (select_ani != nullptr) select_ani->SetTrigger(engine::NameHash("check"));
  // Hosted by the root: the popup may be hidden before the wait ends.
  engine::MainControl::instance().StartCoroutine(AfterSelect(engine::Ref<engine::Component>(this)));
}

// Only index 0 finishes a choice. The guild hooks receive the row, while the other two only
// refresh, because the player's country has been changed by then. An unset hook is skipped and the
// popup closes all the same.
void UISelectPopup_Item::OnAnimationProcess(int index) {
  if (index != 0) return;
  UISelectPopup* popup = UISelectPopup::instance();
  if (popup == nullptr) return;
  const UISelectPopup::Hooks& h = UISelectPopup::hooks();
  switch (popup->view_type()) {
    case Kind::Select_CC_Guild_Set:
      if (h.guild_settings_set_cc) h.guild_settings_set_cc(_ref_cc);
      break;
    case Kind::Select_CC_Find_Guild:
      if (h.guild_search_set_cc) h.guild_search_set_cc(_ref_cc);
      break;
    case Kind::Select_CC_Change:
      if (h.options_refresh_cc) h.options_refresh_cc();
      break;
    case Kind::Select_CC_Change_Ranking:
      if (h.ranking_refresh_local) h.ranking_refresh_local();
      break;
    case Kind::Default: break;
  }
  popup->OnBtnClose();
}
