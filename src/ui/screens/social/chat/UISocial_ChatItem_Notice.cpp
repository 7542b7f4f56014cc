/*
 * Shows a guild event as a text on a board whose picture and highlight colour follow the event's
 * number range. Setup asks ChatNoticeText first and hides the cell when it has nothing to show,
 * then picks the board and decides whether the arrival plays.
 */
#include "ui/screens/social/chat/UISocial_ChatItem_Notice.h"

#include <optional>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "social/messages/GuildMessage.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/social/chat/ChatNoticeText.h"
#include "ui/screens/social/chat/UISocial_GuildPage.h"

namespace {

// The board and highlight of an event kind: arrivals (1xx) or departures (2xx).
void Board(engine::Image* board, engine::Image* effect, int32_t chat_type) {
  // The index serves both lookups: type 205 gives 1, so board icon 3 and highlight colour 1; type
  // 120 gives 0, so icon 2 and colour 0. Any type outside 100 to 299 is logged and keeps the board
  // and colour it had.
  int which = -1;
  if (chat_type >= 100 && chat_type < 200) which = 0;
  if (chat_type >= 200 && chat_type < 300) which = 1;
  if (which < 0) {
    engine::LogError("chat_type == default");
    return;
  }
  Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  if (board != nullptr && icons != nullptr) {
    auto sprite = icons->GetBoardIcon(which + 2);
    if (sprite != nullptr) board->set_sprite(sprite->name);
  }
  UISocial_GuildPage* page = UISocial_GuildPage::instance();
  if (effect != nullptr && page != nullptr && static_cast<size_t>(which) < page->clr_chat_notice_effect.size()) {
    effect->set_color(page->clr_chat_notice_effect[static_cast<size_t>(which)]);
  }
}

}  // namespace

void UISocial_ChatItem_Notice::Awake() {
  UISocial_ChatItem_Base::Awake();
  engine::GameObject& self = *gameObject();
  txt_notice = PartLink::Own(txt_notice, self);
  img_base = PartLink::Own(img_base, self);
  img_new_effect = PartLink::Own(img_new_effect, self);
}

void UISocial_ChatItem_Notice::Setup(const std::shared_ptr<GuildMessage>& message) {
  // No value and an empty text differ: no value, as for a null message, hides the cell, while an
  // empty text still shows it.
  const std::optional<std::string> text = message != nullptr ? ChatNoticeText(*message) : std::nullopt;
  if (!text) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  _message = message;
  // A kind without a text of its own keeps the text it had.
  if (!text->empty()) SetText(txt_notice, *text);
  Board(img_base, img_new_effect, message->chat_type);
  // All three must hold, or the highlight is off and "old" plays. The message stays new in that
  // case, so a notice set up out of view can still play its arrival at a later setup.
  const bool arrival = new_chat_ani != nullptr && VisibleInScene() && message->new_message;
  if (img_new_effect != nullptr) img_new_effect->gameObject()->SetActive(arrival);
  Trigger(arrival ? "idle" : "old");
  if (arrival) message->new_message = false;
}

float UISocial_ChatItem_Notice::GetTextY() {
  return txt_notice != nullptr ? engine::LayoutUtility::TextPreferredSize(*txt_notice, 1) : 0.0f;
}
