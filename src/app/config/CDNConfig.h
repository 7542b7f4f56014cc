#pragma once
// The two CDN bases every content address is built on: a primary and a
// secondary one, both replaceable by the remote configuration and
// overridden per country. Main thread only.
//
// A base from outside (the configuration's "cdn" pair or a country's) is
// only taken when it names a host with one of the schemes of the built-in
// bases: a configuration cannot move content to plain http under https or
// to an address without a host.

#include <array>
#include <optional>
#include <string>
#include <string_view>

class JsonObject;

class CDNConfig {
 public:
  // The built-in bases, settings of the build, without a trailing slash.
  static inline std::string url_cloud_front = "https://cdn-a.ordovane.net";
  static inline std::string url_akamai_front = "https://cdn-b.ordovane.net";
  // 0 the primary base, 1 the secondary one.
  static inline std::array<std::string, 2> default_url_bases{url_cloud_front, url_akamai_front};

  // Sets the built-in bases and goes back to them (the host, tests).
  static void SetBuiltInBases(std::string primary, std::string secondary);
  static bool UsesBuiltInBases() {
    return default_url_bases[0] == url_cloud_front && default_url_bases[1] == url_akamai_front;
  }

  static std::string getBaseURL(bool primary);
  static std::string makeURL(bool primary, std::string_view path);
  static std::string makeURL_AppConfig(bool primary);
  // "config/{platform}_{version}.json", the path of the configuration file.
  static std::string path_AppConfig();
  static std::string makeURL_ServerStatus(bool primary, std::string_view server_id);
  static std::string makeURL_PingList(bool primary, std::string_view server_id);
  static std::string makeURL_Flag(bool primary, std::string_view cc);
  static std::string makeURL_Notice(bool primary, std::string_view path);
  static std::string makeURL_AIData(bool primary, std::string_view path);

  // Takes the "cdn" pair of a custom section; a pair that cannot be used
  // leaves the bases as they are (logged).
  static void parseCDNList(const JsonObject& custom_config);
  // The two bases of a "cdn" pair, or none (logged) when it is not two usable
  // bases.
  static std::optional<std::array<std::string, 2>> ReadCDNPair(const JsonObject& section);
  // A base from outside may stand in for a built-in one.
  static bool IsAcceptableBase(const std::string& base);

  // A name from outside that goes into a CDN path as one segment: no
  // separators, no "..", nothing that would change the query.
  static bool IsSafePathSegment(std::string_view name);

  // Points the constant tables and the AI data files at these bases.
  static void InstallHooks();
};
