// The report mail-out: recipients trimmed, checked whole and kept once; the
// credentials file private to its owner, split at its first "%"; the set-up
// errors; and a mail through the loopback server, encrypted before the
// login, with a refused login logged without the password.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/log/Log.h"
#include "support/LoopbackSmtpServer.h"
#include "support/TestCertificates.h"
#include "tools/audit/SendMail.h"

namespace {

namespace fs = std::filesystem;
using testing_support::LoopbackSmtpServer;

// Each test gets a folder of its own, named after the process and the test, so runs side by side
// do not share files. SetUp points `mail` at it; any other SendMail built in a test must be given
// the folder too.
class SendMailTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("sendmail_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    mail.mail_folder = dir_;
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Replaces the whole file. The stream is a temporary, so it is flushed and closed before chmod
  // runs, and chmod sets the exact mode whatever the umask is. Binary mode keeps each "\r\n" as
  // written.
  void WriteFile(const std::string& name, const std::string& text, mode_t mode = 0600) {
    const fs::path p = dir_ / name;
    std::ofstream(p, std::ios::binary) << text;
    ::chmod(p.c_str(), mode);
  }
  fs::path dir_;
  SendMail mail;
};

TEST_F(SendMailTest, RecipientsAreTrimmedCheckedWholeAndKeptOnce) {
  engine::LogCapture log;
  WriteFile("tolist.txt", "a@bb.cc;a@bb.cc; c@dd.ee\r\n;x\r\nRCPT@bb.cc;");
  mail.SetRecipient();
  EXPECT_EQ(mail.recipients(), (std::vector<std::string>{"a@bb.cc", "c@dd.ee"}));
  EXPECT_EQ(log.texts(engine::LogLevel::kError).size(), 2u) << "the injected line and the empty last part";

  struct Case {
    const char* text;
    bool ok;
  };
  // A valid address inside a longer string is not enough: a trailing ">" or a second line fails
  // the whole text. A dot before the "@" and a name of 21 letters are refused as well.
  const Case cases[] = {
      {"abc@mail.com", true},      {"x y@ab.cd", false},          {"a@b.cc", false} /* domain of one letter */,
      {"a@bb.cc>", false},         {"<a@bb.cc", false},           {"a@bb.cc\r\nRCPT TO:<e@ff.gg>", false},
      {"first.last@bb.cc", false}, {"abcdefghijklmnopqrstu@bb.cc", false},
  };
  for (const Case& c : cases) EXPECT_EQ(SendMail::CheckEmail(c.text), c.ok) << c.text;
}

TEST_F(SendMailTest, TheCredentialsFileIsPrivateAndSplitAtItsFirstPercent) {
  engine::LogCapture log;
  // The sender ends at the first "%", so the second stays in the password, and the line end
  // belongs to neither.
  WriteFile("mailinfo.pw", "me@test.cc%pa%ss\r\n");
  ASSERT_TRUE(mail.SetDefaultSender());
  EXPECT_EQ(mail.sender(), "me@test.cc");
  EXPECT_TRUE(mail.PasswordIs("pa%ss"));

  // A fresh object, since `mail` already holds the sender loaded above.
  SendMail shared;
  shared.mail_folder = dir_;
  // The text is well formed, so only the mode can refuse it; the next file has the right mode and
  // fails for its missing "%".
  WriteFile("mailinfo.pw", "me@test.cc%secret", 0644);
  EXPECT_FALSE(shared.SetDefaultSender()) << "readable by others";
  WriteFile("mailinfo.pw", "no percent here", 0600);
  EXPECT_FALSE(shared.SetDefaultSender());
  for (const std::string& line : log.texts(engine::LogLevel::kError)) {
    EXPECT_EQ(line.find("secret"), std::string::npos) << line;
  }
}

TEST_F(SendMailTest, SetUpErrorsSendNothing) {
  engine::LogCapture log;
  // The folder holds no credentials file yet, so the future yields false.
  EXPECT_FALSE(mail.Send("t", "b").get());
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "sender set false"));
  SendMail given("me@nowhere.cc", "");
  given.mail_folder = dir_;
  // No provider matches nowhere.cc, so the host lookup fails after the credentials have loaded.
  given.providers = {{"test", "localhost", 25}};
  WriteFile("mailinfo.pw", "me@nowhere.cc%pw");
  EXPECT_FALSE(given.Send("t", "b").get()) << "an empty password loads both from the file";
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "send mail host error"));
}

class SendMailLoopbackTest : public SendMailTest {
 protected:
  void Prepare(const LoopbackSmtpServer& server, const std::string& password) {
    testing_support::WritePem(ca_.cert.get(), (dir_ / "ca.pem").string());
    mail.ca_file = dir_ / "ca.pem";
    // The matching entry comes second, so taking the first one blindly would not reach the
    // loopback server. "localhost" must also be a name in the server's certificate.
    mail.providers = {{"nothere", "example.invalid", 1}, {"test", "localhost", server.port()}};
    WriteFile("mailinfo.pw", "me@test.cc%" + password);
    mail.SetRecipient(std::vector<std::string>{"a@bb.cc", "c@dd.ee"});
  }
  testing_support::TestCertificate ca_ = testing_support::MakeTestAuthority("mail test ca");
  // Signed by ca_, which must therefore stay declared before it.
  testing_support::TestCertificate cert_ = testing_support::MakeTestServerCertificate(ca_, "DNS:localhost,IP:127.0.0.1");
};

TEST_F(SendMailLoopbackTest, TheMailGoesOutEncryptedBeforeTheLogin) {
  LoopbackSmtpServer server(cert_);
  Prepare(server, "pw%1");
  std::future<bool> sent = mail.Send("Varuvezi Hack User", "id : 1, match_id : 2\n.hidden line");
  // A bounded wait, so a stalled exchange fails here instead of blocking in get().
  ASSERT_EQ(sent.wait_for(std::chrono::seconds(30)), std::future_status::ready);
  EXPECT_TRUE(sent.get());
  const std::vector<std::string> c = server.commands();
  // Guards the indexing up to c[6], the message itself.
  ASSERT_GE(c.size(), 7u);
  EXPECT_EQ(c[0], "STARTTLS");
  EXPECT_EQ(c[1].rfind("AUTH", 0), 0u) << c[1];
  EXPECT_EQ(c[2], "MAIL FROM:<me@test.cc>");
  EXPECT_EQ(c[3], "RCPT TO:<a@bb.cc>");
  EXPECT_EQ(c[4], "RCPT TO:<c@dd.ee>");
  EXPECT_EQ(c[5], "DATA");
  EXPECT_NE(c[6].find("Subject: Varuvezi Hack User\n"), std::string::npos) << c[6];
  EXPECT_NE(c[6].find("To: <a@bb.cc>, <c@dd.ee>\n"), std::string::npos) << c[6];
  // A lone "." ends an SMTP message, so a line that starts with a dot is sent with a second one.
  EXPECT_NE(c[6].find("id : 1, match_id : 2\n..hidden line\n"), std::string::npos) << "dot-stuffed: " << c[6];
}

TEST_F(SendMailLoopbackTest, ARefusedLoginIsLoggedWithoutThePassword) {
  engine::LogCapture log;
  LoopbackSmtpServer server(cert_, true);
  Prepare(server, "hunter2");
  std::future<bool> sent = mail.Send("t", "b");
  ASSERT_EQ(sent.wait_for(std::chrono::seconds(30)), std::future_status::ready);
  EXPECT_FALSE(sent.get());
  const std::vector<std::string> errors = log.texts(engine::LogLevel::kError);
  // Without an error logged, the loop below would pass without checking anything.
  ASSERT_FALSE(errors.empty());
  for (const std::string& line : errors) EXPECT_EQ(line.find("hunter2"), std::string::npos) << line;
  EXPECT_EQ(server.commands().front(), "STARTTLS");
}

}  // namespace
