#pragma once
// The notice layer: short messages over whatever screen is open, each a
// pooled copy of one of seven templates that plays its animation and
// removes itself. Nothing is queued: a notice shows the moment it is asked
// for, different notices can be on screen together, and asking again for a
// notice already on screen (same key) restarts it instead of adding one.
//
// The registry holds one item per key. An item leaves it only while it is
// the item registered under its key, so a later notice that took the key
// over is not dropped by an earlier one's end; and a match start hands back
// every active notice under the layer, registered or not.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "ui/framework/UISingleton.h"

class MsgPackMessage;
class UIInform_Item;

class UIInform : public UISingleton<UIInform> {
 public:
  static constexpr int Type_Info = 0;
  static constexpr int Type_Warn = 1;
  static constexpr int Inform_TownHall2 = 0;
  static constexpr int Inform_TownHall3 = 1;
  static constexpr int Inform_Clock = 2;

  UIInform_Item* source_single = nullptr;
  UIInform_Item* source_single2 = nullptr;
  UIInform_Item* source_multi = nullptr;
  UIInform_Item* source_noti = nullptr;
  UIInform_Item* source_count = nullptr;
  UIInform_Item* source_sudden_death = nullptr;
  UIInform_Item* source_realtime_notice = nullptr;
  std::vector<std::string> type_sprites;    // by notice type
  std::vector<std::string> inform_sprites;  // by inform icon
  engine::Color warn_color_title;
  engine::Color warn_color_desc;
  engine::Color info_color_title;
  engine::Color info_color_desc;
  engine::Color info_color_title_2;  // read by the social screens

  void InitSingleton() override;
  void PrepareBattle() override;

  void Single(int type, const std::string& str, engine::Color clr_title);
  void Single(int type, const std::string& str, bool single2 = false);
  void Noti(int type, int inform, const std::string& title);
  void Noti(int type, int inform, const std::string& title, const std::string& desc1);
  void Multi(int type, int inform, const std::string& title, const std::string& desc1, const std::string& desc2);
  void Count(int type, int inform, const std::string& title);
  void SuddenDeath();
  void Notice(int type, const std::string& str_desc);
  // A reply whose error is a UI string, filled with its parameters.
  void SingleErrorMsg(const std::shared_ptr<MsgPackMessage>& reply);

  void OnDeleteItem(UIInform_Item& item);
  void RemoveAllActivateItem();

  // The item registered under a key, or null (tests, tools).
  UIInform_Item* Find(const std::string& key) const;
  size_t registered_count() const { return _item_map.size(); }

 private:
  const std::string& TypeSprite(int type) const;
  const std::string* InformSprite(int inform) const;
  void AlertFor(int type);
  bool RestartShown(const std::string& key);
  UIInform_Item* Take(const UIInform_Item* source);
  void Register(UIInform_Item& item);
  std::vector<UIInform_Item*> ActiveItems();

  std::map<std::string, UIInform_Item*, std::less<>> _item_map;
  std::vector<UIInform_Item*> scratch_;
};
