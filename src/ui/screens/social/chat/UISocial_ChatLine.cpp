/*
 * Draws a row of the chat list as a single text. ScrollCellIndex finds the message through the
 * page's key list and the message store, then lets ChatCellRoute decide whether the row hides,
 * stays empty or shows a line. Notices take their wording from ChatNoticeText; other kinds show
 * the message text.
 */
#include "ui/screens/social/chat/UISocial_ChatLine.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Messages.h"
#include "engine/ui/text/Text.h"
#include "social/messages/GuildMessage.h"
#include "social/messages/GuildMessageManager_Client.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/screens/social/chat/ChatCellRoute.h"
#include "ui/screens/social/chat/ChatNoticeText.h"
#include "ui/screens/social/chat/UISocial_GuildPage.h"

void UISocial_ChatLine::RegisterMessages() {
  // The static runs its initialiser once, so many rows waking still register the handler a single
  // time.
  static const bool registered = [] {
    engine::MessageRegistry::Instance().Register<UISocial_ChatLine, int>("ScrollCellIndex",
                                                                         &UISocial_ChatLine::ScrollCellIndex);
    return true;
  }();
  (void)registered;
}

void UISocial_ChatLine::Awake() {
  RegisterMessages();
  txt_line = PartLink::Own(txt_line, *gameObject());
}

void UISocial_ChatLine::ScrollCellIndex(int idx) {
  UISocial_GuildPage* page = UISocial_GuildPage::instance();
  if (page == nullptr || txt_line == nullptr) return;
  const auto& keys = page->ListMessage_Key();
  if (idx < 0 || static_cast<size_t>(idx) >= keys.size()) {
    gameObject()->SetActive(false);
    return;
  }
  const auto& messages = GuildMessageManager_Client::instance().dic_guild_message();
  const auto* found = messages.Find(keys[static_cast<size_t>(idx)]);
  // A key without an entry and an entry holding null both end as null here, and the row's text is
  // cleared.
  const GuildMessage* message = found != nullptr ? found->get() : nullptr;
  if (message == nullptr) {
    txt_line->set_text({});
    return;
  }
  // Rows the chat shows no cell for are hidden or stay empty as a cell would.
  const ChatCellRoute route = ChatCellRoute::Of(*message);
  if (route.row == ChatCellRoute::Row::Hidden) {
    gameObject()->SetActive(false);
    return;
  }
  if (route.row == ChatCellRoute::Row::LeftEmpty) {
    txt_line->set_text({});
    return;
  }
  if (route.template_name == "item_chatting_notice") {
    // No value hides the row; an empty text is still written, which leaves the row blank.
    const std::optional<std::string> notice = ChatNoticeText(*message);
    if (!notice) {
      gameObject()->SetActive(false);
      return;
    }
    txt_line->set_text(*notice);
    return;
  }
  const std::string& who = message->ack_user.user_name;
  // A writer "Ann" with the line "hi" gives "Ann: hi"; without a name the line stands alone, with
  // no colon.
  txt_line->set_text(who.empty() ? message->msg : who + ": " + message->msg);
}
