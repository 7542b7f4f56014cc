/*
 * Runs the friends page from login to the ranked rows. Setup shows the part that fits the login
 * state and, with a login, asks for a load; Update waits for the social network, requests the
 * friends and later merges what LoadFriendCallback has collected. Each merge ranks the whole list
 * again and rebuilds the rows as copies of the player's own row. Login and logout both end in
 * Setup, which reads the login state anew. A small developer row looks up a player's battle log by
 * user id.
 */
#include "ui/screens/social/friends/UISocial_Friend.h"

#include <charconv>

#include "app/MainControl.h"
#include "engine/log/Log.h"
#include "engine/ui/widgets/InputField.h"
#include "replay/UserMatchLogManager.h"
#include "social/profiles/ProfileManager.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/util/NumberFormat.h"
#include "refdata/config/RefCommonConfig.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/GameConstConfig.h"
#include "refdata/league/RefLeague.h"
#include "refdata/strings/RefCountryName.h"
#include "refdata/strings/StringManager.h"
#include "social/friends/FriendDataManager.h"
#include "social/friends/FriendRecords.h"
#include "social/signin/SocialControl.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/screens/social/SocialHooks.h"
#include "ui/screens/social/UISocial.h"
#include "ui/screens/social/profile/UIProfile.h"
#include "ui/screens/social/profile/UIProfileMenu.h"
#include "ui/screens/social/friends/FriendRanking.h"
#include "ui/screens/social/guild/GuildScreenKit.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/league/LeagueData.h"

namespace {

void SetText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->set_text(value);
}

// The social-network login's hint to the account binding.
constexpr int32_t kBindHintFacebook = 2;

// A whole number filling the whole text.
template <typename T>
bool WholeNumber(const std::string& text, T& value) {
  // from_chars stops at the first character that does not fit, so "12a" is caught by the test of
  // `end`. Empty text and numbers too large for T, such as 3000000000 for int32_t, come back as
  // errors.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

std::string LevelName(int32_t level, const std::string& name) { return "Lv." + std::to_string(level) + " " + name; }

// A friend's points, or the champions league's name from its cutline on.
std::string FriendPoints(int32_t points) {
  const int32_t id = static_cast<int32_t>(RefCommonConfig::GetValue(GameConst::ConfigKey::id_champion_league));
  const RefLeague* champions = RefLeague::GetLeagueID(id);
  // The cutline itself belongs to the league: with a cutline of 5000, a friend with 5000 points
  // shows the league's name and one with 4999 shows the number. If the league is not found, the
  // number is shown.
  if (champions != nullptr && points >= champions->cutline_point) return champions->name();
  return NumberFormat::Format(static_cast<double>(points), "N0");
}

}  // namespace

// Points the fields at the parts of this row's own object. A fresh copy needs this before Setup
// writes through them.
void UISocial_Friend_Item::Link() {
  engine::GameObject& self = *gameObject();
  for (engine::Text** t : {&rank, &user_name, &guild_name, &point, &locale}) *t = PartLink::Own(*t, self);
  picture = PartLink::Own(picture, self);
  online = PartLink::OwnObject(online, self);
  btn_profile = PartLink::Own(btn_profile, self);
  if (btn_profile != nullptr) {
    // Clearing first means one tap calls OnBtnProfile once, even if Link runs again.
    btn_profile->RemoveAllListeners();
    btn_profile->AddListener([this] { OnBtnProfile(); });
  }
}

void UISocial_Friend_Item::SetupMe(int rank_in_ui) {
  // A row without friend data is the player's own; OnBtnProfile tells the two kinds apart by this.
  _friend_game_data = nullptr;
  gameObject()->SetActive(true);
  const auto& game = UserDataManager::instance().game_data();
  const auto& league = UserDataManager::instance().league();
  SetText(rank, std::to_string(rank_in_ui));
  // Without game data the name and country are blank, and without league data the points are 0.
  SetText(user_name, game != nullptr ? LevelName(game->castle_level, game->name) : std::string());
  SetText(guild_name, StringManager::FindUIString("CLAN_NOT_IN_A_CLAN"));
  SetText(point, NumberFormat::Format(static_cast<double>(league != nullptr ? league->cur_point : 0), "N0"));
  SetText(locale, game != nullptr ? RefCountryName::GetName(game->user_cc) : std::string());
  if (online != nullptr) online->SetActive(false);
  if (btn_profile != nullptr) btn_profile->gameObject()->SetActive(false);
  SocialControl* social = SocialControl::instance();
  if (picture != nullptr) picture->set_sprite(social != nullptr ? social->facebook_picture_url() : std::string());
}

// `data` must not be null, and FriendRanking::Build must already have written its rank. Every part
// is set again, because a copied row starts with the player's texts and a hidden profile button.
void UISocial_Friend_Item::Setup(const std::shared_ptr<FriendGameData>& data) {
  _friend_game_data = data;
  gameObject()->SetActive(true);
  SetText(rank, std::to_string(data->rank_in_ui));
  SetText(user_name, LevelName(data->castle_level, data->name));
  SetText(guild_name, StringManager::FindUIString("CLAN_NOT_IN_A_CLAN"));
  SetText(point, FriendPoints(data->point));
  SetText(locale, RefCountryName::GetName(data->cc));
  if (online != nullptr) online->SetActive(data->is_online());
  if (btn_profile != nullptr) btn_profile->gameObject()->SetActive(true);
  // A friend without social-network data has no picture.
  if (picture != nullptr) picture->set_sprite(data->fb_data != nullptr ? data->fb_data->picture_url : std::string());
}

// The own row opens the own profile over the social page; a friend's row
// opens the quick menu beside its profile button.
void UISocial_Friend_Item::OnBtnProfile() {
  GuildScreenKit::Sound(Const::UISound_Default_Touch01);
  if (_friend_game_data == nullptr) {
    UIProfile* profile = UIProfile::instance();
    if (profile == nullptr) return;
    profile->Show();
    profile->SetMyInfo();
    if (UISocial* social = UISocial::instance()) social->PushTurnOn();
    return;
  }
  UIProfileMenu* menu = UIProfileMenu::instance();
  // The menu is placed by the button's rectangle, so without a button it is not opened.
  if (menu == nullptr || btn_profile == nullptr) return;
  const FriendGameData& data = *_friend_game_data;
  menu->Show(btn_profile->gameObject()->GetComponent<engine::RectTransform>(), data.user_id, data.castle_level, data.name,
             data.point, true, UIProfileMenu::DEFAULT);
}

void UISocial_Friend::InitSingleton() {
  UISingleton<UISocial_Friend>::InitSingleton();
  // Everything starts hidden, so nothing is seen until Setup has read the login state.
  for (engine::GameObject* o : {root_not_logged_in, root_logged_in}) {
    if (o != nullptr) o->SetActive(false);
  }
  if (item_input_user != nullptr) item_input_user->gameObject()->SetActive(false);
  if (item_my != nullptr) item_my->gameObject()->SetActive(false);
}

void UISocial_Friend::InitUserData() {
  _friend_list.clear();
  _friend_add_list.clear();
}

void UISocial_Friend::OnEnable() { Setup(); }

void UISocial_Friend::Setup() {
  const bool logged_in = SocialControl::is_facebook_logged_in();
  if (root_not_logged_in != nullptr) root_not_logged_in->SetActive(!logged_in);
  if (root_logged_in != nullptr) root_logged_in->SetActive(logged_in);
  if (!logged_in) {
    const auto& dev = SocialHooks::Get().development_build;
    // The hook may be unset, in which case only a GM account gets the developer row.
    const bool developer = UserDataManager::instance().is_gm() || (dev && dev());
    if (item_input_user != nullptr) {
      item_input_user->gameObject()->SetActive(developer);
      if (developer) item_input_user->Setup();
    }
    // With no friends to compare with, the player is first.
    if (item_my_not_logged_in != nullptr) item_my_not_logged_in->SetupMe(1);
    return;
  }
  // Rank 1 stands in until UpdateFriendList writes the computed one.
  if (item_my != nullptr) item_my->SetupMe(1);
  // Enabling the page again during a load must not start a second one, which would empty the list
  // between two deliveries.
  if (!_is_loading_friend) StartLoad();
}

void UISocial_Friend::StartLoad() {
  // The first flag lasts until the final delivery, the second only until Update has sent the
  // request. The request cannot go out here, as the network's friends may not be loaded yet.
  _is_loading_friend = true;
  _waiting_for_network = true;
}

void UISocial_Friend::Update() {
  if (_waiting_for_network) {
    SocialControl* social = SocialControl::instance();
    if (social != nullptr && social->is_facebook_friends_loaded() && FriendDataManager::has_instance()) {
      // Cleared before the request, so that it is sent once and not again in the next frame.
      _waiting_for_network = false;
      _friend_list.clear();
      FriendDataManager::instance().getFriends([](bool is_end, const FriendDataManager::FriendList* list) {
        // The page is looked up when a delivery arrives, so one that comes after the page is gone
        // is dropped.
        if (UISocial_Friend* page = UISocial_Friend::instance()) page->LoadFriendCallback(is_end, list);
      });
    }
  }
  // Merging here rather than in the callback gathers all deliveries since the last frame into one
  // rebuild: parts of 50 and 30 friends cost one ranking, not two.
  if (_friend_add_list.empty()) return;
  FriendRanking::Take(_friend_add_list, GuildScreenKit::MyUserId(), _friend_list);
  _friend_add_list.clear();
  // New friends can shift the rank of those already listed, so the whole list is ranked. The rows
  // come after it, as they show the ranks it writes.
  BuildRank();
  UpdateFriendList();
}

void UISocial_Friend::LoadFriendCallback(bool is_end, const std::vector<std::shared_ptr<FriendGameData>>* new_list) {
  // Done before the null check, so a last delivery without a list still ends the load and lets
  // Setup start another.
  if (is_end) _is_loading_friend = false;
  if (new_list == nullptr) return;
  engine::Log("is_end:{0} new_list:{1}", is_end, new_list->size());
  _friend_add_list.insert(_friend_add_list.end(), new_list->begin(), new_list->end());
}

void UISocial_Friend::BuildRank() {
  const auto& league = UserDataManager::instance().league();
  _my_rank = FriendRanking::Build(league != nullptr ? league->cur_point : 0, _friend_list);
  engine::Log("build rank : {0}", _friend_list.size());
}

void UISocial_Friend::UpdateFriendList() {
  if (item_my == nullptr) return;
  for (UISocial_Friend_Item* item : _item_list) {
    // Switched off as well as destroyed, so an old row is not seen even if its removal is carried
    // out later.
    item->gameObject()->SetActive(false);
    engine::GameObject::Destroy(item->gameObject());
  }
  // The destroyed rows must leave the list, or the next rebuild would reach for them again.
  _item_list.clear();
  item_my->SetupMe(_my_rank);
  for (size_t i = 0; i < _friend_list.size(); ++i) {
    engine::GameObject* copy = engine::GameObject::Instantiate(*item_my->gameObject(), root_item);
    auto* item = copy->GetComponent<UISocial_Friend_Item>();
    item->Link();
    item->Setup(_friend_list[i]);
    if (auto* rect = copy->GetComponent<engine::RectTransform>()) {
      const Vector2f at = item_my->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition();
      // The player's row holds the first place, hence i + 1. With that row at y 400 and rows 100
      // apart, the friends stand at 300, 200 and so on.
      rect->SetAnchoredPosition({at.x, at.y - kRowHeight * static_cast<float>(i + 1)});
    }
    _item_list.push_back(item);
  }
}

void UISocial_Friend::OnBtnFacebook() {
  SocialControl* social = SocialControl::instance();
  // The disabled button doubles as the mark of a login in progress, so a second one cannot start
  // before the callback.
  if (social == nullptr || btn_login_facebook == nullptr || !btn_login_facebook->interactable()) return;
  btn_login_facebook->set_interactable(false);
  engine::Ref<UISocial_Friend> self(this);
  social->LoginFacebook([self] {
    // The game account is bound to the social login as soon as there is one.
    if (SocialControl::is_facebook_logged_in()) {
      if (MainControl* root = MainControl::instance()) {
        root->bindAccount(kBindHintFacebook, -1, [] {
          if (MainControl* r = MainControl::instance()) r->checkNProcessBindAccountResult();
        });
      }
    }
    UISocial_Friend* page = self.get();
    if (page == nullptr) return;
    // Enabled again whether or not the login worked, so the player can retry after a failure.
    if (page->btn_login_facebook != nullptr) page->btn_login_facebook->set_interactable(true);
    page->Setup();
  });
}

void UISocial_Friend::OnBtnFacebookLogout() {
  SocialControl* social = SocialControl::instance();
  if (social == nullptr || !SocialControl::is_facebook_logged_in()) return;
  if (btn_logout_facebook != nullptr) btn_logout_facebook->set_interactable(false);
  engine::Ref<UISocial_Friend> self(this);
  // The Ref lets the callback notice that the page is gone. Setup then shows whichever part fits
  // the login state, so a logout that did not happen leaves the friends on view.
  social->LogoutFacebook([self] {
    UISocial_Friend* page = self.get();
    if (page == nullptr) return;
    if (page->btn_logout_facebook != nullptr) page->btn_logout_facebook->set_interactable(true);
    page->Setup();
  });
}

void UISocial_InputUser_Item::Awake() {
  engine::GameObject& self = *gameObject();
  input_field = PartLink::Own(input_field, self);
  input_field_match_id = PartLink::Own(input_field_match_id, self);
}

void UISocial_InputUser_Item::Setup() {
  // Both fields are emptied each time the row is shown, then the user id takes the input focus.
  for (engine::InputField* field : {input_field, input_field_match_id}) {
    if (field != nullptr) field->set_text({});
  }
  if (input_field != nullptr) input_field->ActivateInputField();
}

void UISocial_InputUser_Item::OnBtnReplay() {
  GuildScreenKit::Sound(Const::UISound_Default_Touch01);
  if (input_field == nullptr || input_field->text().empty()) return;
  int32_t user_id = 0;
  if (!WholeNumber(input_field->text(), user_id)) return;
  int64_t match_id = 0;
  const std::string match_text = input_field_match_id != nullptr ? input_field_match_id->text() : std::string();
  // The match id is optional: "12" with an empty field opens with 12 and 0, while "12" with "7x"
  // does nothing.
  if (!match_text.empty() && !WholeNumber(match_text, match_id)) return;
  if (UIScreenLock* lock = UIScreenLock::instance()) lock->Show();
  ProfileManager::instance().getProfile(user_id, [user_id, match_id](std::shared_ptr<Profile> profile) {
    // The lock is lifted before the profile is looked at, so an unknown user id does not leave the
    // screen locked.
    if (UIScreenLock* lock = UIScreenLock::instance()) lock->Hide();
    if (profile == nullptr) {
      GuildScreenKit::WarnText("No player with that user id");
      return;
    }
    // Done before the log is opened, so that opening does not start from entries kept for this
    // user.
    if (UserMatchLogManager* logs = UserMatchLogManager::instance()) logs->clearCache(user_id);
    if (const auto& open = SocialHooks::Get().open_battle_log) open(user_id, match_id);
  });
}

// BuildInviteFriend leaves its row switched off, so a row is seen only after this call.
void UISocial_InviteFriend_Item::Setup(int) { gameObject()->SetActive(true); }

void UISocial_InviteFriend::InitSingleton() {
  UISingleton<UISocial_InviteFriend>::InitSingleton();
  // The popup starts closed; the friends page's invite button opens it through Show.
  gameObject()->SetActive(false);
}

void UISocial_InviteFriend::OnBtnShowInvitableFriends() {
  if (SocialControl* social = SocialControl::instance()) social->LoadInvitableFriends([] {});
}
