#pragma once
// The help request page of the mail screen: a category from the configured
// list (a switched-off category is not offered) and a message to the
// operators. Nothing goes out without a category or with an empty message
// (spaces count as a message); a sent request turns the screen to the box.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/framework/UISingleton.h"

namespace engine {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace engine

class UIMail_CategoryItem : public engine::Component {
 public:
  engine::Text* txt_name = nullptr;
  engine::GameObject* image_check = nullptr;

  void Awake() override;
  void Setup(int32_t id, const std::string& key, bool check, std::function<void(int32_t, const std::string&)> callback);
  void SetCheck(bool check);
  void OnBtnClick();
  int32_t id() const { return _id; }

 private:
  int32_t _id = 0;
  std::string _string_id;
  std::function<void(int32_t, const std::string&)> _callback;
};

class UIMail_RequestHelp : public UISingleton<UIMail_RequestHelp> {
 public:
  engine::InputField* message = nullptr;
  engine::Text* category = nullptr;
  engine::Button* btn_send = nullptr;
  UIMail_CategoryItem* category_item_source = nullptr;
  engine::GameObject* category_root = nullptr;

  void InitSingleton() override;
  void InitUserData() override {}
  void Show() override;
  void OnBtnCategory();
  void OnBtnCategoryItem(int32_t id, const std::string& key);
  void OnHideCategory();
  void SetCategoryItem(int32_t id, const std::string& key);
  void OnBtnSend();

  const std::vector<UIMail_CategoryItem*>& category_list() const { return _category_list; }
  int32_t cur_category() const { return _cur_category; }

 private:
  void PrepareCategory();

  std::vector<UIMail_CategoryItem*> _category_list;
  int32_t _cur_category = -1;
};
