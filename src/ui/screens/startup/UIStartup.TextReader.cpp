// The consent texts, fetched one after the other before their panel shows.
// The addresses come from the configuration and the string tables: only
// https addresses are fetched; any other one, and any failed fetch, shows
// the fixed error text in its place, and the consent can still be given.
#include "engine/log/Log.h"
#include "net/http/AsyncHttpCall_Native.h"
#include "ui/screens/startup/UIStartup.h"

engine::Routine UIStartup::ReadTexts(std::vector<std::string> addresses, std::vector<std::string>* texts) {
  texts->assign(addresses.size(), std::string(kTextFetchError));
  for (size_t i = 0; i < addresses.size(); ++i) {
    const std::string& address = addresses[i];
    if (!address.starts_with("https://")) {
      engine::LogError("consent text refused : [{0}]", address);
      continue;
    }
    AsyncHttpCall_Native* call = AsyncHttpCall_Native::StartText(address, "text/plain; charset=UTF-8");
    while (!call->IsDone()) co_await engine::WaitForSeconds(0.1f);
    if (call->IsSuccess()) {
      (*texts)[i].assign(reinterpret_cast<const char*>(call->ack_data().data()),
                         static_cast<size_t>(call->read_length()));
    } else {
      engine::LogError("consent text fail : {0} : {1}", address, call->error_message());
    }
    call->Delete();
  }
}
