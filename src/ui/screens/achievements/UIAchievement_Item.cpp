/*
 * Fills one row of the trophy list and carries a claim from the button press to the flying reward.
 * Setup links the parts, finds the tier being worked on, then has the text and icons drawn from
 * that tier. A claim takes a serial number, sends one request and starts a time-out; whichever of
 * reply and time-out comes first settles it. A good reply is merged into the user data, then a
 * coroutine plays the flight, frees the row and rebuilds the list. The serial stays set through
 * all of this, which keeps a second claim out.
 */
#include "ui/screens/achievements/UIAchievement_Item.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "net/client/HttpClient.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/RefRows.h"
#include "refdata/account/RefTrophy.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/Const.h"
#include "refdata/league/RefLeague.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/UIRandom.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/achievements/AchievementHooks.h"
#include "ui/screens/achievements/AchievementKit.h"
#include "ui/screens/achievements/UIAchievement.h"
#include "userdata/UserDataManager.h"
#include "userdata/cards/CardItem.h"
#include "userdata/honor/TrophyData.h"
#include "userdata/managers/cosmetics/SkinInfo.h"
#include "userdata/managers/cosmetics/SkinManager_Client.h"

using namespace AchievementKit;

namespace {

constexpr int32_t kLeague = 2;
constexpr int32_t kWins = 3;
constexpr int32_t kUnpack = 5;
constexpr int32_t kChallengePlay = 6;
constexpr int32_t kChallengeScore = 7;
constexpr int32_t kIcons = 8;
constexpr int32_t kStory = 9;
constexpr int32_t kAllHeroes = 0;
constexpr int32_t kRandomHero = -1;
constexpr float kWideAspect = 0.62f;

// An inactive row's trigger is dropped here; OnEnable picks one again.
void SetTrigger(engine::Animator* a, const char* name) {
  if (a != nullptr && a->gameObject()->activeInHierarchy()) a->SetTrigger(engine::NameHash(name));
}

bool OwnsCard(int32_t ref_id) { return UserDataManager::is_instance_created() && UserDataManager::instance().FindCard(ref_id) != nullptr; }

// The icon of the hero's current skin wins; without one, or with an empty name, the actor's own
// icon is used. An unknown hero gives an empty name.
std::string HeroIcon(int32_t ref_id) {
  if (const SkinInfo* skin = SkinManager_Client::instance().GetCurrentSkinInfo(ref_id); skin != nullptr && !skin->icon().empty()) return skin->icon();
  const RefActor* actor = RefRows::Probe<RefActor>(ref_id);
  return actor != nullptr ? actor->icon : std::string();
}

// Keeps the present width and changes the height alone.
void SetHeight(engine::Image* image, float height) {
  if (image == nullptr) return;
  if (auto* rect = image->gameObject()->GetComponent<engine::RectTransform>()) rect->SetSize({rect->size().x, height});
}

void SetSize(engine::Image* image, float w, float h) {
  if (image == nullptr) return;
  if (auto* rect = image->gameObject()->GetComponent<engine::RectTransform>()) rect->SetSizeDelta({w, h});
}

}  // namespace

// The coroutines hold a Ref and not a plain pointer, because the row can be gone by the time they
// resume.
struct AchievementItemRoutines {
  static engine::Routine Present(engine::Ref<UIAchievement_Item> ref, const RefTrophy* tier, int32_t coins, bool new_card);
  static engine::Routine Timeout(engine::Ref<UIAchievement_Item> ref, int serial);
};

// Steps the gold count so that large rewards do not flood the screen: 7 gold sends 7 coins, 50
// sends 10, 250 sends 16 and 5000 sends 20. Other reward types send none. A ruby value below zero
// comes back unchanged, so callers test for more than zero.
int32_t UIAchievement_Item::CoinCount(int32_t reward_type, int32_t reward_value) {
  if (reward_type == kRuby) return std::min(reward_value, 10);
  if (reward_type != kGold) return 0;
  if (reward_value <= 9) return std::max(reward_value, 0);
  if (reward_value < 100) return 10;
  if (reward_value < 1000) return 16;
  return 20;
}

// Drops the odd tenths and pads the seconds: 754 tenths are 75 whole seconds, which gives 1 minute
// and 15 seconds, "1:15"; 605 gives "1:00".
std::string UIAchievement_Item::TimeText(int32_t tenths) {
  const int32_t seconds = tenths / 10 % 60;
  return std::to_string(tenths / 600) + ":" + (seconds < 10 ? "0" : "") + std::to_string(seconds);
}

// A 1080 by 1920 screen has an aspect of about 0.56 and gets 18; a 3 by 4 screen has 0.75 and gets
// 6.
float UIAchievement_Item::RubySpread(float aspect) { return aspect >= kWideAspect ? 6.0f : 18.0f; }

bool UIAchievement_Item::claim_shown() const { return btn_get_reward != nullptr && btn_get_reward->gameObject()->activeSelf(); }

// Safe to repeat, and repeated on each setup: the parts are looked up again under this object, and
// the old listeners are removed before new ones are added, so one press runs one handler.
void UIAchievement_Item::Link() {
  engine::GameObject& self = *gameObject();
  for (engine::GameObject** o : {&tr_check, &tr_complete, &tr_reward_base, &img_league_sub_icon, &eff_daily_quest}) *o = PartLink::OwnObject(*o, self);
  for (engine::Image** i : {&img_gauge, &img_type_icon, &img_reward_icon, &img_reward_icon2, &img_reward_base, &img_title_frame}) *i = PartLink::Own(*i, self);
  for (engine::Text** t : {&txt_level, &txt_title, &txt_subtitle, &txt_progress, &txt_reward_count, &txt_reward_count2}) *t = PartLink::Own(*t, self);
  btn_get_reward = PartLink::Own(btn_get_reward, self);
  btn_go = PartLink::Own(btn_go, self);
  animator = self.GetComponent<engine::Animator>();
  // The listeners capture a Ref, so a press that arrives after the row is gone finds null and does
  // nothing.
  engine::Ref<UIAchievement_Item> me(this);
  if (btn_get_reward != nullptr) {
    btn_get_reward->RemoveAllListeners();
    btn_get_reward->AddListener([me] {
      if (UIAchievement_Item* row = me.get()) row->OnBtnGetReward();
    });
  }
  if (btn_go != nullptr) {
    btn_go->RemoveAllListeners();
    btn_go->AddListener([me] {
      if (UIAchievement_Item* row = me.get()) row->OnBtnGo();
    });
  }
}

// Starts from a neutral look, since rows are used again for other trophies, then applies the
// current tier. The order matters: _is_complete and ref_trophy_ must be set before SetupText and
// SetupIcon read them. A null trophy stops after the reset and leaves the row's active state
// alone.
void UIAchievement_Item::Setup(std::shared_ptr<UserTrophy> trophy) {
  Link();
  trophy_ = std::move(trophy);
  SetShown(btn_get_reward, false);
  SetShown(tr_check, false);
  SetShown(tr_complete, false);
  SetShown(tr_reward_base, true);
  SetShown(txt_reward_count, true);
  // A banner's row may have shown a daily quest before.
  SetShown(txt_level, true);
  SetShown(eff_daily_quest, false);
  ref_trophy_ = nullptr;
  _is_complete = false;
  if (trophy_ == nullptr) return;
  const UserTrophy& t = *trophy_;
  // The highest tier of this line; a trophy_count equal to it means that no tier is left.
  int32_t highest = 0;
  const auto& lines = RefTrophy::type_map();
  if (auto line = lines.find(t.getKey()); line != lines.end()) {
    for (const auto& [tier, row] : line->second) {
      highest = std::max(highest, tier);
      // trophy_count is the number of tiers already taken, so the one in progress is the next:
      // with 2 taken, the row for tier 3 is measured.
      if (tier != t.trophy_count + 1 || row == nullptr) continue;
      const bool reached = t.count >= row->require_count;
      if (reached) {
        SetShown(btn_get_reward, true);
        SetShown(tr_complete, true);
        SetTrigger(animator, "complete");
        SetShown(tr_reward_base, false);
      } else {
        SetTrigger(animator, "normal");
      }
      // The fill is capped at full, so 12 of 10 gives 1.0 and 5 of 10 gives 0.5. A requirement of
      // zero or less counts as full and avoids a division by zero.
      if (img_gauge != nullptr) img_gauge->set_fillAmount(row->require_count > 0 ? std::min(1.0f, static_cast<float>(t.count) / static_cast<float>(row->require_count)) : 1.0f);
    }
  }
  _is_complete = t.trophy_count == highest;
  ref_trophy_ = t.ref_trophy();
  SetupText();
  SetupIcon();
  if (ref_trophy_ != nullptr) {
    // The list may set this row up again while its claim is still running. The button then stays
    // disabled until the claim clears its serial.
    if (btn_get_reward != nullptr && claim_serial_ == 0) btn_get_reward->set_interactable(true);
    gameObject()->SetActive(true);
  }
}

// The animator may have missed Setup's trigger while the row was inactive. The claim button's own
// state tells which look is due, so nothing else has to be remembered.
void UIAchievement_Item::OnEnable() {
  if (animator != nullptr) animator->SetTrigger(engine::NameHash(claim_shown() ? "complete" : "normal"));
}

// Tries the row kept by Setup, then the trophy's own lookup, then a search of the whole table. May
// return null, and its callers check for that.
const RefTrophy* UIAchievement_Item::TierRow() const {
  if (ref_trophy_ != nullptr) return ref_trophy_;
  if (trophy_ == nullptr) return nullptr;
  if (const RefTrophy* row = trophy_->ref_trophy()) return row;
  const int32_t key = trophy_->getKey();
  // The two challenge types are matched by the trophy's id, the others by the user data key.
  const bool by_id = trophy_->trophy_type == kChallengePlay || trophy_->trophy_type == kChallengeScore;
  return RefRows::FindFirst<RefTrophy>([&](const RefTrophy& r) { return by_id ? r.id == trophy_->TrophyID() : r.GetUserdataKey() == key; });
}

// Needs both a tier row and a trophy, else the old texts stay. A finished line shows its last
// level with a check and no shortcut; an unfinished one shows the level being worked towards, so 2
// tiers taken reads "Lv.3".
void UIAchievement_Item::SetupText() {
  const RefTrophy* tier = TierRow();
  if (tier == nullptr || trophy_ == nullptr) return;
  const UserTrophy& t = *trophy_;
  SetText(txt_title, StringManager::GetTrophyName(t.trophy_type, t.ref_id));
  SetText(txt_reward_count, std::to_string(tier->reward_value));
  SetText(txt_reward_count2, std::to_string(tier->reward_value));
  if (_is_complete) {
    // Setup may already have shown or hidden these parts for a reached tier; a finished line
    // overrides that.
    SetShown(tr_complete, false);
    SetText(txt_level, "Lv." + std::to_string(t.trophy_count));
    if (img_gauge != nullptr) img_gauge->set_fillAmount(1.0f);
    SetShown(tr_check, true);
    SetShown(txt_reward_count, false);
    SetShown(btn_go, false);
    SetHeight(img_reward_base, 75.0f);
  } else {
    SetText(txt_level, "Lv." + std::to_string(t.trophy_count + 1));
    SetShown(btn_go, true);
    SetHeight(img_reward_base, 44.5f);
  }
  const std::string desc = StringManager::GetTrophyDesc(t.trophy_type, t.ref_id);
  const int32_t req = tier->require_count;
  // Puts a number into the description's placeholder. Types whose description takes no number use
  // the plain text below.
  const auto with = [&desc](int32_t x) { return StringManager::Format(desc, {std::to_string(x)}); };
  const auto of = [](const std::string& a, const std::string& b) { return a + "/" + b; };
  const std::string r = std::to_string(req);
  // A count past the tier's requirement reads as the requirement met
  // ("10/10", not "12/10"), as the league's does.
  const std::string c = std::to_string(std::min(t.count, req));
  switch (t.trophy_type) {
    case kLeague:
      SetText(txt_subtitle, with(req));
      // A finished line shows the requirement on both sides, whatever its count says.
      SetText(txt_progress, of(_is_complete ? r : c, r));
      break;
    case kUnpack:
      SetText(txt_subtitle, _is_complete ? desc : with(req));
      SetText(txt_progress, of(_is_complete ? r : c, r));
      break;
    case kChallengePlay:
    case kIcons:
    case kStory:
      SetText(txt_subtitle, with(req));
      SetText(txt_progress, of(c, r));
      break;
    case kChallengeScore:
      // The requirement is in tenths of a second, and 600 tenths make a minute: 1800 puts 3 in the
      // description and "3:00" in the progress. The uncapped count is used here, so a time beyond
      // the requirement shows as it is.
      SetText(txt_subtitle, with(req / 600));
      SetText(txt_progress, of(TimeText(t.count), TimeText(req)));
      break;
    default:
      SetText(txt_subtitle, desc);
      SetText(txt_progress, of(_is_complete ? r : c, r));
      break;
  }
}

// Draws the type icon, both reward icons and the state of the shortcut from the same tier row as
// the text. Without the icon table, names that come from it are empty.
void UIAchievement_Item::SetupIcon() {
  const RefTrophy* tier = TierRow();
  if (tier == nullptr || trophy_ == nullptr) return;
  const UserTrophy& t = *trophy_;
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  const auto achievement = [&](int32_t type) { return icons != nullptr ? SpriteName(icons->GetAchievementIcon(type)) : std::string(); };
  bool league_found = true;
  if (img_type_icon != nullptr) {
    if (t.trophy_type == kWins) {
      // A win trophy is for all heroes, for a random one or for a single hero, told apart by
      // ref_id: 0, -1 or the hero's own id.
      img_type_icon->set_sprite(t.ref_id == kAllHeroes ? achievement(kWins) : t.ref_id == kRandomHero ? "icon_card_hero_random" : HeroIcon(t.ref_id));
    } else if (t.trophy_type == kLeague) {
      // For a league trophy the requirement doubles as the key of the league to reach, so its icon
      // comes from that league. If none is found, the general achievement icon is used at the
      // smaller size below.
      const RefLeague* league = RefLeague::GetLeague(tier->require_count);
      league_found = league != nullptr;
      img_type_icon->set_sprite(league != nullptr ? SpriteName(league->icon_sprite()) : achievement(kLeague));
    } else {
      img_type_icon->set_sprite(achievement(t.trophy_type));
    }
  }
  // The size is set in every case, since a reused row may still have the size of another type.
  if (t.trophy_type == kUnpack) {
    SetSize(img_type_icon, 49, 63);
  } else if (t.trophy_type == kLeague && !league_found) {
    SetSize(img_type_icon, 60, 60);
  } else {
    SetSize(img_type_icon, 72, 72);
  }
  const std::string reward = icons != nullptr ? SpriteName(icons->GetPaymentIcon_RefID(tier->reward_type, tier->reward_id)) : std::string();
  if (img_reward_icon != nullptr) img_reward_icon->set_sprite(reward);
  if (img_reward_icon2 != nullptr) img_reward_icon2->set_sprite(reward);
  if (btn_go != nullptr) {
    // A hero the player does not own grays the shortcut but leaves it pressable; OnBtnGo then
    // explains why it leads nowhere.
    const bool missing_hero = t.trophy_type == kWins && t.ref_id != kAllHeroes && t.ref_id != kRandomHero && !OwnsCard(t.ref_id);
    if (auto* image = btn_go->gameObject()->GetComponent<engine::Image>()) {
      // An empty name takes the gray off again when the row is reused.
      image->set_materialName(missing_hero ? MaterialName(Const::Material_Grayscale_Bright, "RTS/Grayscale_Bright") : std::string());
    }
  }
}

// Leads to the place where this trophy advances. Types without a case here, such as kUnpack and
// kChallengePlay, do nothing.
void UIAchievement_Item::OnBtnGo() {
  if (trophy_ == nullptr) return;
  AchievementHooks& h = AchievementHooks::Get();
  switch (trophy_->trophy_type) {
    case kLeague:
      // The trophy screen is closed before the ranking is shown.
      if (UIAchievement* screen = UIAchievement::instance()) screen->OnBtnClose();
      AchievementHooks::Run(h.ranking_show);
      break;
    case kWins:
      // Same test as the gray look in SetupIcon; keep the two in step.
      if (trophy_->ref_id != kAllHeroes && trophy_->ref_id != kRandomHero && !OwnsCard(trophy_->ref_id)) {
        if (UIInform* inform = UIInform::instance()) inform->Single(UIInform::Type_Info, StringManager::FindUIString("CARD_INFO_NOT_FOUND_DESC"));
        return;
      }
      if (h.menu_press) h.menu_press(3);
      break;
    case kChallengeScore:
      if (h.menu_press) h.menu_press(4);
      AchievementHooks::Run(h.challenge_mode);
      break;
    case kIcons:
      if (UIAchievement* screen = UIAchievement::instance()) screen->OnTab(UIAchievement::kIcons);
      break;
    case kStory:
      if (UIAchievement* screen = UIAchievement::instance()) screen->OnTab(UIAchievement::kStory);
      break;
    default:
      break;
  }
}

// Starts a claim. claim_serial_ is both the lock and the claim's identity: zero means idle,
// anything else names the request being waited for.
void UIAchievement_Item::OnBtnGetReward() {
  if (trophy_ == nullptr || claim_serial_ != 0) return;
  if (btn_get_reward != nullptr) btn_get_reward->set_interactable(false);
  UISound(Const::UISound_Default_Touch01);
  // The counter is shared by all rows and raised before use, so the first serial is 1 and zero
  // stays free to mean idle.
  const int serial = ++next_serial_;
  claim_serial_ = serial;
  engine::Ref<UIAchievement_Item> self(this);
  HttpClient::instance().TrophyReward(trophy_->trophy_type, trophy_->ref_id, [self, serial](std::shared_ptr<MsgPackMessage> reply) {
    if (UIAchievement_Item* row = self.get()) {
      row->OnReply(reply, serial);
    } else if (reply != nullptr && !reply->failed() && UserDataManager::is_instance_created()) {
      UserDataManager::instance().PostProcess_Trophy_Reward(*reply);
    }
  });
  // The request itself has no time-out: the row gives up after a minute.
  timeout_ = Host(this)->StartCoroutine(AchievementItemRoutines::Timeout(self, serial));
}

engine::Routine AchievementItemRoutines::Timeout(engine::Ref<UIAchievement_Item> ref, int serial) {
  co_await engine::WaitForSeconds(UIAchievement_Item::kClaimTimeout);
  UIAchievement_Item* row = ref.get();
  // Acts only if this very claim is still open. A claim that was answered, or a newer one on the
  // same row, has another serial and is left alone.
  if (row != nullptr && row->claim_serial_ == serial) row->ClaimFailed("time-out");
}

// Clearing the serial lets the player try again, and makes a late reply to the old claim fail the
// serial test in OnReply.
void UIAchievement_Item::ClaimFailed(const std::string& why) {
  claim_serial_ = 0;
  if (btn_get_reward != nullptr) btn_get_reward->set_interactable(true);
  engine::LogError("Ack Error -  HttpClient.instance.TrophyReward : {0}", why);
}

// Sorts a reply into late, failed or good. Only a good reply to the open claim goes on to the
// flight.
void UIAchievement_Item::OnReply(const std::shared_ptr<MsgPackMessage>& reply, int serial) {
  const bool failed = reply == nullptr || reply->failed();
  // A late reply must not stop the time-out of a newer claim, so the serial is compared first.
  if (serial == claim_serial_) Host(this)->StopCoroutine(timeout_);
  if (serial != claim_serial_) {
    // A reply after the time-out: its grant is still merged, nothing flies.
    if (!failed && UserDataManager::is_instance_created()) {
      UserDataManager::instance().PostProcess_Trophy_Reward(*reply);
      if (UIAchievement* screen = UIAchievement::instance()) screen->SetupTrophyList();
    }
    return;
  }
  if (failed) {
    ClaimFailed(reply != nullptr ? reply->error_message().value_or("") : std::string("no reply"));
    return;
  }
  // The tier is read before the merge, so that the flight shows the reward as the row stood until
  // then.
  const RefTrophy* tier = ref_trophy_ != nullptr ? ref_trophy_ : (trophy_ != nullptr ? trophy_->ref_trophy() : nullptr);
  AchievementHooks& h = AchievementHooks::Get();
  const int32_t type = tier != nullptr ? tier->reward_type : 0;
  if (type == kGold || type == kRuby) AchievementHooks::Run(h.account_lock_save);
  // The card ids are noted before the merge; afterwards the granted card would be among them and
  // could not be told from one already owned.
  cards_before_.clear();
  if (type == kCard && UserDataManager::is_instance_created()) {
    for (const auto& [id, card] : UserDataManager::instance().card_manager().card_map()) cards_before_.push_back(id);
  }
  if (UserDataManager::is_instance_created()) UserDataManager::instance().PostProcess_Trophy_Reward(*reply);
  const int32_t coins = tier != nullptr ? CoinCount(type, tier->reward_value) : 0;
  if (coins > 0 && h.account_obtain_increase) h.account_obtain_increase(type, coins);
  // New means that the rewarded id was not in the list taken before the merge.
  const bool new_card = type == kCard && tier != nullptr &&
                        std::find(cards_before_.begin(), cards_before_.end(), tier->reward_id) == cards_before_.end();
  // The serial is left set here. Present clears it at the end, so the button stays locked during
  // the flight.
  Host(this)->StartCoroutine(AchievementItemRoutines::Present(engine::Ref<UIAchievement_Item>(this), tier, coins, new_card));
}

// Plays the reward, then frees the row and refreshes the screen. Cards and VIP pieces send one
// icon to the bottom menu, gold and rubies a number of coins to the account bar; other rewards
// skip straight to the refresh.
engine::Routine AchievementItemRoutines::Present(engine::Ref<UIAchievement_Item> ref, const RefTrophy* tier, int32_t coins, bool new_card) {
  co_await engine::EndOfFrame{};
  AchievementHooks& h = AchievementHooks::Get();
  UIAchievement_Item* row = ref.get();
  const int32_t type = tier != nullptr ? tier->reward_type : 0;
  if (row != nullptr && tier != nullptr) {
    if (type == UIAchievement_Item::kCard || type == UIAchievement_Item::kVipPiece || type == UIAchievement_Item::kVipPiece2) {
      if (h.menu_draw_above) h.menu_draw_above(10);
      if (h.menu_move_icon_count) h.menu_move_icon_count(1);
      if (type == UIAchievement_Item::kCard && new_card && h.show_new_card) {
        auto card = std::make_shared<CardItem>(tier->reward_id, 0);
        card->card_state = CardItem::kNew;
        card->count = tier->reward_value;
        h.show_new_card(card);
        while (h.new_card_shown && h.new_card_shown()) co_await engine::WaitForSeconds(0.1f);
        // The row may have gone during that wait, so it is fetched again before use.
        row = ref.get();
      }
      if (row != nullptr) {
        // A copy is changed, so the row's own parameters stay as they were for the next claim.
        UIMoveToObj::MovetoParam p = row->card_param;
        p.destroy_delay_time = 0.0f;
        p.start_delay_time = 0.0f;
        p.speed = 0.7f;
        p.callback_obj = h.menu_object ? h.menu_object() : nullptr;
        p.callback_name = "OnMoveIconComplete";
        p.dest_tr = h.menu_icon ? h.menu_icon() : nullptr;
        if (p.dest_tr != nullptr) p.dest_tr->SetLocalScale({1, 1, 1});
        p.obj_base = row->img_reward_icon2;
        // With a random value from 0 to 1, the sideways pull lies between -0.2 and 0.2 and the
        // upright one between 0.8 and 1.2.
        p.gravity_x = -0.2f + 0.4f * UIRandom::Value();
        p.gravity_y = 0.8f + 0.4f * UIRandom::Value();
        if (p.obj_base != nullptr && p.dest_tr != nullptr) {
          if (UIMoveToObj* copy = p.CreateMoveFader()) copy->StartMove();
        } else {
          // Used when the start or the target of the flight is missing.
          p.CreateFailForceCallback();
        }
      }
    } else if (coins > 0) {
      const bool ruby = type == UIAchievement_Item::kRuby;
      UIMoveToObj::MovetoParam p = ruby ? row->ruby_param : row->gold_param;
      p.destroy_delay_time = 0.0f;
      p.callback_obj = h.account_object ? h.account_object() : nullptr;
      p.callback_name = ruby ? "OnMoveIconCompleteRuby" : "OnMoveIconCompleteGold";
      p.obj_base = row->img_reward_icon2;
      p.dest_tr = h.account_icon ? h.account_icon(type) : nullptr;
      const engine::Screen& screen = row->engine().screen();
      // A screen height of zero counts as an aspect of 1, which avoids the division and gives the
      // narrow spread of 6. Gold uses 2 on any screen.
      const float spread = ruby ? UIAchievement_Item::RubySpread(screen.height > 0 ? static_cast<float>(screen.width) / static_cast<float>(screen.height) : 1.0f) : 2.0f;
      for (int32_t i = 0; i < coins; ++i) {
        // Drawn anew for each coin, evenly from -spread to spread: with a spread of 18, a random
        // value of 0.75 gives 9.
        p.gravity_x = -spread + 2.0f * spread * UIRandom::Value();
        if (p.obj_base != nullptr && p.dest_tr != nullptr) {
          if (UIMoveToObj* copy = p.CreateMoveFader()) copy->StartMove();
        } else {
          p.CreateFailForceCallback();
        }
        // Coins leave one, then two at a time.
        if (i == 0 || i % 2 == 0) co_await engine::WaitForSeconds(0.1f);
      }
    }
  }
  co_await engine::EndOfFrame{};
  row = ref.get();
  if (row != nullptr) {
    // Must come before the list is rebuilt, because Setup enables the claim button only while the
    // serial is zero.
    row->claim_serial_ = 0;
    if (row->btn_get_reward != nullptr) row->btn_get_reward->set_interactable(true);
  }
  // Runs even if the row is gone, since the merged reward changes the list all the same.
  if (UIAchievement* screen = UIAchievement::instance()) {
    screen->SetupTrophyList();
    screen->CheckComplete(false, 0, 0);
  }
}
