/*
 * Gives message classes their default bodies: packing and unpacking only log, without throwing,
 * and framing goes through the frame writer.
 */
#include "net/tcp/TcpMessage.h"

#include "engine/log/Log.h"
#include "net/tcp/TcpFrameWriter.h"

void TcpMessage::Pack(MsgPackWriter& w) const {
  (void)w;
  engine::LogError("UnsupportedMethod:Pack - {}", ClassName());
}

void TcpMessage::Unpack(MsgPackReader& r) {
  (void)r;
  engine::LogError("UnsupportedMethod:Unpack - {}", ClassName());
}

bool TcpMessage::AppendFrame(TcpFrameWriter& w) const { return w.AppendPacked(*this); }
