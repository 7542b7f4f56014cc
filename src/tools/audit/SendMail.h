#pragma once
// The replay audit's report mails over SMTP. The sender's address and
// password are never in the program: they come from a credentials file the
// operator places in the mail folder ("mailinfo.pw": address, "%",
// password; refused unless only its owner may read it), the recipients
// from "tolist.txt" beside it (addresses separated by ";"). The SMTP server
// is chosen from the sender's address through the provider table, a
// setting. The whole session is encrypted (STARTTLS before anything else)
// with the server's certificate and host checked; nothing of the
// credentials is ever logged.

#include <cstdint>
#include <filesystem>
#include <future>
#include <string>
#include <string_view>
#include <vector>

struct MailProvider {
  std::string keyword;  // a word of the provider's mail domains
  std::string host;
  int32_t port = 587;
};

class SendMail {
 public:
  static constexpr int32_t kTimeoutMs = 20000;

  SendMail() = default;
  SendMail(std::string s_sender, std::string s_password)
      : _sender(std::move(s_sender)), _password(std::move(s_password)) {}

  // The folder of "mailinfo.pw" and "tolist.txt" (the drop folder's "Mail").
  std::filesystem::path mail_folder;
  // Keyword -> server, walked in order; a setting.
  std::vector<MailProvider> providers;
  // Certificates the server's must chain to; empty: the system's.
  std::filesystem::path ca_file;

  // An address already listed is ignored; a malformed one is logged and
  // left out.
  void SetRecipient(std::string_view str_recipient);
  void SetRecipient(const std::vector<std::string>& recipients);
  // The recipients file; a missing or unreadable one adds nobody.
  void SetRecipient();

  // One address, whole: local part, "@", domain, dot, top level, with no
  // space or control character anywhere.
  static bool CheckEmail(std::string_view text);
  // The provider whose keyword the address holds, or none.
  const MailProvider* getSmtp(std::string_view address) const;
  // Reads the credentials file; false when it is missing, not private to
  // its owner, or holds no "%".
  bool SetDefaultSender();

  // Checks the set-up on the caller's thread (its errors logged) and sends
  // on a thread of its own, within the time limit: the future says whether
  // the server took the mail. Failures are logged without the credentials.
  std::future<bool> Send(const std::string& title, const std::string& body);

  const std::string& sender() const { return _sender; }
  const std::vector<std::string>& recipients() const { return _list_recipient; }
  // For tests only: whether a password is held (never its text).
  bool has_password() const { return !_password.empty(); }
  bool PasswordIs(std::string_view p) const { return _password == p; }

 private:
  std::string _sender;
  std::string _password;
  std::vector<std::string> _list_recipient;
};
