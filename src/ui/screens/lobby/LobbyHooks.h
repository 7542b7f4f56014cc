#pragma once
// The one registry through which the lobby reaches screens and services that
// are built elsewhere or later (the shop, the social page, the battle page,
// the castle diorama, the tutorial director, ...). An entry is named
// "Screen.Operation" ("UICashShop.Show", "UIRanking.Shown"); an entry never
// installed does nothing, and a query never installed answers its default,
// so the lobby runs before those screens exist. Looking an entry up does not
// touch the heap.

#include <functional>
#include <unordered_map>
#include <string>
#include <string_view>

class LobbyHooks {
 public:
  using Action = std::function<void()>;
  using Query = std::function<int()>;

  static void SetAction(std::string name, Action action);
  static void SetQuery(std::string name, Query query);
  // Runs the action named; nothing when none is installed.
  static void Run(std::string_view name);
  static int Ask(std::string_view name, int absent = 0);
  static bool Has(std::string_view name);
  // Forgets every entry (a fresh client, tests).
  static void Clear();

  // A screen of later work: "<screen>.Shown", ".Show", ".Close", ".Activate".
  static bool Shown(std::string_view screen);
  static void Show(std::string_view screen);
  static void Close(std::string_view screen);
  static void Activate(std::string_view screen);
  // Installs the four entries of a screen at once.
  static void SetScreen(const std::string& screen, Query shown, Action show, Action close, Action activate = {});

 private:
  // Looked up by a view of the name, without making a string of it.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  template <class T>
  using Table = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;
  static Table<Action>& actions();
  static Table<Query>& queries();
  static void RunSuffixed(std::string_view screen, std::string_view suffix);
};
