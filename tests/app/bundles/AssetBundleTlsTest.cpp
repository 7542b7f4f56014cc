// Bundle requests trust only the configured authorities: a CDN whose
// certificate another authority signed is refused by the size check and the
// download alike, and the configured one is accepted.

#include "app/bundles/BundleTestSupport.h"
#include "net/http/HttpSettings.h"
#include "support/LoopbackHttpsServer.h"

namespace {

using namespace bundle_test;

class AssetBundleTlsTest : public BundleFixture {
 protected:
  void TearDown() override {
    HttpSettings::current().ca_file.clear();
    BundleFixture::TearDown();
  }
};

TEST_F(AssetBundleTlsTest, OnlyTheTrustedAuthorityIsAccepted) {
  using namespace testing_support;
  TestCertificate trusted = MakeTestAuthority("trusted authority");
  TestCertificate stranger = MakeTestAuthority("unknown authority");
  std::string ca_path = (root_ / "ca.pem").string();
  WritePem(trusted.cert.get(), ca_path);
  HttpSettings::current().ca_file = ca_path;
  std::string bytes = BundleBytes("units");

  for (bool known : {false, true}) {
    SCOPED_TRACE(known ? "trusted" : "unknown");
    LoopbackHttpsServer server(MakeTestServerCertificate(known ? trusted : stranger, "IP:127.0.0.1"));
    server.server().Get(".*", [&](const httplib::Request&, httplib::Response& response) {
      response.set_content(bytes, "application/octet-stream");
    });
    server.Start();
    CDNConfig::SetBuiltInBases(server.BaseUrl(), server.BaseUrl());
    std::filesystem::remove(LocalPath("units"));
    Init({Source("units", bytes, true)});
    EXPECT_EQ(Check().ok, known);
    EXPECT_EQ(Load().events_.back(), known ? "complete" : "fail 1");
  }
}

}  // namespace
