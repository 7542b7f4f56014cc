#pragma once
// What the device and the application package tell the program: the
// device's language, the read-only folder of files shipped inside the
// application, and the request to quit. The host (or a test) sets them; the
// headless defaults are an English device, "data" beside the working
// folder and no quit asked. Main thread only.

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// The device languages the program tells apart; every other one is `Other`.
enum class SystemLanguage {
  English,
  Korean,
  Chinese,  // no script variant given
  ChineseSimplified,
  ChineseTraditional,
  Thai,
  German,
  French,
  Portuguese,
  Spanish,
  Russian,
  Italian,
  Japanese,
  Other,
};

class Application {
 public:
  static SystemLanguage systemLanguage() { return system_language_; }
  static void SetSystemLanguage(SystemLanguage language) { system_language_ = language; }

  // The folder of files shipped with the application. On a packaged build it
  // may be a URL ("jar:file://..."), read with a web request.
  static const std::string& streamingAssetsPath() { return data_path_; }
  static void SetStreamingAssetsPath(std::string path) { data_path_ = std::move(path); }

  // Asks the host to end the run after this frame.
  static void Quit() { quit_requested_ = true; }
  static bool quitRequested() { return quit_requested_; }
  static void ClearQuitRequest() { quit_requested_ = false; }

  // Hands an address to the platform's browser or store app. Headless, the
  // addresses are recorded in order, for the host and tests to read.
  static void OpenURL(std::string url) { opened_urls_.push_back(std::move(url)); }
  static const std::vector<std::string>& openedURLs() { return opened_urls_; }
  static void ClearOpenedURLs() { opened_urls_.clear(); }

 private:
  static inline SystemLanguage system_language_ = SystemLanguage::English;
  static inline std::string data_path_ = "data";
  static inline bool quit_requested_ = false;
  static inline std::vector<std::string> opened_urls_;
};

}  // namespace engine
