/*
 * Holds what the chat cells share: finding their parts, fitting their height to the text, showing
 * the message's age, playing the arrival sound and opening the sender's profile. Setup does the
 * layout: it refreshes the age, takes the text height from GetTextY and passes it to the cell's
 * rects and the parent's layout entry. A cell may have no message or lack some parts, and the
 * methods here then skip the work that needs them.
 */
#include "ui/screens/social/chat/UISocial_ChatItem_Base.h"

#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "foundation/util/Util.h"
#include "refdata/RefDataManager.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/honor/RefHonorPlayerIcon.h"
#include "refdata/league/RefLeague.h"
#include "refdata/strings/StringManager.h"
#include "social/messages/GuildMessage.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/screens/social/SocialHooks.h"
#include "ui/screens/social/guild/GuildScreenKit.h"

void UISocial_ChatItem_Base::Awake() {
  engine::GameObject& self = *gameObject();
  // Each part is passed through PartLink::Own with this cell's object, and the result replaces the
  // stored pointer before other methods use it.
  txt_creation_time = PartLink::Own(txt_creation_time, self);
  rt_base = PartLink::Own(rt_base, self);
  rt_root = PartLink::Own(rt_root, self);
  new_chat_ani = PartLink::Own(new_chat_ani, self);
}

bool UISocial_ChatItem_Base::own_message() const {
  return _message != nullptr && _message->ack_user.user_id == GuildScreenKit::MyUserId();
}

float UISocial_ChatItem_Base::Height() const {
  // A cell without rt_root is measured by the rect of its own object, and one with neither has
  // height 0.
  const engine::RectTransform* rect = rt_root != nullptr ? rt_root : gameObject()->GetComponent<engine::RectTransform>();
  return rect != nullptr ? rect->size().y : 0.0f;
}

void UISocial_ChatItem_Base::UpdateCreationTime() {
  if (_message == nullptr || txt_creation_time == nullptr) return;
  // Fractions of a second are cut off, so 59.9 seconds is shown as 59.
  const auto age = std::chrono::duration_cast<std::chrono::seconds>(_message->make_time()).count();
  const std::string span = StringManager::MakeTimeSpanString(StringManager::Duration::FromSeconds(age));
  txt_creation_time->set_text(GuildScreenKit::Format("GUILD_MESSAGE_TIME", {span}));
}

void UISocial_ChatItem_Base::Setup() {
  UpdateCreationTime();
  const float h = GetTextY();
  // new_size_y keeps the bare text height, while the rects and the layout entry get add_size on
  // top. A text of 80 with an add_size of 30 stores 80 and sizes the rects to 110; their widths
  // stay as they were.
  new_size_y = h;
  for (engine::RectTransform* rect : {rt_root, rt_base}) {
    if (rect != nullptr) rect->SetSize({rect->size().x, h + add_size});
  }
  // For a cell hidden in the hierarchy the rects are already resized, but the parent's preferred
  // height is left alone until a Setup that runs while it is visible.
  if (!gameObject()->activeInHierarchy()) return;
  engine::GameObject* parent = gameObject()->parent();
  if (auto* entry = parent != nullptr ? parent->GetComponent<engine::LayoutElement>() : nullptr) {
    entry->set_preferredHeight(h + add_size);
  }
}

void UISocial_ChatItem_Base::SetupRtMask(engine::RectMask2D*) {
  // Cells without a glow effect have nothing to clip.
}

void UISocial_ChatItem_Base::OnAnimationProcess(int index) {
  // Index 100 starts the animation even without a message; 101 plays a sound chosen by the
  // message's type and so needs one. Other indexes do nothing.
  if (index == 100) {
    Trigger("new");
    return;
  }
  if (index != 101 || _message == nullptr) return;
  const int32_t type = _message->chat_type;
  // Types 6 and 0 each have a sound of their own, and the remaining types share the alarm.
  const int32_t sound = type == 6   ? Const::UISounc_UI_Chat_TeamMatch
                        : type == 0 ? Const::UISound_Default_Cute_Touch
                                    : Const::UISound_UI_Chat_Alarm_01;
  GuildScreenKit::Sound(sound, 5);
}

void UISocial_ChatItem_Base::OnBtnProfile() {
  if (_message == nullptr) return;
  const GuildMessageUserInfo& sender = _message->ack_user;
  // The two hooks are optional and independent; when both are set, the support push runs before
  // the profile opens.
  if (const auto& push = SocialHooks::Get().support_response_push) push();
  if (const auto& open = SocialHooks::Get().open_profile) open(sender.user_id, sender.user_name, 0, own_message());
}

void UISocial_ChatItem_Base::Trigger(std::string_view name) {
  if (new_chat_ani != nullptr) new_chat_ani->SetTrigger(engine::NameHash(name));
}

bool UISocial_ChatItem_Base::VisibleInScene() const { return gameObject()->activeInHierarchy(); }

void UISocial_ChatItem_Base::SetHonor(engine::Image* image, int32_t icon, std::string_view fallback) {
  if (image == nullptr) return;
  // The table is checked first, so an unloaded table counts as a missing icon. The lookup gives a
  // const row, and the cast lets icon_sprite() be called on a non-const one.
  auto* row = RefDataManager::FindRefDataDic<RefHonorPlayerIcon>() != nullptr
                  ? const_cast<RefHonorPlayerIcon*>(RefDataManager::GetRefData<RefHonorPlayerIcon>(icon))
                  : nullptr;
  auto sprite = row != nullptr ? row->icon_sprite() : nullptr;
  if (sprite != nullptr) {
    image->set_sprite(sprite->name);
  } else if (!fallback.empty()) {
    image->set_sprite(std::string(fallback));
  }
}

void UISocial_ChatItem_Base::SetLeague(engine::Image* image, int32_t league, bool keep_missing) {
  if (image == nullptr) return;
  const RefLeague* row = RefLeague::GetLeagueID(league);
  if (row == nullptr) {
    // keep_missing concerns an unknown league alone: the old picture stays if it is set and is
    // cleared if not. A known league without a small icon clears the picture either way.
    if (!keep_missing) image->set_sprite(std::string());
    return;
  }
  auto sprite = row->icon_sprite_small();
  image->set_sprite(sprite != nullptr ? sprite->name : std::string());
}

void UISocial_ChatItem_Base::SetText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->set_text(value);
}
