/*
 * Runs one match-server connection as a chain of asio handlers on the network thread: resolve,
 * connect, then a receive loop beside a write loop. Received messages collect in _read_list until
 * DumpReadList takes them, and outgoing ones wait in _write_list; each list has its own lock. Each
 * handler holds a shared pointer to the socket, which keeps it alive until its last operation has
 * finished. Shutdown ends both loops, and the connect and close reports are queued to the main
 * thread.
 */
#include "net/tcp/TcpSocket.h"

#include <asio/connect.hpp>
#include <asio/post.hpp>
#include <asio/write.hpp>

#include "engine/log/Log.h"
#include "foundation/jobs/AsyncJobManager.h"
#include "foundation/pools/ListCache.h"
#include "net/NetUtil.h"
#include "net/tcp/TcpMessage.h"
#include "net/tcp/TcpMessageFactory.h"
#include "net/tcp/TcpNetwork.h"

namespace {

// A message with an owner is left alone, since its builder still holds it; the rest go back to
// their pool.
void Recycle(TcpMessage* m) {
  if (m != nullptr && !m->HasOwner()) TcpMessageFactory::Push(m);
}

}  // namespace

std::shared_ptr<TcpSocket> TcpSocket::Create() {
  std::shared_ptr<TcpSocket> socket(new TcpSocket(++_last_id));
  TcpNetwork::Track(socket);
  return socket;
}

TcpSocket::TcpSocket(int id) : _id(id) {}

// No pending handler can hold the socket by now, so _read_list is read without its lock. Messages
// nobody dumped return to their pools.
TcpSocket::~TcpSocket() {
  DropWriteList();
  for (TcpMessage* m : _read_list) TcpMessageFactory::Push(m);
}

void TcpSocket::ConnectToServer(const std::string& host, int port, ConnectHandler connect_handler,
                                CloseHandler close_handler) {
  // The fields are filled before the post, because the network thread reads them from then on.
  _host = host;
  _port = port;
  _connect_handler = std::move(connect_handler);
  _close_handler = std::move(close_handler);
  _recv_buffer_main = 0;
  _connected = false;
  asio::io_context& io = TcpNetwork::context();
  asio::post(io, [self = shared_from_this(), &io] {
    // Shutdown may have run before this handler did; the caller still gets its answer, a failed
    // connect.
    if (self->_shut) {
      self->DeliverConnect(false);
      return;
    }
    try {
      self->_resolver.emplace(io);
      self->_resolver->async_resolve(
          self->_host, std::to_string(self->_port),
          [self](const asio::error_code& error, const asio::ip::tcp::resolver::results_type& results) {
            self->ResolutionComplete(error, results);
          });
    } catch (const std::exception& e) {
      engine::LogError("StartConnect Exception : {}", e.what());
      self->DeliverConnect(false);
    }
  });
}

void TcpSocket::ResolutionComplete(const asio::error_code& error,
                                   const asio::ip::tcp::resolver::results_type& results) {
  // Closing cancels the resolver, so an aborted lookup ends here and is not logged as a resolve
  // error.
  if (_shut) {
    DeliverConnect(false);
    return;
  }
  if (error || results.empty()) {
    engine::LogError("Can't resolve ip : {}", _host);
    DeliverConnect(false);
    return;
  }
  try {
    // Only the first resolved address is tried.
    const asio::ip::tcp::endpoint endpoint = results.begin()->endpoint();
    _socket.emplace(TcpNetwork::context(), endpoint.protocol());
    // With -1 the system's own buffer sizes stay in force.
    if (_buffer_size != -1) {
      _socket->set_option(asio::socket_base::receive_buffer_size(_buffer_size));
      _socket->set_option(asio::socket_base::send_buffer_size(_buffer_size));
    }
    _socket->async_connect(endpoint, [self = shared_from_this()](const asio::error_code& e) {
      self->ConnectComplete(e);
    });
  } catch (const std::exception& e) {
    engine::LogError("ResolutionComplete Exception : {}", e.what());
    // Without a socket, a later Shutdown sends no close report on top of this failed connect.
    _socket.reset();
    DeliverConnect(false);
  }
}

void TcpSocket::ConnectComplete(const asio::error_code& error) {
  if (!_socket || _shut) {
    DeliverConnect(false);
    return;
  }
  // This failure reaches the caller through the close handler: _socket is set, so Shutdown leads
  // to DeliverClose, and the connect handler is not called.
  if (error) {
    engine::LogError("ConnectComlete Exception : {0}:{1} {2}", _host, _port, error.message());
    Shutdown();
    return;
  }
  asio::error_code ignored;
  _local_port = _socket->local_endpoint(ignored).port();
  _connected = true;
  PostReceive();
  DeliverConnect(true);
}

// One read is outstanding at a time: the next is posted only after the last one's bytes are
// parsed, so Compact never moves memory that asio is writing to.
void TcpSocket::PostReceive() {
  if (!_socket) return;
  _recv_buffer.Compact();
  _socket->async_read_some(
      asio::buffer(_recv_buffer.writable(), static_cast<size_t>(_recv_buffer.writable_size())),
      [self = shared_from_this()](const asio::error_code& e, size_t n) { self->ReceiveComplete(e, n); });
}

void TcpSocket::ReceiveComplete(const asio::error_code& error, size_t n) {
  if (!_socket) return;  // shut down meanwhile: the aborted read says nothing
  if (error == asio::error::eof) {
    Shutdown();
    return;
  }
  if (error == asio::error::would_block || error == asio::error::try_again) {
    PostReceive();
    return;
  }
  if (error) {
    engine::Log("EndReceive Socket Exception : {} {}", error.value(), error.message());
    engine::Log("ReceiveComplete Error : {} : {}", error.message(), "asio::system_error");
    Shutdown();
    return;
  }
  _recv_buffer.Commit(static_cast<int>(n));
  _parsed.clear();
  // The result is tested only after the parsed messages are queued, so good frames ahead of a bad
  // one are still delivered before the link closes.
  const bool ok = _recv_buffer.ParseFrames(_parsed);
  _recv_buffer_main = _recv_buffer.getRemainBytes();
  if (!_parsed.empty()) {
    std::lock_guard<std::mutex> hold(_read_lock);
    _read_list.insert(_read_list.end(), _parsed.begin(), _parsed.end());
    _read_count.store(_read_list.size(), std::memory_order_release);
  }
  _parsed.clear();
  if (!ok) {
    Shutdown();
    return;
  }
  PostReceive();
}

// Appends to the caller's list and hands over the messages, which the caller must then return to
// the factory. Messages queued after the check wait for the next call.
void TcpSocket::DumpReadList(std::vector<TcpMessage*>& out) {
  if (!HasReadList()) return;
  std::lock_guard<std::mutex> hold(_read_lock);
  out.insert(out.end(), _read_list.begin(), _read_list.end());
  _read_list.clear();
  _read_count.store(0, std::memory_order_release);
}

// Takes the message over even when it cannot be sent, so a caller must not touch a message without
// an owner afterwards.
void TcpSocket::WritePacket(TcpMessage* message) {
  if (message == nullptr) return;
  if (!connected()) {
    Recycle(message);
    return;
  }
  bool start = false;
  {
    std::lock_guard<std::mutex> hold(_write_lock);
    _write_list.push_back(message);
    // _sending allows one write chain at a time. If A starts a write and B and C arrive before it
    // completes, they only join the list, and WriteComplete sends both in one batch.
    if (!_sending) start = _sending = true;
  }
  if (start) asio::post(TcpNetwork::context(), [self = shared_from_this()] { self->StartWrite(); });
}

void TcpSocket::WritePackets(const std::vector<TcpMessage*>& messages) {
  if (!connected()) {
    for (TcpMessage* m : messages) Recycle(m);
    return;
  }
  bool start = false;
  {
    std::lock_guard<std::mutex> hold(_write_lock);
    // One lock around the whole list keeps these messages together and in order, with no other
    // sender's message in between.
    for (TcpMessage* m : messages) {
      if (m != nullptr) _write_list.push_back(m);
    }
    if (!_sending && !_write_list.empty()) start = _sending = true;
  }
  if (start) asio::post(TcpNetwork::context(), [self = shared_from_this()] { self->StartWrite(); });
}

void TcpSocket::StartWrite() {
  if (!_socket) {
    DropWriteList();
    return;
  }
  PooledList<TcpMessage*> batch;
  {
    std::lock_guard<std::mutex> hold(_write_lock);
    // Taking the list by swap lets senders go on queueing while this batch is encoded.
    batch->swap(_write_list);
  }
  if (!EncodeBatch(*batch)) {
    Shutdown();
    return;
  }
  try {
    // asio does not copy the bytes, so _frames must stay untouched until WriteComplete. It does,
    // because _sending stays true and the next batch is encoded only from there.
    asio::async_write(*_socket, asio::buffer(_frames.bytes().data(), _frames.bytes().size()),
                      [self = shared_from_this()](const asio::error_code& e, size_t) { self->WriteComplete(e); });
  } catch (const std::exception& e) {
    engine::LogError("StartWrite Exception : {}", e.what());
    Shutdown();
  }
}

bool TcpSocket::EncodeBatch(std::vector<TcpMessage*>& batch) {
  _frames.clear();
  bool ok = true;
  for (TcpMessage* m : batch) {
    // One message that cannot be framed drops the whole batch: the link is
    // closed, nothing of it goes out.
    if (ok) ok = _frames.Append(*m);
    // The bytes are already in _frames, so the message can be reused before the write finishes.
    // After a failure the rest are recycled too.
    Recycle(m);
  }
  return ok;
}

void TcpSocket::WriteComplete(const asio::error_code& error) {
  if (!_socket) {
    DropWriteList();
    return;
  }
  if (error) engine::LogError("EndSend Exception : {}", error.message());
  bool more = false;
  {
    std::lock_guard<std::mutex> hold(_write_lock);
    // The empty check and the clearing share the senders' lock. Otherwise a message queued between
    // them would see _sending still true, start no write and be left waiting.
    if (_write_list.empty()) {
      _sending = false;
    } else {
      more = true;
    }
  }
  if (more) StartWrite();
}

void TcpSocket::Shutdown() {
  // The first call wins and later ones do nothing, so the close is posted once. The work itself
  // moves to the network thread, where _socket is used.
  if (_shut.exchange(true)) return;
  _connected = false;
  asio::post(TcpNetwork::context(), [self = shared_from_this()] { self->CloseOnNetworkThread(); });
}

void TcpSocket::CloseOnNetworkThread() {
  if (_resolver) _resolver->cancel();
  if (!_socket) return;  // never had a system socket: no close report
  // _socket is emptied before the close, so the aborted read and write handlers find none and stop
  // quietly.
  asio::ip::tcp::socket socket = std::move(*_socket);
  _socket.reset();
  _connected = false;
  try {
    asio::error_code ignored;
    if (socket.is_open()) socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    socket.close();
  } catch (const std::exception& e) {
    engine::LogWarning("{}", e.what());
  }
  DropWriteList();
  DeliverClose();
}

void TcpSocket::DropWriteList() {
  std::vector<TcpMessage*> dropped;
  {
    std::lock_guard<std::mutex> hold(_write_lock);
    dropped.swap(_write_list);
  }
  // Recycling happens outside the write lock, so it is not held while the pools take their own.
  for (TcpMessage* m : dropped) Recycle(m);
}

void TcpSocket::DeliverConnect(bool success) {
  // Without a job service there is no main thread to report to, and the report is dropped.
  AsyncJobManager* jobs = AsyncJobManager::instance();
  if (jobs == nullptr) return;
  jobs->callOnMainThread([self = shared_from_this(), success] {
    if (self->_connect_handler) self->_connect_handler(*self, success);
  });
}

void TcpSocket::DeliverClose() {
  AsyncJobManager* jobs = AsyncJobManager::instance();
  if (jobs == nullptr) return;
  // The job holds the socket, so the handler gets a live object even if everyone else has let go
  // of it.
  jobs->callOnMainThread([self = shared_from_this()] {
    if (self->_close_handler) self->_close_handler(*self);
  });
}
