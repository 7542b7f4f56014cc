// The start-up calls of the game-server client: choosing the server URL,
// consent, login with the primary-server redirect, account binding and the
// agreement update.
#include <algorithm>

#include "engine/app/DeviceInfo.h"
#include "engine/web/HostResolver.h"
#include "engine/log/Log.h"
#include "foundation/jobs/AsyncJobManager.h"
#include "foundation/jobs/AsyncJob_Bare.h"
#include "net/http/MessageID.h"
#include "net/constants/NetConst.h"
#include "net/http/ProtocolDate.h"
#include "net/http/ServerConfig.h"
#include "net/client/GameServerUrl.h"
#include "net/client/HttpClient.h"
#include "refdata/constants/ConstKeys.h"
#include "userdata/LocalPref.h"
#include "userdata/account/UserSystem.h"

namespace {

// Added to the configured URL only. A cached primary URL is used as it stands and so has to
// contain its full path already.
constexpr std::string_view kGamePath = "/game";

// Resolves the host on worker 0, behind the calls already queued there, and
// logs what the resolver calls it. The URL is left as it is: the TLS check
// and the configuration name the same host, and a resolver's answer must
// not move the client to another one.
void ResolveThenCall(const std::string& url, std::function<void()> callback) {
  // A URL that cannot be split, or a missing job manager, skips the lookup and runs the callback
  // before this function returns.
  std::optional<GameServerUrl> parts = GameServerUrl::Split(url);
  if (!parts || AsyncJobManager::instance() == nullptr) {
    if (callback) callback();
    return;
  }
  // Shared by both lambdas: the worker writes the name and the completion reads it afterwards. It
  // stays empty if the lookup finds nothing.
  auto canonical = std::make_shared<std::optional<std::string>>();
  AsyncJob_Bare::StartJob(
      [host = parts->host, canonical](AsyncJob_Bare& job) {
        *canonical = engine::ResolveCanonicalName(host);
        job.SetSuccess(canonical->has_value());
      },
      [host = parts->host, url, canonical, callback = std::move(callback)](AsyncJob_Bare& job) {
        if (*canonical) {
          engine::Log("resolve dns {0} -> {1} : {2}", host, **canonical, url);
        } else {
          engine::LogError("resolve dns fail : {0}", host);
        }
        // Not from inside its own completion: Delete drops the callbacks.
        AsyncJob_Bare* done = &job;
        AsyncJobManager::instance()->callOnMainThread([done] { done->Delete(); });
        // Runs whether or not the name was resolved, so a failed lookup is logged but does not
        // stop the start-up.
        if (callback) callback();
      });
}

// A missing text becomes a null value, so the field is still present and differs from an empty
// text.
MsgPackValue TextOrNull(const std::optional<std::string>& text) {
  return text ? MsgPackValue(*text) : MsgPackValue();
}

}  // namespace

// Accepts a primary server if it has the configured scheme and its host is the configured one or a
// listed one. The scheme is checked first, so with https configured, an http URL is refused even
// for a listed host. The path plays no part.
bool HttpClient::IsAllowedPrimary(const std::string& url) const {
  std::optional<GameServerUrl> primary = GameServerUrl::Split(url);
  std::optional<GameServerUrl> configured = GameServerUrl::Split(ServerConfig::current().server_url);
  if (!primary || !configured || primary->scheme != configured->scheme) return false;
  if (primary->host == configured->host) return true;
  const auto& hosts = ServerConfig::current().primary_gs_hosts;
  return std::any_of(hosts.begin(), hosts.end(), [&](const std::string& host) {
    // List entries are bare hosts, so the scheme is put in front to let the same splitter read
    // both sides. An entry it cannot read simply matches nothing.
    std::optional<GameServerUrl> allowed = GameServerUrl::Split(configured->scheme + "://" + host);
    return allowed && allowed->host == primary->host;
  });
}

void HttpClient::DropPrimaryCache(const char* why) {
  int32_t key = makePrimaryGSCacheKey();
  // Leaves early when nothing is stored, which also keeps the log free of removals that did not
  // happen.
  if (!LocalPref::contains(key)) return;
  engine::Log("remove primary gs cache : {0} ({1})", ServerConfig::current().server_url, why);
  LocalPref::remove(key);
}

// Must run before Login, which posts to the server_url_ chosen here. It starts from the configured
// server and switches to the cached primary if that is still allowed, so a changed configuration
// overrules an old redirect.
void HttpClient::prepareServerUrl(std::function<void()> callback) {
  server_url_ = ServerConfig::current().server_url + std::string(kGamePath);
  is_online_ = false;
  is_cached_url_ = false;
  std::string cached = LocalPref::getString(makePrimaryGSCacheKey(), "");
  if (!cached.empty()) {
    if (IsAllowedPrimary(cached)) {
      engine::Log("primary gs url is cached : {0} -> {1}", server_url_, cached);
      is_cached_url_ = true;
      server_url_ = cached;
    } else {
      engine::LogWarning("primary gs cache ignored : {0} is not a configured server", cached);
      DropPrimaryCache("not a configured server");
    }
  }
  // With a cached URL or one without https there is no lookup, and the callback runs before this
  // method returns. Otherwise it runs later, so callers must cope with both.
  if (is_cached_url_ || server_url_.find("https://") == std::string::npos) {
    if (callback) callback();
    return;
  }
  ResolveThenCall(server_url_, std::move(callback));
}

// Shared by Login and ChangeAgreement, so both report the same stored choices. Unset preferences
// count as revision 1, both push settings 1, targeting 0 and under_sixteen 0. The birth day is 0
// unless under_sixteen is exactly 1.
void HttpClient::PutAgreement(MsgPackMessage& request) const {
  using namespace Const;
  const int32_t under_sixteen = LocalPref::getInt(PrefID_GDPR_PrivacyPolicy_UnderSixteen, 0);
  // A birth day is sent only for a player under sixteen.
  const int64_t birth_day =
      under_sixteen == 1
          ? Util::UnixTimestampFromDateTime(LocalPref::getDateTime(PrefID_GDPR_PrivacyPolicy_BirthDay, Util::UtcNow()))
          : 0;
  request.put("privacy_policy_revision", MsgPackValue(LocalPref::getInt(PrefID_GDPR_PrivacyPolicy_Revision, 1)));
  request.put("push", MsgPackValue(LocalPref::getInt(PrefID_Receive_Push, 1)));
  request.put("nighttime_push", MsgPackValue(LocalPref::getInt(PrefID_Receive_Push_Night, 1)));
  request.put("under_sixteen", MsgPackValue(under_sixteen));
  request.put("birth_day", MsgPackValue(birth_day));
  request.put("targeting_ad", MsgPackValue(LocalPref::getInt(PrefID_GDPR_TargetingAD, 0)));
}

void HttpClient::Login(Callback callback) {
  HttpClientHost& h = host();
  const SocialLogin social = h.social_login();
  const std::string uuid = getUUID();
  auto request = MsgPackMessage::createReq(MessageID::Login);
  request->put("uuid", MsgPackValue(uuid));
  request->put("pid_type", MsgPackValue(social.pid_type));
  request->put("pid", MsgPackValue(social.pid));
  request->put("fb_id", TextOrNull(social.fb_id));
  request->put("hardware_model", MsgPackValue(engine::DeviceInfo::Model()));
  request->put("operating_system", MsgPackValue(engine::DeviceInfo::OperatingSystem()));
  request->put("client_version", MsgPackValue(h.client_version()));
  request->put("firebase_token", TextOrNull(h.push_token()));
  request->put("lcid", MsgPackValue(h.lcid()));
  request->put("cc", MsgPackValue(h.country_code()));
  request->put("protocol_date", MsgPackValue(ProtocolDate::GetLastDate()));
  PutAgreement(*request);

  // The client counts as offline until OnLoginReply has seen an OK result.
  is_online_ = false;
  h.SetCrashMetadata("ordovane_uuid", uuid);
  Post(server_url_, std::move(request), false, [callback = std::move(callback)](std::shared_ptr<MsgPackMessage> reply) {
    // The client is looked up again because it may be gone by the time the reply arrives. In that
    // case the reply is dropped and the caller's callback does not run.
    if (HttpClient* client = HttpClient::instance_if_any()) client->OnLoginReply(std::move(reply), callback);
  });
}

namespace {

// The primary server the reply names; empty when none (or unreadable).
std::string PrimaryOf(const MsgPackMessage& reply) {
  const MsgPackValue* value = reply.get("system");
  if (value == nullptr) return {};
  // A record that cannot be read must not fail a login the server accepted. It is logged and
  // treated as naming no primary.
  try {
    std::shared_ptr<UserSystem> system = value->AsRecord<UserSystem>();
    return system ? system->primary_gs : std::string();
  } catch (const std::exception& e) {
    engine::LogWarning("login reply system unreadable : {0}", e.what());
    return {};
  }
}

}  // namespace

// Gives an empty text both when the field is missing and when it holds something other than a
// string.
std::string HttpClient::ErrorText(const MsgPackMessage& reply) {
  const MsgPackValue* value = reply.get(NetConst::Message_ErrorMessage);
  const std::string* text = value == nullptr ? nullptr : value->Get<std::string>();
  return text == nullptr ? std::string() : *text;
}

namespace {

// A missing field and one of another type both read as 0, so callers cannot tell them from a real
// 0.
int32_t IntOr0(const MsgPackMessage& reply, std::string_view name) {
  const MsgPackValue* value = reply.get(name);
  const int32_t* number = value == nullptr ? nullptr : value->Get<int32_t>();
  return number == nullptr ? 0 : *number;
}

}  // namespace

// Settles the login state and then passes the reply on. A redirect does not switch servers here:
// it caches the new URL and turns the reply into a failure, and the next prepareServerUrl and
// Login use that URL.
void HttpClient::OnLoginReply(std::shared_ptr<MsgPackMessage> reply, const Callback& callback) {
  if (reply == nullptr) {
    reply = MsgPackMessage::createFail(NetConst::ErrorCode::HTTP_CALL_FAIL_EXCEPTION_ETC, "msg_ack is null");
  }
  // Again only when this login reached the server the last one named: a
  // round that fell back to the configured server follows its redirect.
  const bool redirected_before = redirected_ && is_cached_url_;
  // Cleared once read, so the mark lasts for one login. Example: a first login is redirected and
  // sets it; the second, on the cached URL, finds it set and stays even if yet another server is
  // named.
  redirected_ = false;
  if (ResultCode(*reply) != NetConst::Result_OK) {
    is_online_ = false;
    // Dropped before the callback runs, so a retry started from there goes back to the configured
    // server.
    DropPrimaryCache("login failed");
    if (callback) callback(std::move(reply));
    return;
  }
  is_online_ = true;
  const std::string primary = PrimaryOf(*reply);
  if (!primary.empty() && primary != server_url_) {
    if (!IsAllowedPrimary(primary)) {
      engine::LogWarning("primary gs ignored : {0} is not a configured server", primary);
    } else if (redirected_before) {
      // Two servers naming each other would send the start-up round for
      // ever: the server that took this login keeps the player.
      engine::LogWarning("primary gs redirect again : {0} -> {1}, staying", server_url_, primary);
    } else {
      is_online_ = false;
      redirected_ = true;
      // The server's OK is replaced by the redirect code, so the caller sees a failed login and
      // does not go on with this server.
      reply->remove(NetConst::Message_Result);
      reply->put(NetConst::Message_Result, MsgPackValue(NetConst::ErrorCode::HTTP_CALL_FAIL_PRIMARY_GS_DIFFERENT));
      LocalPref::setString(makePrimaryGSCacheKey(), primary);
      engine::Log("server_url <> primary_gs : {0} <> {1}", server_url_, primary);
    }
  }
  // Read after a redirect too. Absent fields give 0, which clears values left from an earlier
  // login.
  user_grade_ = IntOr0(*reply, "user_grade");
  if (user_grade_ != 0) engine::LogWarning("user_grade : {0}", user_grade_);
  purchase_force_complete_ = IntOr0(*reply, "force_complete");
  if (callback) callback(std::move(reply));
}

void HttpClient::CheckLicense(Callback callback) {
  HttpClientHost& h = host();
  auto request = MsgPackMessage::createReq(MessageID::CheckLicense);
  request->put("operating_system", MsgPackValue(engine::DeviceInfo::OperatingSystem()));
  request->put("client_version", MsgPackValue(h.client_version()));
  request->put("cc", MsgPackValue(h.country_code()));
  Call(std::move(request), [callback = std::move(callback)](std::shared_ptr<MsgPackMessage> reply) {
    HttpClient* client = HttpClient::instance_if_any();
    // After a refused consent the cached primary is forgotten, so the next round asks the
    // configured server. The caller's callback runs even when the client is gone, unlike in Login.
    if (client != nullptr && ResultCode(*reply) != NetConst::Result_OK) client->DropPrimaryCache("consent failed");
    if (callback) callback(std::move(reply));
  });
}

// Sends the social login and the device id together, along with the user id the caller selected. A
// missing fb_id goes as null, as in Login.
void HttpClient::BindAccount(int32_t force_selected_user_id, Callback callback) {
  const SocialLogin social = host().social_login();
  auto request = createReq(MessageID::BindAccount);
  request->put("pid_type", MsgPackValue(social.pid_type));
  request->put("pid", MsgPackValue(social.pid));
  request->put("uuid", MsgPackValue(getUUID()));
  request->put("fb_id", TextOrNull(social.fb_id));
  request->put("force_selected_user_id", MsgPackValue(force_selected_user_id));
  request->put("bind_type", MsgPackValue(int32_t{1}));
  // The account and device ids stay out of the log.
  engine::Log("bind account req : pid_type[{0}] force_selected_user_id[{1}]", social.pid_type,
              force_selected_user_id);
  Call(std::move(request), std::move(callback));
}

// Reads the choices from the local preferences, so they must be stored before this call. A failure
// is only logged; the caller is not told and nothing is sent again from here.
void HttpClient::ChangeAgreement() {
  auto request = createReq(MessageID::ChangeAgreement);
  PutAgreement(*request);
  Call(std::move(request), [](std::shared_ptr<MsgPackMessage> reply) {
    if (ResultCode(*reply) == NetConst::Result_OK) return;
    engine::LogError("change agreement fail");
    engine::LogError("{0}", ErrorText(*reply));
  });
}
