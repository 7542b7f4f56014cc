/*
 * Takes a typed room code and asks MatchStarter to join that room with the hero passed to Show.
 * OnBtnJoin hides the popup before sending, and the result comes back to MatchStarterCallback,
 * which opens the waiting screen or shows a warning. The hero card is kept across the hide because
 * both steps need it.
 */
#include "ui/screens/match/rooms/UIPrivateMatch_Join.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "match/online/MatchStarter.h"
#include "ui/framework/anim/PopupAnimation.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/screens/match/rooms/RoomKit.h"
#include "ui/screens/match/rooms/UIPrivateMatch_Waiting.h"
#include "userdata/cards/CardItem.h"

// Letters a to z become capitals, so 'b' gives 'B'; digits and other characters pass unchanged.
// Surrogate halves give 0, which keeps out characters beyond 16 bits, such as emoji.
char16_t UIPrivateMatch_Join::codeValidate(const std::string&, int, char16_t ch) {
  if (ch >= 0xD800 && ch <= 0xDFFF) return 0;
  if (ch >= u'a' && ch <= u'z') return static_cast<char16_t>(ch - u'a' + u'A');
  return ch;
}

const char* UIPrivateMatch_Join::JoinErrorKey(int32_t result) {
  switch (result) {
    case 30:  // INVALID_MATCH_CODE
    case 31:  // INVALID_ROOM_ID
      return "PRIVATE_MATCH_JOIN_ERROR_CANNOT_FIND_ROOM";
    case 32:  // ROOM_ENTER_FAIL
      return "PRIVATE_MATCH_JOIN_ERROR_ALREADY_STARTED";
    case 26:  // INVALID_CLIENT_CODE_VERSION
      return "FRIENDSHIP_MATCH_ERROR_VERSION";
    default:
      return "PRIVATE_MATCH_JOIN_ERROR";
  }
}

void UIPrivateMatch_Join::InitSingleton() {
  UISingleton<UIPrivateMatch_Join>::InitSingleton();
  gameObject()->SetActive(false);
  if (input_field != nullptr) input_field->set_onValidateInput(&UIPrivateMatch_Join::codeValidate);
}

void UIPrivateMatch_Join::Show(std::shared_ptr<CardItem> hero_card) {
  if (background != nullptr) background->SnapScreen();
  _hero_card = std::move(hero_card);
  RoomKit::HeroIcon(img_hero, _hero_card.get());
  RoomKit::HeroEdge(ui_hero_edge, _hero_card != nullptr ? _hero_card->ref_id : 0);
  if (input_field != nullptr) input_field->set_text({});
  // OnBtnJoin turns both buttons off and nothing after it turns them on, so each opening must.
  RoomKit::Live(btn_close, true);
  RoomKit::Live(btn_enter_room, true);
  UISingleton<UIPrivateMatch_Join>::Show();
  // Without an opening animation the opening ends here.
  OnShowComplete();
}

void UIPrivateMatch_Join::OnShowComplete() {
  if (input_field != nullptr) input_field->ActivateInputField();
}

void UIPrivateMatch_Join::OnBtnClose() {
  if (!RoomKit::IsLive(btn_close)) return;
  RoomKit::Touch();
  if (popup_animation != nullptr) popup_animation->ResetCloseTween();
  Hide();
}

void UIPrivateMatch_Join::OnBtnJoin() {
  Hide();
  RoomKit::Touch();
  const std::string code = input_field != nullptr ? input_field->text() : std::string();
  // An empty code sends no request; the popup is already hidden by then and only the warning
  // shows.
  if (code.empty()) {
    RoomKit::Warn("PRIVATE_MATCH_JOIN_ERROR_CODE_EMPTY");
    return;
  }
  RoomKit::Live(btn_close, false);
  RoomKit::Live(btn_enter_room, false);
  RoomKit::Touch();
  if (MatchStarter* starter = MatchStarter::instance()) {
    starter->Start_PrivateMatch_JoinRoom(code, _hero_card != nullptr ? _hero_card->ref_id : 0, this);
  }
}

void UIPrivateMatch_Join::MatchStarterCallback(int32_t result) {
  Hide();
  if (result == 1) {
    if (UIPrivateMatch_Waiting* waiting = UIPrivateMatch_Waiting::instance()) waiting->Show(_hero_card);
    return;
  }
  const char* key = JoinErrorKey(result);
  // The general key, JoinErrorKey's default, is the one formatted with the result number: 32 gives
  // the already-started text alone, while 99 gives the general text with 99. The literal must
  // match that default, or the number is lost.
  if (std::string_view(key) == "PRIVATE_MATCH_JOIN_ERROR") {
    RoomKit::WarnFormat(key, {std::to_string(result)});
  } else {
    RoomKit::Warn(key);
  }
}
