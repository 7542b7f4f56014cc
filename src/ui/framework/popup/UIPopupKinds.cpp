// The rows of the built-in popup kinds: close-button visibility, the
// buttons in row order (look, label, face, action) and the back-key action.

#include <array>

#include "refdata/constants/AnimationIds.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/popup/UIPopup.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/sound/SoundControl.h"

namespace {

// Picks the Add method in ApplyKind, and through it the button template.
enum class Look { Normal, Single, Ruby, Payment };
// Tells which string lookup `code` goes to; None gives an empty label, used for the buttons that
// show a count or a payment.
enum class Label { Ui, System, None };
// `HideCloseTeam`: only hides, then closes the team-match selection.
enum class Act { Confirm, Other, Hide, HideCloseTeam };

// One button of a kind. `face` is an index into UIPopupRoot's button_sprites, and `code` isn't
// read when `source` is None.
struct ButtonRow {
  Look look;
  Label source;
  const char* code;
  int face;
  Act act;
};

// One popup kind. Only the first `count` entries of `buttons` are used, so `count` can be 2 at
// most. The table must keep its rows in the order of BuiltInType, because the enum value is the
// index. A row left out at the end would still compile, as a zero-filled kind without buttons.
struct KindRow {
  bool close_button;
  int count;
  std::array<ButtonRow, 2> buttons;
  Act back;
};

// Fills the second place of a one-button kind; the loop in ApplyKind stops at `count` before
// reaching it.
constexpr ButtonRow kNone{Look::Normal, Label::None, "", 0, Act::Hide};

// By kind value, 0 … 18.
constexpr std::array<KindRow, UIPopupRoot::kKindCount> kKinds = {{
    /* Ok */ {false, 1, {{{Look::Normal, Label::Ui, "POPUP_COMMON_BUTTON_OK", 0, Act::Confirm}, kNone}}, Act::Confirm},
    /* YesNo */
    {false, 2, {{{Look::Normal, Label::Ui, "POPUP_COMMON_BUTTON_NO", 1, Act::Other},
                 {Look::Normal, Label::Ui, "POPUP_COMMON_BUTTON_YES", 0, Act::Confirm}}}, Act::Other},
    /* Surrender */
    {true, 1, {{{Look::Single, Label::Ui, "BATTLE_OPTION_SURRENDER", 1, Act::Confirm}, kNone}}, Act::Hide},
    /* ConfirmRuby */ {true, 1, {{{Look::Ruby, Label::None, "", 0, Act::Confirm}, kNone}}, Act::Hide},
    /* Battle_Disconnected */
    {false, 1, {{{Look::Single, Label::Ui, "BATTLE_NET_ERROR_DISCONNECTED_BUTTON", 1, Act::Confirm}, kNone}},
     Act::Confirm},
    /* ConnectError */
    {false, 1, {{{Look::Normal, Label::System, "POPUP_COMMON_BUTTON_OK", 0, Act::Confirm}, kNone}}, Act::Confirm},
    /* ServerMaintenance */
    {false, 2, {{{Look::Normal, Label::System, "POPUP_COMMON_BUTTON_OK", 0, Act::Confirm},
                 {Look::Normal, Label::System, "POPUP_MAINTENANCE_BUTTON_URL", 2, Act::Other}}}, Act::Confirm},
    /* NeedUpdate */
    {false, 1, {{{Look::Normal, Label::System, "STARTUP_FAIL_NEED_UPDATE_BTN", 2, Act::Confirm}, kNone}},
     Act::Confirm},
    /* Review_1 */
    {false, 2, {{{Look::Normal, Label::Ui, "REQUEST_REVIEW_STEP1_ANSWER_NO", 1, Act::Other},
                 {Look::Normal, Label::Ui, "REQUEST_REVIEW_STEP1_ANSWER_YES", 0, Act::Confirm}}}, Act::Other},
    /* Review_2 */
    {false, 2, {{{Look::Normal, Label::Ui, "REQUEST_REVIEW_STEP3_ANSWER_NO", 1, Act::Other},
                 {Look::Normal, Label::Ui, "REQUEST_REVIEW_STEP3_ANSWER_YES", 0, Act::Confirm}}}, Act::Other},
    /* AndroidPermission_Need */
    {false, 1, {{{Look::Normal, Label::Ui, "POPUP_COMMON_BUTTON_OK", 0, Act::Confirm}, kNone}}, Act::Confirm},
    /* AndroidPermission_Denied */
    {false, 2, {{{Look::Normal, Label::Ui, "STARTUP_ANDROID_PERMISSION_BTN_QUIT", 0, Act::Other},
                 {Look::Normal, Label::Ui, "STARTUP_ANDROID_PERMISSION_BTN_RETRY", 2, Act::Confirm}}}, Act::Other},
    /* AndroidPermission_DeniedPermanently */
    {false, 2, {{{Look::Normal, Label::Ui, "STARTUP_ANDROID_PERMISSION_BTN_QUIT", 0, Act::Other},
                 {Look::Normal, Label::Ui, "STARTUP_ANDROID_PERMISSION_BTN_GOTO_SETTING", 2, Act::Confirm}}},
     Act::Other},
    /* ConnectAccountFail */
    {false, 2, {{{Look::Normal, Label::Ui, "UI_OPTION_ACCOUNT_CONNECT_FAIL_BTN_DETAIL", 0, Act::Confirm},
                 {Look::Normal, Label::Ui, "UI_OPTION_ACCOUNT_CONNECT_FAIL_BTN_CLOSE", 1, Act::Other}}}, Act::Other},
    /* ConfirmOpenURL */
    {true, 1, {{{Look::Normal, Label::Ui, "QUEST_SUB_TARGET", 0, Act::Confirm}, kNone}}, Act::Other},
    /* ConfirmPayment */
    {false, 2, {{{Look::Normal, Label::Ui, "POPUP_COMMON_BUTTON_NO", 1, Act::Other},
                 {Look::Payment, Label::None, "", 0, Act::Confirm}}}, Act::Other},
    /* MakeGuild */
    {false, 2, {{{Look::Normal, Label::Ui, "POPUP_COMMON_BUTTON_NO", 1, Act::Other},
                 {Look::Normal, Label::Ui, "GUILD_CREATE_BUTTON", 0, Act::Confirm}}}, Act::Other},
    /* InvitationTo_joinGuild */
    {false, 2, {{{Look::Normal, Label::Ui, "UI_OPTION_ACCOUNT_CONNECT_FAIL_BTN_CLOSE", 1, Act::HideCloseTeam},
                 {Look::Normal, Label::Ui, "GUILD_TAB_SEARCH", 0, Act::Confirm}}}, Act::HideCloseTeam},
    /* ConfirmDownload */
    {false, 2, {{{Look::Normal, Label::Ui, "POPUP_COMMON_BUTTON_NO", 1, Act::Other},
                 {Look::Normal, Label::Ui, "POPUP_DOWNLOAD_BTN_YES", 0, Act::Confirm}}}, Act::Other},
}};

std::string LabelOf(const ButtonRow& row) {
  switch (row.source) {
    case Label::Ui: return StringManager::FindUIString(row.code);
    case Label::System: return StringManager::FindSystemUIString(row.code);
    case Label::None: return {};
  }
  // Reached only by a value outside the enum.
  return {};
}

}  // namespace

// Turns a table row into a live popup. It only adds buttons, so a reused copy has to be emptied
// with RemoveAllButtons first. For YesNo it hides the close button, adds NO on face 1 with `other`
// and YES on face 0 with `confirm`, and makes the back key act as NO.
void UIPopupRoot::ApplyKind(UIPopup& popup, BuiltInType type, const Callback& confirm, const Callback& other,
                            int32_t ruby_count, const std::string& payment_icon) {
  const auto index = static_cast<size_t>(type);
  // A value outside the table leaves the popup as it was; a negative one becomes a huge index and
  // stops here too.
  if (index >= kKinds.size()) return;
  const KindRow& kind = kKinds[index];
  // Touch sound and hide first, so the caller's action may open the next popup.
  auto action = [&popup, confirm, other](Act act) {
    // `confirm` and `other` are copied, since the references may end with ApplyKind while the
    // action waits for a tap. The popup is held by reference and must still exist then.
    return [&popup, confirm, other, act] {
      if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(Const::UISound_Default_Touch01, 1);
      popup.Hide();
      switch (act) {
        case Act::Confirm:
          // An empty callback is allowed: the button then only hides the popup.
          if (confirm) confirm(popup);
          break;
        case Act::Other:
          if (other) other(popup);
          break;
        case Act::Hide: break;
        case Act::HideCloseTeam:
          if (const auto& close = hooks().close_team_match_selection) close();
          break;
      }
    };
  };
  // Set for every kind, shown or hidden, because a reused copy may still have the setting of its
  // last use.
  popup.ShowCloseButton(kind.close_button);
  for (int i = 0; i < kind.count; ++i) {
    const ButtonRow& row = kind.buttons[static_cast<size_t>(i)];
    switch (row.look) {
      case Look::Normal: popup.AddButton(LabelOf(row), row.face, action(row.act)); break;
      case Look::Single: popup.AddButtonOne(LabelOf(row), row.face, action(row.act)); break;
      case Look::Ruby: popup.AddButtonCashButton(LabelOf(row), row.face, ruby_count, action(row.act)); break;
      case Look::Payment:
        // `ruby_count` doubles as the payment amount here.
        popup.AddButtonPaymentButton(LabelOf(row), row.face, payment_icon, ruby_count, action(row.act));
        break;
    }
  }
  // The back key goes through the same wrapper as a button, so it too plays the touch sound and
  // hides the popup before it acts.
  popup.SetBackButtonHandler(action(kind.back));
}
