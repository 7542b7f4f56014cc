#pragma once
// The notice page of the mail screen: whenever it becomes active it makes
// sure the notices are loaded (one request at a time) and lists them, a row
// per text or picture notice; other kinds get no row. A row's footer button
// follows the notice's link: a lobby page, or a web page (only an http or
// https address is opened). Notice texts come from the operators and show
// as plain text.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/framework/UISingleton.h"

namespace engine {
class GameObject;
class Image;
class LayoutElement;
class Text;
}  // namespace engine

class Notice;
class QWebImage;

class UIMail_Notice_Item : public engine::Component {
 public:
  engine::Image* type_icon = nullptr;
  engine::Text* title = nullptr;
  engine::Text* body = nullptr;
  QWebImage* body_image = nullptr;
  engine::Text* txt_image_body = nullptr;
  engine::GameObject* footer = nullptr;
  engine::Text* btn_text = nullptr;
  engine::LayoutElement* le_space = nullptr;

  void Awake() override { Link(); }
  // Points a copy's parts at its own (also before it was ever active).
  void Link();
  void Setup(const std::shared_ptr<Notice>& notice);
  const std::shared_ptr<Notice>& notice() const { return _notice; }
  void OnClickDetail();

 private:
  std::shared_ptr<Notice> _notice;
};

class UIMail_Notice : public UISingleton<UIMail_Notice> {
 public:
  static constexpr float kRowGap = 20.0f;

  UIMail_Notice_Item* item_source = nullptr;
  UIMail_Notice_Item* item_source_image = nullptr;
  engine::GameObject* item_root = nullptr;

  void InitSingleton() override;
  void InitUserData() override {}
  void OnEnable() override;

  void Setup();
  void UpdateNoticeList();
  // The readable notices of the manager, in its order, one row under the
  // other in `root` (text rows and picture rows from their templates; banners
  // and unknown kinds have no row); `items` loses its old rows first.
  static void RebuildRows(std::vector<UIMail_Notice_Item*>& items, UIMail_Notice_Item* text_source,
                          UIMail_Notice_Item* image_source, engine::GameObject* root);
  const std::vector<UIMail_Notice_Item*>& item_list() const { return _item_list; }

 private:
  bool _loading = false;
  std::vector<UIMail_Notice_Item*> _item_list;
};
