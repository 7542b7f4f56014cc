#pragma once
// A development build's log panel: the engine's log lines as coloured text,
// the newest at the bottom, at most 101 of them, in a panel that slides in
// from above and back. Lines arrive from any thread; they are kept under a
// lock and drawn on the next frame. The last console registered takes them.

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/LogTap.h"
#include "foundation/maths/FloatVector.h"
#include "ui/framework/UISingleton.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class UIConsole : public UISingleton<UIConsole> {
 public:
  // The kinds a log line is of, as the engine's log reports them.
  enum class LogType : uint8_t { Error, Assert, Warning, Log, Exception };

  struct LogData {
    std::string log_string;
    std::string stack_trace;  // kept, not shown
    LogType log_type = LogType::Log;
    std::string MakeString() const;
  };

  static constexpr const char* color_log = "#FFFFFF";
  static constexpr const char* color_warning = "#FFFF00";
  static constexpr const char* color_error = "#FF0000";
  // Lines shown beyond this many push out the oldest.
  static constexpr size_t kMaxLines = 100;

  engine::Text* item_source = nullptr;
  engine::GameObject* item_root = nullptr;
  engine::Text* text_toogle_console = nullptr;
  // The panel that slides (the screen's own object when none is set).
  engine::GameObject* panel = nullptr;

  std::vector<engine::Text*> item_list;
  bool visible_console = false;
  Vector3f pos_show;
  Vector3f pos_hide;

  void InitSingleton() override;
  void Update() override;
  ~UIConsole() override;

  void ShowConsole(bool visible);
  void ToggleConsole();
  // Any thread: only queues the line.
  void LogCallback(std::string_view message, std::string_view stack_trace, LogType type);
  void AppendLog(const LogData& data);

  static const char* TypeName(LogType type);
  // The lines waiting for the next frame (a copy).
  std::vector<LogData> reserved() const;

 private:
  void LayOutLines();

  mutable std::mutex reserved_mutex_;
  std::vector<LogData> reserved_list_;
  std::vector<LogData> drawing_;
};
