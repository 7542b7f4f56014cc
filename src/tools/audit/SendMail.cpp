/*
 * Builds plain text mails and sends them through libcurl, each on its own thread. Send makes sure
 * there is a sender, picks the server from the provider table and copies all that the transfer
 * needs into a Job, so that the thread never touches the SendMail object. Providers and recipients
 * therefore have to be set before Send, while the credentials file is read on the first Send that
 * finds no sender or password.
 */
#include "tools/audit/SendMail.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <cctype>
#include <system_error>

#include "engine/log/Log.h"

namespace {

constexpr const char* kCredentialsFile = "mailinfo.pw";
constexpr const char* kRecipientsFile = "tolist.txt";
// Far more than an address list or a credentials file holds.
constexpr std::uintmax_t kMaxFileBytes = 64 * 1024;

std::string_view Trimmed(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// The size is tested before reading, so an oversized file is never pulled into memory. On failure
// `out` is left as it was.
bool ReadSmallFile(const std::filesystem::path& path, std::string& out) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec || size > kMaxFileBytes) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// A header line's text: line breaks would start a header of their own.
std::string OneLine(std::string_view s) {
  std::string out(s);
  std::replace_if(out.begin(), out.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return out;
}

// Plain text with every line ending CR LF (the transfer stuffs leading dots).
std::string CrLf(std::string_view s) {
  std::string out;
  out.reserve(s.size() + 16);
  for (size_t i = 0; i < s.size(); ++i) {
    // Existing CRs are dropped and one is put before each LF, so "a\nb\r\n" becomes "a\r\nb\r\n"
    // without doubled CRs.
    if (s[i] == '\r') continue;
    if (s[i] == '\n') out += '\r';
    out += s[i];
  }
  return out;
}

// The text being uploaded and how much of it libcurl has already taken; `sent` never passes the
// text's size, so the subtraction in ReadPayload can't wrap.
struct Payload {
  std::string text;
  size_t sent = 0;
};

// Called by libcurl until it returns 0, which ends the upload. A text of 2500 bytes with room for
// 1000 goes out as 1000, 1000, 500 and then 0.
size_t ReadPayload(char* buffer, size_t size, size_t count, void* user) {
  auto& p = *static_cast<Payload*>(user);
  const size_t room = size * count;
  const size_t n = std::min(room, p.text.size() - p.sent);
  std::copy_n(p.text.data() + p.sent, n, buffer);
  p.sent += n;
  return n;
}

struct Job {
  std::string url;
  std::string sender;
  std::string password;
  std::vector<std::string> recipients;
  std::string message;
  std::string ca_file;
};

bool Transfer(const Job& job) {
  std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
  if (curl == nullptr) {
    engine::LogError("[SendMail] no mail transfer");
    return false;
  }
  curl_slist* list = nullptr;
  for (const std::string& r : job.recipients) list = curl_slist_append(list, ("<" + r + ">").c_str());
  // libcurl keeps only a pointer to this list and to the payload, so both have to live until the
  // transfer is over. String options are copied, which is why temporaries will do for them.
  std::unique_ptr<curl_slist, void (*)(curl_slist*)> rcpt(list, curl_slist_free_all);
  Payload payload{job.message, 0};
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, job.url.c_str());
  // Encrypted from before the login to the end, or not at all.
  curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  // 2 demands that the certificate names the host being connected to; the option above only checks
  // the chain.
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!job.ca_file.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, job.ca_file.c_str());
  curl_easy_setopt(c, CURLOPT_USERNAME, job.sender.c_str());
  curl_easy_setopt(c, CURLOPT_PASSWORD, job.password.c_str());
  curl_easy_setopt(c, CURLOPT_MAIL_FROM, ("<" + job.sender + ">").c_str());
  curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt.get());
  curl_easy_setopt(c, CURLOPT_READFUNCTION, ReadPayload);
  curl_easy_setopt(c, CURLOPT_READDATA, &payload);
  curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(SendMail::kTimeoutMs));
  // Keeps libcurl from using signals for its timeouts, which would not suit transfers running on
  // several threads.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  const CURLcode result = curl_easy_perform(c);
  if (result != CURLE_OK) {
    // The library's own text names the step, never the credentials.
    engine::LogError("[SendMail] the mail was not sent: {0}", curl_easy_strerror(result));
    return false;
  }
  return true;
}

// A future that already holds its result, so that Send can report a failed set-up in the same way
// as a finished transfer.
std::future<bool> Ready(bool value) {
  std::promise<bool> p;
  p.set_value(value);
  return p.get_future();
}

}  // namespace

// The whole text as 1-20 letters or digits, "@", 2-10, ".", 2-10.
bool SendMail::CheckEmail(std::string_view text) {
  // Takes a run of ASCII letters and digits off the front of `text`. It counts up to one past
  // `most`, so a run that is too long is noticed: with a limit of 20, a 21st letter gives n = 21
  // and fails.
  const auto run = [&text](size_t least, size_t most) {
    size_t n = 0;
    while (n < text.size() && n < most + 1 && std::isalnum(static_cast<unsigned char>(text[n])) != 0 &&
           static_cast<unsigned char>(text[n]) < 0x80) {
      ++n;
    }
    if (n < least || n > most) return false;
    text.remove_prefix(n);
    return true;
  };
  const auto mark = [&text](char c) {
    if (text.empty() || text.front() != c) return false;
    text.remove_prefix(1);
    return true;
  };
  // The order matters, as each step consumes what it matched. Text left over at the end makes the
  // address fail.
  return run(1, 20) && mark('@') && run(2, 10) && mark('.') && run(2, 10) && text.empty();
}

void SendMail::SetRecipient(std::string_view str_recipient) {
  // Trimmed before the comparison, so blanks or line breaks around a separator don't make a listed
  // address look new.
  const std::string address(Trimmed(str_recipient));
  if (std::find(_list_recipient.begin(), _list_recipient.end(), address) != _list_recipient.end()) return;
  if (!CheckEmail(address)) {
    engine::LogError("email address form error! email : {0}", OneLine(address));
    return;
  }
  _list_recipient.push_back(address);
}

void SendMail::SetRecipient(const std::vector<std::string>& recipients) {
  for (const std::string& r : recipients) SetRecipient(std::string_view(r));
}

void SendMail::SetRecipient() {
  std::string text;
  if (!ReadSmallFile(mail_folder / kRecipientsFile, text)) return;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(';', start);
    // The last piece has no ";" after it and runs to the end of the text. An empty piece fails the
    // address check and adds nobody.
    SetRecipient(std::string_view(text).substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
}

const MailProvider* SendMail::getSmtp(std::string_view address) const {
  for (const MailProvider& p : providers) {
    // An empty keyword would be found in any address and hide the providers after it. The first
    // match wins, and the pointer holds only as long as `providers` is unchanged.
    if (!p.keyword.empty() && address.find(p.keyword) != std::string_view::npos) return &p;
  }
  return nullptr;
}

bool SendMail::SetDefaultSender() {
  const std::filesystem::path path = mail_folder / kCredentialsFile;
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::is_regular_file(status)) return false;
  using std::filesystem::perms;
  // Any group or other permission bit refuses the file before it is read: mode 0600 passes, 0640
  // doesn't.
  if ((status.permissions() & (perms::group_all | perms::others_all)) != perms::none) {
    engine::LogError("[SendMail] {0} may be read by others than its owner: not used", path.string());
    return false;
  }
  std::string text;
  if (!ReadSmallFile(path, text)) return false;
  const size_t split = text.find('%');
  if (split == std::string::npos) return false;
  // The first "%" ends the address; the password keeps any later one, and
  // loses only the line break an editor leaves at the end.
  _sender = std::string(Trimmed(std::string_view(text).substr(0, split)));
  std::string_view password = std::string_view(text).substr(split + 1);
  while (!password.empty() && (password.back() == '\n' || password.back() == '\r')) password.remove_suffix(1);
  _password = std::string(password);
  return true;
}

std::future<bool> SendMail::Send(const std::string& title, const std::string& body) {
  // If either half is missing, both are taken from the file, so an address is never paired with a
  // password from elsewhere.
  if ((_sender.empty() || _password.empty()) && !SetDefaultSender()) {
    engine::LogError("sender set false");
    return Ready(false);
  }
  const MailProvider* provider = getSmtp(_sender);
  if (provider == nullptr || provider->host.empty()) {
    engine::LogError("send mail host error");
    return Ready(false);
  }
  if (_list_recipient.empty()) engine::LogError("0 == _list_recipient.Count");
  Job job;
  // The plain scheme opens the connection unencrypted; the SSL option in Transfer then demands the
  // upgrade before the login.
  job.url = fmt::format("smtp://{0}:{1}", provider->host, provider->port);
  job.sender = _sender;
  job.password = _password;
  job.recipients = _list_recipient;
  job.ca_file = ca_file.string();
  std::string to;
  for (const std::string& r : _list_recipient) to += (to.empty() ? "<" : ", <") + r + ">";
  // The empty line ends the headers. The title is flattened to one line so that it can't end them
  // early or add one.
  job.message = fmt::format("From: <{0}>\r\nTo: {1}\r\nSubject: {2}\r\nContent-Type: text/plain; charset=UTF-8\r\n\r\n{3}\r\n",
                            _sender, to, OneLine(title), CrLf(body));
  return std::async(std::launch::async, [job = std::move(job)] { return Transfer(job); });
}
