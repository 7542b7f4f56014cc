#include "net/tcp/TcpMessageFactory.h"

#include <array>
#include <atomic>
#include <exception>

#include "engine/log/Log.h"
#include "foundation/msgpack/MsgPackUtil.h"
#include "net/BattleAIConfig.h"
#include "net/BattleGuildData.h"
#include "net/wire/LockstepMessages.h"
#include "net/MatchRegionLatency.h"
#include "net/MatchResultMember.h"
#include "net/NetUtil.h"
#include "net/wire/SummeryData.h"
#include "net/wire/SyncFrame.h"
#include "net/tcp/TcpMapPacket.h"

std::mutex& TcpMessageFactory::lock() {
  static std::mutex m;
  return m;
}

std::map<int32_t, TcpMessageFactory::Pool>& TcpMessageFactory::cache_map() {
  static std::map<int32_t, Pool> map;
  return map;
}

namespace {

// The pools of the ids below this, found without the registry's lock: a
// message is popped and pushed for every frame received, on the network
// thread, and every grant on the main thread. An entry is published once,
// after its pool is in the registry, whose entries never move or go.
constexpr int32_t kDirectIds = 256;
std::array<std::atomic<const void*>, kDirectIds> g_direct_pools{};

}  // namespace

const TcpMessageFactory::Pool* TcpMessageFactory::FindPool(int32_t id) {
  if (id >= 0 && id < kDirectIds) {
    if (const void* p = g_direct_pools[static_cast<size_t>(id)].load(std::memory_order_acquire)) {
      return static_cast<const Pool*>(p);
    }
  }
  std::lock_guard<std::mutex> hold(lock());
  auto it = cache_map().find(id);
  return it == cache_map().end() ? nullptr : &it->second;
}

void TcpMessageFactory::RegisterNetRecordTypes() {
  MsgPackReflectionCache::Register<BattleGuildData>();
  MsgPackReflectionCache::Register<MatchRegionLatency>();
  MsgPackReflectionCache::Register<SyncFrameMember>();
  MsgPackReflectionCache::Register<MatchResultMember>();
  MsgPackReflectionCache::Register<BattleAIConfig>();
  MsgPackReflectionCache::Register<BattleAIDataFile>();
}

void TcpMessageFactory::Init() {
  Register<HeartBeatReq>(4);
  Register<HeartBeatAck>(5);
  for (int32_t id : {1, 2, 3, 6, 7, 14, 15, 16, 8}) Register<TcpMapPacket>(id);
  Register<PingReq>(12);
  Register<PingAck>(13);
  Register<SummeryData>(17);
  Register<SyncReq>(9);
  Register<SyncReq_SinglePlay>(11);
  Register<SyncAck>(10);
  Register<MatchStatus>(18);
  for (int32_t id : {19, 20, 21, 22, 23, 24, 100, 101, 102, 110, 111, 112, 114, 120, 121, 122, 130, 131, 132, 140,
                     141, 142, 153, 160, 161, 162, 170, 171}) {
    Register<TcpMapPacket>(id);
  }
}

void TcpMessageFactory::Add(int32_t id, PoolParts parts) {
  std::lock_guard<std::mutex> hold(lock());
  auto [it, added] = cache_map().try_emplace(id, std::move(parts));
  if (!added) throw std::logic_error("TcpMessageFactory: id is already registered : " + std::to_string(id));
  if (id >= 0 && id < kDirectIds) g_direct_pools[static_cast<size_t>(id)].store(&it->second, std::memory_order_release);
}

bool TcpMessageFactory::IsRegistered(int32_t id) {
  std::lock_guard<std::mutex> hold(lock());
  return cache_map().count(id) != 0;
}

TcpMessage* TcpMessageFactory::Pop(int32_t id) {
  // The message held outside the pool first; else the pool, which locks
  // its own free stack.
  const Pool* pool = FindPool(id);
  if (pool == nullptr) return nullptr;
  TcpMessage* m = pool->last.exchange(nullptr, std::memory_order_acquire);
  if (m != nullptr) {
    pool->reset(m);
  } else {
    m = pool->pop(*pool->cache);
  }
  m->setID(id);
  return m;
}

void TcpMessageFactory::Push(TcpMessage* message) {
  if (message == nullptr) return;
  const Pool* pool = FindPool(message->getID());
  if (pool == nullptr || message->packet_size() > kMaxPooledBodyBytes) {
    delete message;
    return;
  }
  TcpMessage* none = nullptr;
  if (pool->last.compare_exchange_strong(none, message, std::memory_order_release, std::memory_order_relaxed)) return;
  pool->push(*pool->cache, message);
}

int64_t TcpMessageFactory::PooledBodyBytes(int32_t id) {
  std::lock_guard<std::mutex> hold(lock());
  auto it = cache_map().find(id);
  if (it == cache_map().end()) return 0;
  // The message held outside the pool counts too (no other thread may take
  // or return messages of the id meanwhile).
  const TcpMessage* last = it->second.last.load(std::memory_order_acquire);
  return it->second.free_body_bytes(*it->second.cache) + (last != nullptr ? last->packet_size() : 0);
}

TcpMessage* TcpMessageFactory::ParseMessage(std::span<const uint8_t> buffer, int offset, int length) {
  if (offset < 0 || length < 0 || static_cast<size_t>(offset) > buffer.size() ||
      static_cast<size_t>(length) > buffer.size() - static_cast<size_t>(offset)) {
    engine::LogError("ParseMessage: frame of {} bytes at {} is outside a buffer of {}", length, offset,
                     buffer.size());
    return nullptr;
  }
  int id = 0;
  int id_bytes = 0;
  if (length > 0 && (buffer[static_cast<size_t>(offset)] & 0x80) == 0) {
    // Every id of the lockstep fits the one-byte form: read here, not by a call.
    id = buffer[static_cast<size_t>(offset)];
    id_bytes = 1;
  } else {
    id_bytes = NetUtil::ReadCompactU16(buffer, offset, length, id);
    if (id_bytes == 0) id = 0;
  }
  TcpMessage* m = Pop(id);
  if (m == nullptr) return nullptr;
  const size_t body_offset = static_cast<size_t>(offset + id_bytes);
  const size_t body_size = static_cast<size_t>(length - id_bytes);
  m->setPacketSize(length - id_bytes);
  try {
    // The grant of every step reads straight from its bytes; any other
    // form goes to the token reader, which reads it again from the start.
    if (m->ReadRawBody(buffer.data() + body_offset, body_size)) return m;
    // One reader per receiving thread, reset for each frame: a new one
    // would allocate its token window every time.
    thread_local MsgPackReader reader;
    reader.Reset(buffer.subspan(body_offset, body_size));
    m->Unpack(reader);
    return m;
  } catch (const std::exception& e) {
    engine::LogError("{}", e.what());
    // Back to its pool (reset when next handed out) rather than lost.
    Push(m);
    return nullptr;
  }
}
