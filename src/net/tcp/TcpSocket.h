#pragma once
// One asynchronous TCP connection to a match server: resolves the host,
// connects, parses the incoming stream into pooled messages for the main
// thread and sends queued messages in batches, one send outstanding at a
// time. It knows nothing of what the messages mean. One socket serves one
// connection; after `Shutdown` a new one is made.
//
// Every socket operation runs on the network thread (TcpNetwork); the
// main-thread calls only queue work there. The connect and close reports
// are delivered on the main thread through the job service, in a later
// frame, never inside the call that caused them; without a job service they
// are not delivered. A pending operation and a queued report share-own the
// socket, so it lives until they are done.
//
// Ownership: a message given to `WritePacket` belongs to the socket; once
// encoded (or dropped because the link is down) it goes back to its pool
// unless it has an owner. Messages from `DumpReadList` belong to the caller,
// who returns them to the pool.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <asio/ip/tcp.hpp>
#include "net/tcp/TcpBuffer.h"
#include "net/tcp/TcpFrameWriter.h"

class TcpMessage;

class TcpSocket : public std::enable_shared_from_this<TcpSocket> {
 public:
  using ConnectHandler = std::function<void(TcpSocket&, bool success)>;
  using CloseHandler = std::function<void(TcpSocket&)>;
  static constexpr int kDefaultBufferSize = 102400;

  // A new socket with the next id (the first socket of the run gets 1).
  static std::shared_ptr<TcpSocket> Create();
  ~TcpSocket();
  TcpSocket(const TcpSocket&) = delete;
  TcpSocket& operator=(const TcpSocket&) = delete;

  // Main thread. Results arrive later through the handlers.
  void ConnectToServer(const std::string& host, int port, ConnectHandler connect_handler,
                       CloseHandler close_handler);
  // The system send and receive buffer size to ask for; -1 keeps the
  // system's. Only before `ConnectToServer`.
  void setupBufferSize(int size) { _buffer_size = size; }

  // Dropped (back to the pool unless owned) while not connected.
  void WritePacket(TcpMessage* message);
  void WritePackets(const std::vector<TcpMessage*>& messages);

  // A hint: the count is read without the lock.
  bool HasReadList() const { return _read_count.load(std::memory_order_acquire) > 0; }
  // Moves every received message, oldest first, to the end of `out`.
  void DumpReadList(std::vector<TcpMessage*>& out);

  // Closes the connection; the close report is delivered once, and only for
  // a socket that had reached the point of having a system socket. Safe to
  // call more than once and from any thread.
  void Shutdown();

  bool connected() const { return _connected.load(std::memory_order_acquire); }
  int id() const { return _id; }
  const std::string& Host() const { return _host; }
  int Port() const { return _port; }
  int getRecvBufferRemain() const { return _recv_buffer_main.load(std::memory_order_relaxed); }
  int local_port() const { return _local_port.load(std::memory_order_relaxed); }

  // Main thread; the reconnect logic and TcpClient replace the close
  // handler of a connected socket.
  const ConnectHandler& connect_handler() const { return _connect_handler; }
  void set_connect_handler(ConnectHandler h) { _connect_handler = std::move(h); }
  const CloseHandler& close_handler() const { return _close_handler; }
  void set_close_handler(CloseHandler h) { _close_handler = std::move(h); }

  // The largest id + body a frame can carry.
  static constexpr int kMaxFrameLength = 32767;

 private:
  explicit TcpSocket(int id);

  // ---- network thread ----
  void ResolutionComplete(const asio::error_code& error, const asio::ip::tcp::resolver::results_type& results);
  void ConnectComplete(const asio::error_code& error);
  void PostReceive();
  void ReceiveComplete(const asio::error_code& error, size_t n);
  void StartWrite();
  // Encodes the batch into `_frames`; false when a message cannot be
  // framed (the batch is dropped and the link is to be closed).
  bool EncodeBatch(std::vector<TcpMessage*>& batch);
  void WriteComplete(const asio::error_code& error);
  void CloseOnNetworkThread();

  // ---- any thread ----
  void DeliverConnect(bool success);
  void DeliverClose();
  void DropWriteList();

  static inline std::atomic<int> _last_id{0};

  const int _id;
  std::atomic<bool> _connected{false};
  std::string _host;
  int _port = 0;
  // Set by the first Shutdown, on whichever thread.
  std::atomic<bool> _shut{false};
  std::optional<asio::ip::tcp::resolver> _resolver;
  std::optional<asio::ip::tcp::socket> _socket;
  TcpBuffer _recv_buffer;
  bool _sending = false;  // under _write_lock
  int _buffer_size = kDefaultBufferSize;

  std::mutex _write_lock;
  std::vector<TcpMessage*> _write_list;
  std::mutex _read_lock;
  std::vector<TcpMessage*> _read_list;
  std::atomic<size_t> _read_count{0};

  std::atomic<int> _recv_buffer_main{0};
  std::atomic<int> _local_port{0};
  ConnectHandler _connect_handler;
  CloseHandler _close_handler;

  // Reused for every batch (network thread).
  TcpFrameWriter _frames;
  std::vector<TcpMessage*> _parsed;
};
