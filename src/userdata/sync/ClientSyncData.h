#pragma once
// The root of every player record that sync tables fill, and the routines
// that read such tables: from table text, from a parsed table or from a key
// of a game-server reply. The records' own update operations live with the
// record bases.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"
#include "net/http/MsgPackMessage.h"
#include "net/tables/UpdateInfo.h"

class ClientSyncData {
 public:
  virtual ~ClientSyncData() = default;

  // One record per row of the table.
  template <DeclaredRecord T>
  static std::vector<std::shared_ptr<T>> GetUpdateData(const nlohmann::json& table) {
    return UpdateInfo::GetUpdateData<T>(table);
  }
  // Applies one row to a record through prepared bindings.
  template <DeclaredRecord T>
  static void Update(T& record, const std::vector<FieldBindInfo>& binds, const nlohmann::json& row) {
    UpdateInfo::Update(static_cast<void*>(&record), binds, row);
  }

  // Table text: all its records, or its single record (null, with a log
  // line, when it has another number of rows).
  template <DeclaredRecord T>
  static std::vector<std::shared_ptr<T>> GetSyncDataMulti(std::string_view text) {
    return GetUpdateData<T>(ParseTableText(text));
  }
  template <DeclaredRecord T>
  static std::shared_ptr<T> GetSyncDataSingle(std::string_view text) {
    return Single(GetSyncDataMulti<T>(text));
  }

  // The table text under a reply key; none when the key is absent. A value
  // that is not text is a TableFormatError.
  template <DeclaredRecord T>
  static std::optional<std::vector<std::shared_ptr<T>>> GetSyncDataMulti(int32_t key, const MsgPackMessage& reply) {
    const std::string* text = TableText(key, reply);
    if (text == nullptr) return std::nullopt;
    return GetSyncDataMulti<T>(*text);
  }
  template <DeclaredRecord T>
  static std::optional<std::vector<std::shared_ptr<T>>> GetSyncDataMulti(std::string_view key,
                                                                         const MsgPackMessage& reply) {
    return GetSyncDataMulti<T>(Util::MakeHashCode(key), reply);
  }
  template <DeclaredRecord T>
  static std::shared_ptr<T> GetSyncDataSingle(int32_t key, const MsgPackMessage& reply) {
    const std::string* text = TableText(key, reply);
    return text == nullptr ? nullptr : GetSyncDataSingle<T>(*text);
  }
  template <DeclaredRecord T>
  static std::shared_ptr<T> GetSyncDataSingle(std::string_view key, const MsgPackMessage& reply) {
    return GetSyncDataSingle<T>(Util::MakeHashCode(key), reply);
  }

 private:
  static const std::string* TableText(int32_t key, const MsgPackMessage& reply);

  template <DeclaredRecord T>
  static std::shared_ptr<T> Single(std::vector<std::shared_ptr<T>> records) {
    if (records.size() == 1) return std::move(records.front());
    engine::LogWarning("not single data - class[{0}], count[{1}]", T::Type().name, records.size());
    return nullptr;
  }
};
