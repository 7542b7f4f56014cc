/*
 * Shared helpers for the guild screens, written as free functions that keep no state of their own
 * apart from one fallback material name. They wrap singletons and reference tables that may not
 * exist yet, and answer an absent one with nothing done, an empty text, 0, false or null, so that
 * callers need not test first. The reply helpers tell success from failure, pass the player data
 * in a reply to UserDataManager, or log what went wrong.
 */
#include "ui/screens/social/guild/GuildScreenKit.h"

#include "engine/log/Log.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/util/Util.h"
#include "net/client/HttpClient.h"
#include "net/constants/NetConst.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/RefDataManager.h"
#include "refdata/constants/Const.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/guild/RefGuildConfig.h"
#include "refdata/guild/RefGuildImage.h"
#include "refdata/strings/RefCountryName.h"
#include "refdata/strings/StringManager.h"
#include "social/SocialData.h"
#include "social/guild/GuildDataManager.h"
#include "ui/framework/ReplyText.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/league/LeagueData.h"
#include "userdata/sync/SyncHandler.h"

namespace GuildScreenKit {

void Sound(int32_t id, int limit) {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(id, limit);
}

void Warn(std::string_view key) { WarnText(StringManager::FindUIString(key)); }

void WarnText(const std::string& text) {
  if (UIInform* inform = UIInform::instance()) inform->Single(UIInform::Type_Warn, text);
}

void InfoText(const std::string& text) {
  if (UIInform* inform = UIInform::instance()) inform->Single(UIInform::Type_Info, text, inform->info_color_title_2);
}

// The fallback is static because a reference is returned and must outlive the call. Grey writes
// this name and IsGrey compares with it, so both have to go through this one function.
const std::string& GreyMaterial() {
  static const std::string fallback = "RTS/Grayscale";
  return Const::Material_Grayscale != nullptr ? Const::Material_Grayscale->shader_name() : fallback;
}

// A null graphic, or one that is no Image, fails the cast and is left alone. Turning grey off sets
// an empty material name; it does not bring back a name the image had before.
void Grey(engine::Graphic* graphic, bool grey) {
  if (auto* image = dynamic_cast<engine::Image*>(graphic)) image->set_materialName(grey ? GreyMaterial() : std::string());
}

bool IsGrey(const engine::Graphic* graphic) {
  const auto* image = dynamic_cast<const engine::Image*>(graphic);
  return image != nullptr && image->materialName() == GreyMaterial();
}

// The arrow is greyed before the touch area is tested, so an arrow without an area still changes
// its look. Touches are switched on the area's RaycastTarget, and an area that has none keeps its
// state.
void ArrowState(engine::Image* arrow, engine::Image* touch_area, bool grey) {
  Grey(arrow, grey);
  if (touch_area == nullptr) return;
  if (auto* target = touch_area->gameObject()->GetComponent<engine::RaycastTarget>()) target->set_raycastTarget(!grey);
}

namespace {

// The fallback is used in three cases: no table, no row under the key, or a row of another type. A
// row that is found gives its image text as it stands, even an empty one.
std::string ImageSprite(int32_t key, const char* fallback) {
  const auto* table = RefDataManager::FindRefDataDic<RefGuildImage>();
  if (table != nullptr) {
    if (auto it = table->find(key); it != table->end()) {
      if (const auto* row = dynamic_cast<const RefGuildImage*>(it->second.get())) return row->image;
    }
  }
  return fallback;
}

}  // namespace

// RefGuildImage makes the table key from the image id, with separate key functions for backs and
// symbols, so an id must go to the function of its own kind.
std::string BackSprite(int32_t image_id) {
  return ImageSprite(RefGuildImage::GetKey_Guild_Back(image_id), "icon_guild_bg01");
}

std::string SymbolSprite(int32_t image_id) {
  return ImageSprite(RefGuildImage::GetKey_Guild_Symbol(image_id), "icon_guild_symbol01");
}

void SetSprite(engine::Image* image, const std::string& sprite) {
  if (image != nullptr) image->set_sprite(sprite);
}

std::string BtnFrame(int index) {
  Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  if (icons == nullptr) return {};
  auto frame = icons->GetBtnFrame(index);
  return frame != nullptr ? frame->name : std::string();
}

// The table is tested before GetValue is asked. The cast drops a fraction, so 2.9 would come out
// as 2.
int32_t ConfigInt(std::string_view key) {
  if (RefDataManager::FindRefDataDic<RefGuildConfig>() == nullptr) return 0;
  return static_cast<int32_t>(RefGuildConfig::GetValue(key));
}

// Rows are keyed by the hash of the country code, so the code must be spelled just as it was when
// the key was made. The caller borrows the row from the table and must not delete it.
const RefCountryName* CountryRow(std::string_view code) {
  const auto* table = RefDataManager::FindRefDataDic<RefCountryName>();
  if (table == nullptr) return nullptr;
  auto it = table->find(Util::MakeHashCode(code));
  return it != table->end() ? dynamic_cast<const RefCountryName*>(it->second.get()) : nullptr;
}

std::string UserCountry() {
  if (!UserDataManager::is_instance_created()) return {};
  const auto& game = UserDataManager::instance().game_data();
  return game != nullptr ? game->user_cc : std::string();
}

const RefCountryName* DefaultCountry() {
  const auto* table = RefDataManager::FindRefDataDic<RefCountryName>();
  if (table == nullptr) return nullptr;
  // This row is found by a stored key, not by hashing a code as CountryRow does. Once it exists
  // the search ends here, and the player's own country is not tried.
  if (auto it = table->find(Const::RefCountryName_Area_Code[0]); it != table->end()) {
    return dynamic_cast<const RefCountryName*>(it->second.get());
  }
  if (const RefCountryName* own = CountryRow(UserCountry())) return own;
  // An empty table has no first row to dereference, hence the test before begin().
  return table->empty() ? nullptr : dynamic_cast<const RefCountryName*>(table->begin()->second.get());
}

GuildDataManager* MyStore() {
  const auto& mine = SocialData::guild_data_manager_ptr();
  return mine.get();
}

bool IsGuildMember() {
  GuildDataManager* mine = MyStore();
  return mine != nullptr && mine->User_Guild() != nullptr && mine->User_Guild()->IsGuildMember();
}

// 0 stands for no store or no guild record. Membership itself is not tested here; IsGuildMember
// does that.
int32_t MyGuildId() {
  GuildDataManager* mine = MyStore();
  return mine != nullptr && mine->User_Guild() != nullptr ? mine->User_Guild()->guild_id : 0;
}

int32_t MyUserId() {
  if (!UserDataManager::is_instance_created()) return 0;
  const auto& game = UserDataManager::instance().game_data();
  return game != nullptr ? game->user_id : 0;
}

int32_t MyLeaguePoint() {
  if (!UserDataManager::is_instance_created()) return 0;
  const auto& league = UserDataManager::instance().league();
  return league != nullptr ? league->cur_point : 0;
}

HttpClient* Client() { return &HttpClient::instance(); }

bool Succeeded(const std::shared_ptr<MsgPackMessage>& reply) { return ReplyText::Succeeded(reply); }

// False also comes back for a successful reply that simply carries no sync data, so it is not a
// sign of a failed request; Succeeded answers that question.
bool ApplySync(const std::shared_ptr<MsgPackMessage>& reply) {
  if (reply == nullptr || !UserDataManager::is_instance_created()) return false;
  const MsgPackValue* sync = reply->get(NetConst::Message_SyncData);
  if (sync == nullptr) return false;
  const SyncData* node = AsSyncNode(*sync);
  if (node == nullptr) {
    engine::LogWarning("sync_data of the wrong kind: {0}", sync->KindName());
    return false;
  }
  UserDataManager::instance().SyncData(node);
  return true;
}

void LogFailure(std::string_view what, const std::shared_ptr<MsgPackMessage>& reply) {
  // The text is passed as an argument and not as the format itself, so braces inside it are not
  // read as placeholders.
  engine::LogError("{0}", what);
  engine::LogError("error_code : {0}", ReplyText::ErrorCode(reply));
  engine::LogError("error_msg : {0}", ReplyText::ErrorMessage(reply));
}

size_t Utf16Length(std::string_view text) {
  size_t units = 0;
  for (unsigned char c : text) {
    // Continuation bytes have the form 10xxxxxx and add nothing, while a lead byte from 0xF0 up
    // starts a four-byte character and adds two. The bytes C3 A9 give 1 and F0 9F 98 80 give 2.
    // Nothing is validated, so the text must already be proper UTF-8.
    if ((c & 0xC0) != 0x80) units += c >= 0xF0 ? 2 : 1;
  }
  return units;
}

std::string Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\r\f\v";
  const size_t first = text.find_first_not_of(kSpace);
  // Empty and all-blank texts end here, so below this line last exists and is not before first.
  // For " ab " first is 1 and last is 2, and substr takes 2 - 1 + 1 = 2 characters.
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(kSpace);
  return std::string(text.substr(first, last - first + 1));
}

std::string Format(std::string_view key, std::initializer_list<std::string> args) {
  return StringManager::Format(StringManager::FindUIString(key), std::vector<std::string>(args));
}

}  // namespace GuildScreenKit
