#pragma once
// The mail box page of the mail screen: the player's unclaimed mails as
// rows, rebuilt from the mail data at every opening (asked of the server at
// most once a minute), the claims in flight (the screen stays open while one
// runs) and the mails the player looked at, which the lobby's mail button
// reads for its badge.
//
// A mail the server has not finished (slot 0) is skipped, logged, and the
// rest are listed; a box opened while another caller's query runs fills when
// that query ends; the looked-at mails are forgotten at login (another
// account may log in).

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "ui/framework/UISingleton.h"

namespace engine {
class GameObject;
}

class MsgPackMessage;
class UIMail_Item;
struct UserMail;

class UIMail_Box : public UISingleton<UIMail_Box> {
 public:
  static constexpr float kRowHeight = 150.0f;

  UIMail_Item* item_source = nullptr;
  engine::GameObject* item_root = nullptr;
  engine::GameObject* txt_empty = nullptr;
  std::map<int32_t, std::shared_ptr<UserMail>> _dic_check_mail;

  void InitSingleton() override;
  void InitUserData() override;
  void Show() override;
  void Update() override;

  void RemoveAll();
  void QueryMailCallback(bool result);
  void OnDeleteMail(const UserMail& mail);
  void AddRequestSlotID(const UserMail& mail);
  void RemoveRequestSlotID(const UserMail& mail);
  bool Check_Request(const UserMail& mail) const;
  bool request_claim() const { return !_list_request_claim.empty(); }
  void OnSelectClaim(const std::shared_ptr<UserMail>& mail, std::function<void(std::shared_ptr<MsgPackMessage>)> callback);

  const std::vector<UIMail_Item*>& item_list() const { return _item_list; }

 private:
  void Place();
  void RefreshButton();

  std::vector<UIMail_Item*> _item_list;
  std::map<int32_t, UIMail_Item*> _item_map;
  std::vector<int32_t> _list_request_claim;
  // Opened while another query ran: filled when the mail data is free.
  bool _wait_for_query = false;
};
