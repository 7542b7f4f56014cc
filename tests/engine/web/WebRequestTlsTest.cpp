// HTTPS against a loopback server whose certificate a test authority signed:
// the request goes through only when it trusts that authority and the
// certificate names the host it asked for.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/web/WebRequest.h"
#include "support/LoopbackHttpsServer.h"
#include "support/TestCertificates.h"

namespace {

namespace fs = std::filesystem;
using namespace testing_support;

// Two authorities are made for each test, and their certificates are written as PEM files for
// requests to trust. The process id in the directory's name keeps test processes that run at the
// same time apart, and the destructor removes the directory.
class WebRequestTls : public ::testing::Test {
 protected:
  WebRequestTls() {
    dir_ = fs::temp_directory_path() / ("web_request_tls_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    // Both authorities already exist here, since members are initialised before the constructor's
    // body runs; the paths need dir_, so it is set first.
    WritePem(ca_.cert.get(), TestCa());
    WritePem(other_ca_.cert.get(), OtherCa());
  }
  ~WebRequestTls() override { fs::remove_all(dir_); }

  std::string TestCa() const { return (dir_ / "test_ca.pem").string(); }
  std::string OtherCa() const { return (dir_ / "other_ca.pem").string(); }

  TestCertificate ca_ = MakeTestAuthority("test authority");
  TestCertificate other_ca_ = MakeTestAuthority("other authority");
  fs::path dir_;
};

TEST_F(WebRequestTls, AcceptsOnlyATrustedCertificateForTheHost) {
  struct Case {
    const char* what;
    std::string alt_names;  // of the server's certificate
    std::string ca_file;    // empty: the system's store
    bool accepted;
  } cases[] = {
      {"trusted authority, right host", "IP:127.0.0.1", TestCa(), true},
      {"the system's authorities", "IP:127.0.0.1", "", false},
      {"another authority", "IP:127.0.0.1", OtherCa(), false},
      {"trusted authority, another host", "DNS:elsewhere.test", TestCa(), false},
  };
  for (const Case& c : cases) {
    // The same authority signs every server certificate, so the cases differ only in the names it
    // carries and in what the request trusts.
    LoopbackHttpsServer server(MakeTestServerCertificate(ca_, c.alt_names));
    server.server().Get("/secure", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("secure", "text/plain");
    });
    server.Start();
    engine::WebRequest request;
    request.url = server.BaseUrl() + "/secure";
    request.ca_file = c.ca_file;
    request.limits.connect_timeout = std::chrono::seconds(5);
    try {
      engine::WebResponse response = engine::Perform(request);
      // A case that should be refused fails here if the request returns at all, whatever the
      // response holds.
      EXPECT_TRUE(c.accepted) << c.what << ": went through";
      EXPECT_EQ(response.status, 200) << c.what;
      EXPECT_EQ(response.body, "secure") << c.what;
    } catch (const engine::WebRequestError& e) {
      EXPECT_FALSE(c.accepted) << c.what << ": " << e.what();
      // A refused certificate must be reported as a failure of its own, not as a wait that ran
      // out.
      EXPECT_FALSE(e.timed_out()) << c.what << ": " << e.what();
    }
  }
}

}  // namespace
