#pragma once
// Turns a match-server message id into a pooled message object and a frame
// payload into a filled message. One pool per id; the registry is filled
// once at start-up and never shrinks.
//
// A received message stays valid only until the next message of its id is
// popped, which resets it: a handler that must keep one keeps a copy.

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <stdexcept>
#include <string>

#include "foundation/pools/ObjectCache.h"
#include "net/tcp/TcpMessage.h"

class TcpMessageFactory {
 public:
  // Registers every id in the protocol's order. A second Init fails on the
  // first id already registered (std::logic_error). The member records of
  // the layers above must be registered with the object mapping before the
  // first frame arrives (see record_types).
  static void Init();

  // A pool of T under `id`; a taken id throws std::logic_error.
  template <class T>
  static void Register(int32_t id);

  // A reset object of the id's pool with setID(id) called, or null for an
  // id that is not registered. The caller owns it until Push.
  static TcpMessage* Pop(int32_t id);
  // Back to the pool of its id; a message of an unregistered id is deleted,
  // and so is one received with a body over kMaxPooledBodyBytes: a pool
  // keeps what it is given until the object is handed out again, and one
  // large frame under every id would stay in memory for the whole run.
  static void Push(TcpMessage* message);
  static constexpr int32_t kMaxPooledBodyBytes = 64 * 1024;
  // The received body bytes the free messages of the id's pool still hold.
  static int64_t PooledBodyBytes(int32_t id);

  // One frame payload at `offset`: compact id, then the body. Null for an
  // unknown id (nothing logged) or a body that fails to read (logged as an
  // error). Bytes the body leaves unread are ignored.
  static TcpMessage* ParseMessage(std::span<const uint8_t> buffer, int offset, int length);

  static bool IsRegistered(int32_t id);

  // Registers the record classes carried inside messages with the object
  // mapping; the player-data layer installs the registration of its own
  // classes here before Init. Called by every Register.
  static inline void (*record_types)() = nullptr;

 private:
  // The typed pool behind an id, and what works on its objects.
  struct PoolParts {
    std::unique_ptr<ObjectCacheBase> cache;
    TcpMessage* (*pop)(ObjectCacheBase&);
    void (*push)(ObjectCacheBase&, TcpMessage*);
    int64_t (*free_body_bytes)(ObjectCacheBase&);
    void (*reset)(TcpMessage*);
  };
  struct Pool : PoolParts {
    // The message returned last, held outside the locked pool: a message
    // popped and pushed once per frame (the grant of every step) goes back
    // and forth here by one exchange each way. Deleted with the pool.
    mutable std::atomic<TcpMessage*> last{nullptr};
    explicit Pool(PoolParts parts) : PoolParts(std::move(parts)) {}
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;
    ~Pool() { delete last.load(); }
  };

  static void RegisterNetRecordTypes();
  static void Add(int32_t id, PoolParts parts);
  // The id's pool, or null when none is registered.
  static const Pool* FindPool(int32_t id);
  static std::mutex& lock();
  static std::map<int32_t, Pool>& cache_map();
};

template <class T>
void TcpMessageFactory::Register(int32_t id) {
  RegisterNetRecordTypes();
  if (record_types != nullptr) record_types();
  PoolParts pool;
  // Reset when handed out, by the pool's own type: the pool holds only T.
  pool.cache = std::make_unique<ObjectCache<T>>();
  pool.reset = [](TcpMessage* m) { static_cast<T*>(m)->T::Reset(); };
  pool.pop = [](ObjectCacheBase& c) -> TcpMessage* {
    T* o = static_cast<ObjectCache<T>&>(c).Pop();
    o->T::Reset();
    return o;
  };
  pool.push = [](ObjectCacheBase& c, TcpMessage* m) { static_cast<ObjectCache<T>&>(c).Push(static_cast<T*>(m)); };
  pool.free_body_bytes = [](ObjectCacheBase& c) {
    int64_t bytes = 0;
    static_cast<ObjectCache<T>&>(c).ForEachFree([&bytes](T* m) { bytes += m->packet_size(); });
    return bytes;
  };
  Add(id, std::move(pool));
}
