#pragma once
// The periodic statistics report (message 17): for each member the summary
// parts that changed since the last report, selected by a mask. The match
// loop builds one per report and keeps it; what goes out is a pooled copy,
// owned by the socket until encoded on the network thread.

#include <cstdint>
#include <vector>

#include "net/wire/IntMapCodec.h"
#include "net/tcp/TcpMessage.h"
#include "net/tcp/TcpMessageID.h"
#include "net/wire/WireRead.h"

struct SummeryData_Member {
  SummeryData_Member() = default;
  SummeryData_Member(int32_t member_id_, int32_t data_mask_) : member_id(member_id_), data_mask(data_mask_) {}

  int32_t member_id = 0;
  int32_t data_mask = 0;
  int32_t tier = 1;
  float mana_gain = 0.0f;
  float mana_spent = 0.0f;
  int32_t tier2_upgrade_frame = 0;
  int32_t tier3_upgrade_frame = 0;
  IntMap unit_build_count;
  IntMap building_construct_count;
  IntMap mana_gain_timeline;
  IntMap mana_spent_timeline;
  IntMap mana_spent_type;
  IntMap mana_gain_type;

  // Member and mask, then the parts the mask selects; the tier frames come
  // before the maps although their bits are higher.
  void Pack(MsgPackWriter& w) const;
  void Unpack(MsgPackReader& r);

  friend bool operator==(const SummeryData_Member&, const SummeryData_Member&) = default;
};

// 17. Write-only.
class SummeryData : public TcpMessage {
 public:
  static constexpr int32_t id = TcpMessageID::SummeryData;
  int32_t member_id = 0;
  int32_t frame = 0;
  std::vector<SummeryData_Member> members;

  int32_t getID() const override { return id; }
  const char* ClassName() const override { return "SummeryData"; }
  // member_id, frame, a plain count, the members.
  void Pack(MsgPackWriter& w) const override;
  using TcpMessage::Unpack;
  // Copies the report into this one, reusing the member records (and the
  // storage of their maps) of earlier copies: a warm pooled copy allocates
  // nothing.
  void Assign(const SummeryData& from);
  void Reset() override {
    member_id = 0;
    frame = 0;
    wire::KeepAsSpare(members, spare_members_.items);
  }

 private:
  wire::SpareRecords<SummeryData_Member> spare_members_;
};
