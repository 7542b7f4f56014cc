#pragma once
// Small pieces every guild screen shares: sounds, toasts, the grey look of
// a control that takes no touches, the emblem's sprites, configuration
// values, country rows, the player's own guild and the reading of replies.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class GuildDataManager;
class HttpClient;
class MsgPackMessage;
class RefCountryName;
namespace engine {
class Graphic;
class Image;
}  // namespace engine

namespace GuildScreenKit {

void Sound(int32_t id, int limit = 1);
// A warning toast of a UI string, and the same for a text made already.
void Warn(std::string_view key);
void WarnText(const std::string& text);
// An information toast in the second title colour.
void InfoText(const std::string& text);

// The grey material on an image (a text keeps its look: it has no material).
void Grey(engine::Graphic* graphic, bool grey);
bool IsGrey(const engine::Graphic* graphic);
const std::string& GreyMaterial();
// An arrow's image and its touch area: grey and deaf, or neither.
void ArrowState(engine::Image* arrow, engine::Image* touch_area, bool grey);

// The emblem's sprites of image ids, with the defaults for ids without a row.
std::string BackSprite(int32_t image_id);
std::string SymbolSprite(int32_t image_id);
void SetSprite(engine::Image* image, const std::string& sprite);
// A button frame of the icon packs ("" without icons or frame).
std::string BtnFrame(int index);

// A guild configuration value, truncated; 0 for a missing key.
int32_t ConfigInt(std::string_view key);

const RefCountryName* CountryRow(std::string_view code);
// "ANY", else the player's own country, else the first row; null without rows.
const RefCountryName* DefaultCountry();
std::string UserCountry();

// The player's own store and standing.
GuildDataManager* MyStore();
bool IsGuildMember();
int32_t MyGuildId();
int32_t MyUserId();
int32_t MyLeaguePoint();

HttpClient* Client();
bool Succeeded(const std::shared_ptr<MsgPackMessage>& reply);
// Applies the reply's "sync_data" to the player data; false without one
// (or with one of the wrong kind, logged).
bool ApplySync(const std::shared_ptr<MsgPackMessage>& reply);
// The three lines of a refused reply: what, its code, its text.
void LogFailure(std::string_view what, const std::shared_ptr<MsgPackMessage>& reply);

// UTF-16 code units of a UTF-8 text (a character past the basic plane
// counts two), and the text without white space at either end.
size_t Utf16Length(std::string_view text);
std::string Trim(std::string_view text);

// The UI string of a key used as a format.
std::string Format(std::string_view key, std::initializer_list<std::string> args);

}  // namespace GuildScreenKit
