#pragma once
// The network thread of the match-server link: one asio io_context run by
// one thread, started on first use. Every socket operation (lookup,
// connect, receive, send, close) runs there; reports reach the main thread
// through the job service.
//
// `Stop` must run before the job service is torn down: it closes every live
// socket, lets their aborted operations finish and joins the thread, so no
// report is queued to a service that is gone. A later use starts it again;
// a use while it waits (a handler of the thread sending or closing) runs on
// the thread being stopped.

#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>

class TcpSocket;

class TcpNetwork {
 public:
  // The running context (started when needed).
  static asio::io_context& context();
  // Closes every socket and joins the thread; safe when not running.
  static void Stop();

  // Sockets register themselves so that `Stop` can close them.
  static void Track(const std::shared_ptr<TcpSocket>& socket);

 private:
  // At exit: a thread a late close restarted is stopped and joined.
  ~TcpNetwork();
  static TcpNetwork& state();
  void StartLocked();

  std::mutex mutex_;
  asio::io_context io_;
  std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work_;
  std::thread thread_;
  // Stop is waiting for the thread to run out of work.
  bool stopping_ = false;
  std::vector<std::weak_ptr<TcpSocket>> sockets_;
};
