/*
 * Offers the country rows in sort order and carries a tapped one through to its result.
 * SetupRefValue indexes the rows, Show sets the kind and fills the list, and the cells fetch their
 * rows by index and report taps to OnBtnSelect. The guild kinds accept a tap at once, while the
 * player's own country needs a confirmation and a successful server reply first. `_chage_select`
 * blocks further taps meanwhile: refused or abandoned choices release it, and after an accepted
 * one the next Show does.
 */
#include "ui/framework/ReplyText.h"
#include "ui/framework/select/UISelectPopup.h"

#include <algorithm>
#include <charconv>

#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "engine/ui/text/Text.h"
#include "foundation/util/Util.h"
#include "net/http/MsgPackMessage.h"
#include "net/constants/NetConst.h"
#include "net/client/HttpClient.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/strings/RefCountryName.h"
#include "refdata/RefDataManager.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/anim/PopupAnimation.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/popup/UIPopup.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/select/UISelectPopup_Item.h"
#include "userdata/sync/SyncData.h"
#include "userdata/UserDataManager.h"

namespace {

// The table is keyed by the hash of the code. An unknown code, a missing table or a row of another
// type all give null.
const RefCountryName* RowByCode(std::string_view code) {
  const auto* table = RefDataManager::FindRefDataDic<RefCountryName>();
  if (table == nullptr) return nullptr;
  auto found = table->find(Util::MakeHashCode(code));
  return found != table->end() ? dynamic_cast<const RefCountryName*>(found->second.get()) : nullptr;
}

// The hook takes precedence over the stored user data. With neither, the result is empty and
// OnBtnSelect finds no match with a row's code.
std::string UserCC() {
  if (const auto& cc = UISelectPopup::hooks().user_cc) return cc();
  if (!UserDataManager::is_instance_created()) return {};
  const auto& data = UserDataManager::instance().game_data();
  return data != nullptr ? data->user_cc : std::string();
}

// The waiting time of a refused change, in milliseconds as the server
// writes it; an unreadable or negative one is shown as no wait.
int64_t WaitMilliseconds(const std::string& text) {
  int64_t ms = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ms);
  // The whole text has to be a number: \"1500\" gives 1500, but \"1500ms\" stops before the end
  // and counts as unreadable, as does an empty text.
  if (error != std::errc() || end != text.data() + text.size() || ms < 0) {
    engine::LogWarning("country change wait unreadable : {0}", text);
    return 0;
  }
  return ms;
}

}  // namespace

void UISelectPopup::SetupRefValue() {
  // The rows of an earlier load may be gone.
  _dic_ref_countryname.clear();
  // Both selections are dropped with the index, since the current row is a plain pointer into the
  // table.
  _current_ref_cc = nullptr;
  _current_select = nullptr;
  const auto* table = RefDataManager::FindRefDataDic<RefCountryName>();
  if (table == nullptr) return;
  for (const auto& [key, row] : *table) {
    const auto* country = dynamic_cast<const RefCountryName*>(row.get());
    if (country == nullptr) continue;
    // The sort index is the list index the cells ask for, so it must be unique. Of two rows with
    // the same one the first met stays, and the other is only logged by name.
    if (!_dic_ref_countryname.emplace(country->sort_index, country).second) {
      engine::Log("{0}", country->name);
    }
  }
}

// An unknown code clears the current row, and GetCurrentIndex then falls back to the default area.
void UISelectPopup::SetCurrentCC(const std::string& code) { _current_ref_cc = RowByCode(code); }

void UISelectPopup::Show(PopupType kind) {
  if (kind == PopupType::Default) return;
  // The screen is captured before the popup is shown, so the popup is not part of its own
  // backdrop.
  if (background != nullptr) background->SnapScreen();
  _chage_select = false;
  // Must be set before Setup, because the cells read the kind to decide which rows they may show.
  _view_type = kind;
  UIBase::Show();
  Setup();
}

void UISelectPopup::Setup() {
  if (static_cast<int32_t>(_view_type) > 3) return;
  if (txt_title != nullptr) txt_title->set_text(StringManager::FindUIString("GUILD_CREATE_REGION_TITLE"));
  if (loop_scroll_rect == nullptr) return;
  const int count = static_cast<int>(_dic_ref_countryname.size());
  loop_scroll_rect->totalCount = count;
  const int start = _current_ref_cc != nullptr ? _current_ref_cc->sort_index : 0;
  // Starts at the current row but no later than ten rows before the end, so the list is not left
  // mostly empty. With 200 rows and a current index of 195 it starts at 190; with 8 rows the limit
  // is -2 and is raised to 0.
  loop_scroll_rect->RefillCells(std::max(0, std::min(start, count - 10)));
}

// Null tells the cell to hide itself, both for a barred row 0 and for a gap in the sort indices.
const RefCountryName* UISelectPopup::GetRefCountryName(int index) const {
  if (index == 0 && _view_type != PopupType::Select_CC_Find_Guild) return nullptr;
  auto found = _dic_ref_countryname.find(index);
  return found != _dic_ref_countryname.end() ? found->second : nullptr;
}

// Not a plain getter: with no current row it takes the first area code's row and keeps it as
// current.
int UISelectPopup::GetCurrentIndex() {
  if (_current_ref_cc == nullptr) {
    if (const auto* table = RefDataManager::FindRefDataDic<RefCountryName>()) {
      auto found = table->find(Const::RefCountryName_Area_Code[0]);
      if (found != table->end()) _current_ref_cc = dynamic_cast<const RefCountryName*>(found->second.get());
    }
  }
  return _current_ref_cc != nullptr ? _current_ref_cc->sort_index : 0;
}

void UISelectPopup::SetSrollToCell(int index) {
  if (loop_scroll_rect != nullptr && index <= loop_scroll_rect->totalCount) loop_scroll_rect->SrollToCell(index, 1000.0f);
}

void UISelectPopup::SetupCurrentSelect(UISelectPopup_Item& item) {
  // Tapping the marked cell again skips the unmarking. For another cell the mark goes off before
  // ChangebtnBase, which picks the frame from the mark's state.
  if (_current_select != nullptr && _current_select != &item) {
    if (_current_select->tr_check != nullptr) _current_select->tr_check->gameObject()->SetActive(false);
    _current_select->ChangebtnBase();
  }
  _current_select = &item;
  if (item.tr_check != nullptr) item.tr_check->gameObject()->SetActive(true);
  item.ChangebtnBase();
  // The row is looked up again by code, so the pointer comes from the table as it is now loaded.
  _current_ref_cc = item.ref_cc() != nullptr ? RowByCode(item.ref_cc()->code) : nullptr;
}

void UISelectPopup::OnBtnSelect(UISelectPopup_Item& item) {
  if (_chage_select) return;
  _chage_select = true;
  // No server is involved for the guild kinds. The tap block stays on while the cell's animation
  // and delay run, until the choice is delivered and the popup closes.
  if (_view_type == PopupType::Select_CC_Guild_Set || _view_type == PopupType::Select_CC_Find_Guild) {
    SetupCurrentSelect(item);
    if (_current_select != nullptr) _current_select->ActiveAnimation();
    return;
  }
  // Choosing the country the player already has needs no request, so taps are simply allowed
  // again.
  if (item.ref_cc() != nullptr && UserCC() == item.ref_cc()->code) {
    _chage_select = false;
    return;
  }
  UIPopupRoot* popups = UIPopupRoot::instance();
  if (popups == nullptr) {
    _chage_select = false;
    return;
  }
  // The question can stay open longer than the cell lives, so the answer handler checks this
  // reference before it uses the cell.
  engine::Ref<engine::Component> cell(&item);
  popups->SpawnPopup(
      UIPopupRoot::BuiltInType::YesNo, StringManager::FindUIString("GUILD_REGION_TITLE"),
      StringManager::FindUIString("GUILD_REGION_DESC"),
      [this, cell](UIPopup&) {
        if (auto* i = dynamic_cast<UISelectPopup_Item*>(cell.get())) {
          Call_ChangeUserCC(*i);
        } else {
          _chage_select = false;
        }
      },
      [this](UIPopup&) { _chage_select = false; });
}

// Sends the request and finishes in `done`, which may run much later. The popup and the cell are
// therefore held as references and checked there, the popup before any member is touched.
void UISelectPopup::Call_ChangeUserCC(UISelectPopup_Item& item) {
  if (item.ref_cc() == nullptr) {
    _chage_select = false;
    return;
  }
  engine::Ref<engine::Component> cell(&item);
  engine::Ref<engine::Component> self(this);
  auto done = [this, self, cell](std::shared_ptr<MsgPackMessage> reply) {
    if (self.get() == nullptr) return;
    if (!ReplyText::Succeeded(reply)) {
      OnChangeFailed(reply);
      return;
    }
    // User data is synchronised before the animation starts, so the screens refreshed at its end
    // read the new country.
    if (const auto& sync = hooks().sync_data) {
      sync(reply);
    } else if (UserDataManager::is_instance_created()) {
      if (const MsgPackValue* data = reply->get(NetConst::Message_SyncData)) {
        try {
          UserDataManager::instance().SyncData(data->AsRecord<::SyncData>().get());
        } catch (const std::exception& e) {
          // An unreadable sync record is logged but does not undo the change, which the server has
          // already accepted.
          engine::LogError("CountryCodeChange sync_data unreadable : {0}", e.what());
        }
      }
    }
    if (auto* i = dynamic_cast<UISelectPopup_Item*>(cell.get())) {
      SetupCurrentSelect(*i);
      i->ActiveAnimation();
    }
  };
  const std::string code = item.ref_cc()->code;
  if (const auto& change = hooks().country_code_change) {
    change(code, done);
  } else if (HttpClient* client = HttpClient::instance_if_any()) {
    client->CountryCodeChange(code, done);
  } else {
    _chage_select = false;
  }
}

// A refusal with INVALID_CONDITION carries the remaining wait as the error message. It is cut to
// whole seconds, so 3599999 ms is shown as 3599 s, and the popup closes. After other errors it
// stays open for another try.
void UISelectPopup::OnChangeFailed(const std::shared_ptr<MsgPackMessage>& reply) {
  const int32_t code = ReplyText::ErrorCode(reply);
  const std::string message = ReplyText::ErrorMessage(reply);
  engine::LogError("HttpClient.instance.CountryCodeChange failed");
  engine::LogError("error_code : {0}", code);
  engine::LogError("error_msg : {0}", message);
  if (code == NetConst::ErrorCode::INVALID_CONDITION) {
    const int64_t seconds = WaitMilliseconds(message) / 1000;
    if (UIInform* inform = UIInform::instance()) {
      inform->Single(UIInform::Type_Warn,
                     StringManager::Format(StringManager::FindUIString("GUILD_ALARM_TIME_COUNTRY"),
                                           {StringManager::MakeTimeSpanString(StringManager::Duration::FromSeconds(seconds))}));
    }
    OnBtnClose();
  }
  _chage_select = false;
}

// Used both for closing by hand and by the cell after a delivered choice. It leaves the tap block
// as it is, so an accepted choice cannot be repeated while the popup goes away.
void UISelectPopup::OnBtnClose() {
  if (popup_animation != nullptr) popup_animation->ResetCloseTween();
  Hide();
  if (UIScreenLock* lock = UIScreenLock::instance()) lock->Hide();
}
