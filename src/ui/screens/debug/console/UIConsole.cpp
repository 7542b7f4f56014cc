/*
 * Carries engine log lines from whichever thread wrote them to text labels on the panel. The
 * shared tap passes a line to the live console, whose LogCallback queues it; Update swaps the
 * queue out and AppendLog makes a label for each line and lays the stack out again. Two locks are
 * involved, g_live_mutex for which console is live and reserved_mutex_ for its queue. The tap
 * takes them in that order, so code holding reserved_mutex_ must not go on to take g_live_mutex.
 */
#include "ui/screens/debug/console/UIConsole.h"

#include <fmt/format.h>

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"

namespace {

constexpr int kCacheTypeLine = 1;

// The console lines go to, for the one tap that every console shares: a
// worker's line and the console's end are ordered by this lock.
std::mutex g_live_mutex;
UIConsole* g_live = nullptr;

// The engine reports three levels, so Assert and Exception never come from the tap, only from
// direct calls to LogCallback or AppendLog.
UIConsole::LogType TypeOf(engine::LogLevel level) {
  switch (level) {
    case engine::LogLevel::kError: return UIConsole::LogType::Error;
    case engine::LogLevel::kWarning: return UIConsole::LogType::Warning;
    case engine::LogLevel::kInfo: break;
  }
  return UIConsole::LogType::Log;
}

engine::Color ColorOf(UIConsole::LogType type) {
  switch (type) {
    case UIConsole::LogType::Error:
    case UIConsole::LogType::Assert:
    case UIConsole::LogType::Exception: return {1.0f, 0.0f, 0.0f, 1.0f};
    case UIConsole::LogType::Warning: return {1.0f, 1.0f, 0.0f, 1.0f};
    case UIConsole::LogType::Log: break;
  }
  return {1.0f, 1.0f, 1.0f, 1.0f};
}

}  // namespace

const char* UIConsole::TypeName(LogType type) {
  switch (type) {
    case LogType::Error: return "Error";
    case LogType::Assert: return "Assert";
    case LogType::Warning: return "Warning";
    case LogType::Log: return "Log";
    case LogType::Exception: return "Exception";
  }
  return "Log";
}

// An error "disk full" becomes "<color=#FF0000>[Error]:disk full</color>". The colour is the third
// argument, though it is printed first.
std::string UIConsole::LogData::MakeString() const {
  const char* color = color_log;
  if (log_type == LogType::Error || log_type == LogType::Assert || log_type == LogType::Exception) {
    color = color_error;
  } else if (log_type == LogType::Warning) {
    color = color_warning;
  }
  return fmt::format("<color={2}>[{0}]:{1}</color>", TypeName(log_type), log_string, color);
}

void UIConsole::InitSingleton() {
  UISingleton<UIConsole>::InitSingleton();
  // The static makes the tap once per process, however many consoles are registered. It captures
  // no console but looks up g_live for each line, so it can outlive them all; while none is live,
  // lines are dropped.
  static const engine::LogTapId tap = engine::AddLogTap([](engine::LogLevel level, std::string_view text) {
    std::lock_guard lock(g_live_mutex);
    if (g_live != nullptr) g_live->LogCallback(text, {}, TypeOf(level));
  });
  (void)tap;
  {
    std::lock_guard lock(g_live_mutex);
    g_live = this;
  }
  // The template is never shown itself; LayOutLines switches its copies on and off.
  if (item_source != nullptr) item_source->gameObject()->SetActive(false);
  engine::GameObject* moved = panel != nullptr ? panel : gameObject();
  // The present place is taken as the shown one, so the panel must not be moved away before this
  // runs.
  pos_show = moved->transform().localPosition();
  const auto* rect = moved->GetComponent<engine::RectTransform>();
  const float height = rect != nullptr ? rect->size().y : 0.0f;
  // Hidden means moved up by its own height: a panel 400 high centred at 300 goes to 700, just off
  // the top. Without a rectangle the height is 0 and both places are the same.
  pos_hide = {pos_show.x, pos_show.y + height, pos_show.z};
  ShowConsole(false);
}

// Taking the lock waits for a line that is being handed over, so no thread is still inside
// LogCallback through g_live afterwards. A console registered later stays live, since only this
// one's own entry is cleared.
UIConsole::~UIConsole() {
  std::lock_guard lock(g_live_mutex);
  if (g_live == this) g_live = nullptr;
}

void UIConsole::ShowConsole(bool visible) {
  visible_console = visible;
  engine::GameObject* moved = panel != nullptr ? panel : gameObject();
  moved->transform().SetLocalPosition(visible ? pos_show : pos_hide);
  if (text_toogle_console != nullptr) text_toogle_console->set_text(visible ? "Hide" : "Show");
}

void UIConsole::ToggleConsole() { ShowConsole(!visible_console); }

// Copies both texts, because the views may not outlast the call while the line waits for Update.
void UIConsole::LogCallback(std::string_view message, std::string_view stack_trace, LogType type) {
  std::lock_guard lock(reserved_mutex_);
  reserved_list_.push_back({std::string(message), std::string(stack_trace), type});
}

std::vector<UIConsole::LogData> UIConsole::reserved() const {
  std::lock_guard lock(reserved_mutex_);
  return reserved_list_;
}

void UIConsole::Update() {
  {
    std::lock_guard lock(reserved_mutex_);
    if (reserved_list_.empty()) return;
    // drawing_ is empty here, as every Update clears it at the end, so the swap leaves an empty
    // queue and holds the lock only briefly.
    std::swap(drawing_, reserved_list_);
  }
  // Drawn outside the lock: a line logged while drawing waits for the next frame.
  for (const LogData& data : drawing_) AppendLog(data);
  drawing_.clear();
}

void UIConsole::AppendLog(const LogData& data) {
  if (item_source == nullptr || item_root == nullptr) return;
  // Tested before the new line is added, so the list settles at 101 labels, and from then on each
  // new line removes one.
  if (item_list.size() > kMaxLines) {
    engine::Text* oldest = item_list.front();
    item_list.erase(item_list.begin());
    GameObjectCache::Delete(engine::Ref<engine::Transform>(&oldest->transform()));
  }
  engine::Text* line = GameObjectCache::Make(*item_source, &item_root->transform(), kCacheTypeLine);
  line->set_text(data.MakeString());
  // The drawing takes one colour a label: the tag's, so the kind shows.
  line->set_color(ColorOf(data.log_type));
  // Keeps the order of the children the same as in item_list, oldest first.
  line->transform().SetAsLastSibling();
  item_list.push_back(line);
  LayOutLines();
}

// The newest line takes the template's place at the bottom, the older ones
// stack above it; those that would rise past the top of the line area stay
// kept but hidden.
void UIConsole::LayOutLines() {
  const auto* source = item_source->gameObject()->GetComponent<engine::RectTransform>();
  const auto* area = item_root->GetComponent<engine::RectTransform>();
  if (source == nullptr) return;
  const Vector2f bottom = source->anchoredPosition();
  // A template without a height counts as 1, so lines still get separate places.
  const float height = source->size().y > 0.0f ? source->size().y : 1.0f;
  // The distance from the template's centre to the top of the area: in an area 380 high with the
  // template at -179, 190 + 179 = 369. Without an area the room grows with the list and every line
  // fits.
  const float room = area != nullptr ? area->size().y / 2 - bottom.y : height * static_cast<float>(item_list.size());
  const size_t n = item_list.size();
  for (size_t i = 0; i < n; ++i) {
    // Counted from the end: with three lines of height 22 the offsets are 44, 22 and 0.
    const float above = static_cast<float>(n - 1 - i) * height;
    engine::Text* line = item_list[i];
    if (auto* rect = line->gameObject()->GetComponent<engine::RectTransform>()) {
      rect->SetAnchoredPosition({bottom.x, bottom.y + above});
    }
    // The whole line has to fit, so its upper edge is tested. With a room of 369 the 17th line
    // from the bottom ends at 352 + 11 = 363 and shows; the 18th would end at 385 and is hidden.
    line->gameObject()->SetActive(above + height / 2 <= room);
  }
}
