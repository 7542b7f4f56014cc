#pragma once
// The keys the program reads. The platform's back key arrives as Escape.

namespace engine {

enum class KeyCode { Escape, Return, Space, Backspace, Tab, Count };

}  // namespace engine
