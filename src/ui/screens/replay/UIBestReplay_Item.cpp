/*
 * Fills one reusable row of the replay list and passes its button presses on to the browser. A
 * cell index arrives as the "ScrollCellIndex" message and goes to the event shared by the rows;
 * the entry comes in through Setup, which fills the row at once, or through SetupChange, which
 * stores it and leaves the filling to the "change" animation. Both ways end in SetupData, which
 * reads only the stored entry, so that must be in place before it runs. Parts that are null are
 * skipped.
 */
#include "ui/screens/replay/UIBestReplay_Item.h"

#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Messages.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/RefDataManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/match/RefMatchMap.h"
#include "refdata/strings/StringManager.h"
#include "social/SocialData.h"
#include "social/guild/GuildDataManager.h"
#include "social/guild/GuildRecords.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/widgets/card/UICardHeroEdge.h"
#include "ui/screens/replay/ReplayBrowserHooks.h"
#include "ui/screens/replay/UIBestReplay.h"
#include "userdata/battlelog/UserMatchLog4.h"

namespace {

using json = nlohmann::json;

// Shown when a hero id has no row in the hero table, including the 0 that a missing "hero" value
// gives.
constexpr const char* kRandomHeroIcon = "icon_card_hero_random";

// A description's value, or the fallback when the key is missing or holds
// another kind of value.
int32_t Int(const json& o, const char* key) {
  if (!o.is_object()) return 0;
  auto it = o.find(key);
  return it != o.end() && it->is_number_integer() ? it->get<int32_t>() : 0;
}

std::string Str(const json& o, const char* key) {
  if (!o.is_object()) return {};
  auto it = o.find(key);
  return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

template <typename Row>
const Row* Find(int32_t key) {
  // The table is checked first, so a lookup made while it is absent gives null, which callers
  // treat like an unknown key.
  return RefDataManager::FindRefDataDic<Row>() != nullptr ? RefDataManager::GetRefData<Row>(key) : nullptr;
}

bool InGuild() {
  const auto& guilds = SocialData::guild_data_manager_ptr();
  return guilds != nullptr && guilds->User_Guild() != nullptr && guilds->User_Guild()->IsGuildMember();
}

void SetText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->set_text(value);
}

}  // namespace

void UIBestReplay_Player::Link() {
  engine::GameObject& self = *gameObject();
  txt_name = PartLink::Own(txt_name, self);
  txt_point = PartLink::Own(txt_point, self);
  icon_hero = PartLink::Own(icon_hero, self);
  hero_edge = PartLink::Own(hero_edge, self);
}

// Links again first, so a side can be filled without relying on Awake having run. A null
// description is replaced by an empty json value, which Str and Int answer with "" and 0: the side
// then shows no name, 0 points and whatever hero 0 resolves to.
void UIBestReplay_Player::Setup(const json* description) {
  Link();
  const json empty;
  const json& member = description != nullptr ? *description : empty;
  SetText(txt_name, Str(member, "user_name"));
  SetText(txt_point, std::to_string(Int(member, "point")));
  if (icon_hero != nullptr) {
    const RefActor* hero = Find<RefActor>(Int(member, "hero"));
    icon_hero->set_sprite(hero != nullptr ? hero->icon : std::string(kRandomHeroIcon));
  }
  if (hero_edge != nullptr) hero_edge->Setup(Int(member, "hero_edge"));
}

void UIBestReplay_Player::OnFrameAnimation() {
  if (hero_edge != nullptr) hero_edge->OnEdgeAnimation();
}

// One event for all rows, created on first use. It is returned by reference because SetEvent
// assigns through it.
UIBestReplay_Item::SetupEvent& UIBestReplay_Item::Event() {
  static SetupEvent event;
  return event;
}

void UIBestReplay_Item::RegisterMessages() {
  // The static initialiser runs once per process, so later rows waking up do not register the
  // handlers again. The names are looked up as text: "SetupData" has to match the event in the
  // "change" animation, or animated rows would never be filled.
  static const bool registered = [] {
    engine::MessageRegistry::Instance().Register<UIBestReplay_Item, int>("ScrollCellIndex",
                                                                         &UIBestReplay_Item::ScrollCellIndex);
    engine::MessageRegistry::Instance().Register<UIBestReplay_Item>("SetupData", &UIBestReplay_Item::SetupData);
    return true;
  }();
  (void)registered;
}

void UIBestReplay_Item::Link() {
  engine::GameObject& self = *gameObject();
  player_left = PartLink::Own(player_left, self);
  player_right = PartLink::Own(player_right, self);
  for (engine::Text** t : {&txt_play_time, &txt_map_name}) *t = PartLink::Own(*t, self);
  icon_map = PartLink::Own(icon_map, self);
  for (engine::Button** b : {&btn_play, &btn_map_info, &btn_guild_share}) *b = PartLink::Own(*b, self);
  animator = PartLink::Own(animator, self);
}

void UIBestReplay_Item::Awake() {
  RegisterMessages();
  // Must come before the binding below, which works on the linked button pointers.
  Link();
  // A copied row's buttons still call the template's row: bind them anew.
  engine::Ref<UIBestReplay_Item> self(this);
  // The listener holds an engine::Ref instead of a bare this and asks it on each press, so a press
  // that finds the row gone does nothing.
  const auto bind = [self](engine::Button* button, void (UIBestReplay_Item::*action)()) {
    if (button == nullptr) return;
    button->RemoveAllListeners();
    button->AddListener([self, action] {
      if (UIBestReplay_Item* row = self.get()) (row->*action)();
    });
  };
  bind(btn_play, &UIBestReplay_Item::OnBtnPlay);
  bind(btn_map_info, &UIBestReplay_Item::OnBtnPointerDown);
  bind(btn_guild_share, &UIBestReplay_Item::OnBtnGuildShare);
}

void UIBestReplay_Item::ScrollCellIndex(int idx) {
  // Calling an empty std::function throws, so an index that arrives before SetEvent is dropped.
  if (const SetupEvent& fill = Event()) fill(this, idx);
}

bool UIBestReplay_Item::Animated() const { return animator != nullptr && animator->hasController(); }

// The entry is stored before the animation starts because the animation's event carries no data
// and SetupData picks it up from the row. A null entry skips the animation and goes straight to
// SetupData, which switches the row off.
void UIBestReplay_Item::SetupChange(const std::shared_ptr<UserMatchLog4>& entry, int32_t hero_filter) {
  Link();
  _entry = entry;
  _hero_filter = hero_filter;
  if (entry == nullptr || !Animated()) {
    SetupData();
    return;
  }
  // An earlier null entry or PlayHide may have left the row switched off, so it is switched on
  // before its animation is started.
  gameObject()->SetActive(true);
  animator->Play("change");
}

// Leaves the stored entry alone; only the next Setup or SetupChange replaces it.
void UIBestReplay_Item::PlayHide() {
  Link();
  if (Animated()) {
    animator->Play("hide");
  } else {
    gameObject()->SetActive(false);
  }
}

void UIBestReplay_Item::OnFrameAnimation() {
  if (player_left != nullptr) player_left->OnFrameAnimation();
  if (player_right != nullptr) player_right->OnFrameAnimation();
}

void UIBestReplay_Item::Setup(const std::shared_ptr<UserMatchLog4>& entry, int32_t hero_filter) {
  Link();
  _entry = entry;
  _hero_filter = hero_filter;
  SetupData();
}

void UIBestReplay_Item::SetupData() {
  const std::shared_ptr<UserMatchLog4>& entry = _entry;
  if (entry == nullptr) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  // The left side is the player the entry belongs to, the right side the main member of the
  // opposing team. Either lookup may give null, which the side shows as empty values.
  if (player_left != nullptr) player_left->Setup(entry->getMemberByUserID(entry->user_id));
  if (player_right != nullptr) player_right->Setup(entry->getOpponentTeamMainMember());
  // A negative duration counts as 0. Minutes are not carried into hours: 125 s reads "02:05" and
  // 3725 s reads "62:05".
  const int32_t seconds = entry->elapsed_sec > 0 ? entry->elapsed_sec : 0;
  SetText(txt_play_time, fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
  const RefMatchMap* map = Find<RefMatchMap>(entry->map_id);
  SetText(txt_map_name, map != nullptr ? StringManager::GetMatchMapName(entry->map_id) : std::string());
  if (icon_map != nullptr) icon_map->set_sprite(map != nullptr ? map->icon : std::string());
  if (btn_guild_share != nullptr) btn_guild_share->gameObject()->SetActive(InGuild());
  bool playable = entry->canReplay();
  // Sharing follows canReplay alone, so it is set before the check below, which narrows only the
  // play button.
  SetShareInteractable(playable);
  // A replay already fetched whose log could not be read cannot play.
  if (entry->replay_data != nullptr && entry->getMatchLog() == nullptr) playable = false;
  if (btn_play != nullptr) btn_play->set_interactable(playable);
}

void UIBestReplay_Item::SetShareInteractable(bool on) {
  if (btn_guild_share != nullptr) btn_guild_share->set_interactable(on);
}

void UIBestReplay_Item::OnBtnPlay() {
  if (UIBestReplay* browser = UIBestReplay::instance(); browser != nullptr && _entry != nullptr) {
    browser->PlayMatchLog(_entry);
  }
}

void UIBestReplay_Item::OnBtnGuildShare() {
  if (UIBestReplay* browser = UIBestReplay::instance(); browser != nullptr && _entry != nullptr) {
    browser->OnBtnGuildShare(this);
  }
}

// The tooltip is toggled by a hook and placed by the map button's rectangle, so without the hook,
// an entry or the button there is nothing to do.
void UIBestReplay_Item::OnBtnPointerDown() {
  const auto& toggle = ReplayBrowserHooks::Get().map_tooltip_toggle;
  if (!toggle || _entry == nullptr || btn_map_info == nullptr) return;
  toggle(_entry->map_id, btn_map_info->gameObject()->GetComponent<engine::RectTransform>());
}
