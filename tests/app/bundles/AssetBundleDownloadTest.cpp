// Checking, downloading, verifying and opening bundles against a loopback CDN.

#include "app/bundles/BundleTestSupport.h"

namespace {

using namespace bundle_test;

// Runs the manager's size check and load against two CDN bases, "a" as the primary and "b" as the
// secondary, served by a loopback server. A case writes the catalogue with Init, puts a file at
// the local cache path and sets the routes before it calls Load or Check. The local file's length
// decides the range that is asked for, and its checksum decides whether it may be opened. Results
// show in the listener's events, the recorded requests and the file left on disk. Requests add up
// within a test, so loops compare counts from before and after.
class AssetBundleDownloadTest : public BundleFixture {};

// Compares the whole text, not a part of it. It is used on the fixture's events_, where the bundle
// errors arrive, which is a different list from the listener's own events_.
bool HasEvent(const std::vector<std::string>& events, const std::string& text) {
  return std::find(events.begin(), events.end(), text) != events.end();
}

TEST_F(AssetBundleDownloadTest, ResumesAPartialFileWithARange) {
  std::string bytes = BundleBytes("units");
  Init({Source("units", bytes, true)});
  // A true beginning of the bundle: with 10 bytes present, the request must ask from offset 10,
  // and the joined file must match the whole bundle.
  WriteFile(LocalPath("units"), bytes.substr(0, 10));
  ServeRanged(CdnPath("a", "units"), bytes);
  RecordingListener listener = Load();
  EXPECT_EQ(listener.events_, (std::vector<std::string>{"download units", "downloaded", "complete"}));
  // One request means the primary base was enough and the secondary was not asked.
  ASSERT_EQ(Requests().size(), 1u);
  EXPECT_EQ(Requests()[0].range, "bytes=10-");
  EXPECT_EQ(ReadFile(LocalPath("units")), bytes);
  auto asset = AssetBundleManager::instance()->LoadShared<engine::BundleData>("units");
  ASSERT_TRUE(asset);
  EXPECT_EQ(asset->bytes, "content");
}

TEST_F(AssetBundleDownloadTest, AnswersThatDoNotContinueTheFileRestartIt) {
  std::string bytes = BundleBytes("units");
  struct Case {
    const char* name;
    Handler primary;
    std::vector<std::string> events;
    size_t requests;
  };
  // Each attempt raises one "download units" event, so a case that falls back to the secondary
  // shows it twice and counts two requests.
  const Case cases[] = {
      {"range ignored: 200 rewrites from 0", [&](const Request&) { return Http(200, bytes); },
       {"download units", "downloaded", "complete"}, 1},
      {"416: deleted, secondary from 0", [&](const Request&) { return Http(416, ""); },
       {"download units", "download units", "downloaded", "complete"}, 2},
      {"206 elsewhere: deleted, secondary from 0",
       [&](const Request&) {
         // The client asked from offset 10 and this answer starts at 3. Appending it would repeat
         // bytes, so the partial file has to go.
         return Http(206, bytes.substr(3), {"Content-Range: bytes 3-" + std::to_string(bytes.size() - 1) + "/*"});
       },
       {"download units", "download units", "downloaded", "complete"}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Init({Source("units", bytes, true)});
    // Ten bytes that are not the bundle's beginning. If they survived in any case, the comparison
    // of the file at the end would fail.
    WriteFile(LocalPath("units"), "0123456789");
    Route(CdnPath("a", "units"), c.primary);
    Route(CdnPath("b", "units"), [&](const Request& request) {
      // The primary's failure deleted the partial file, so the second attempt has nothing to
      // resume.
      EXPECT_EQ(request.range, "bytes=0-");
      return Http(200, bytes);
    });
    size_t before = Requests().size();
    RecordingListener listener = Load();
    EXPECT_EQ(listener.events_, c.events);
    EXPECT_EQ(Requests().size() - before, c.requests);
    EXPECT_EQ(ReadFile(LocalPath("units")), bytes);
  }
}

// A link (or a second name) at the cache name to a file outside the cache
// is never written through, whichever answer comes: it is removed, and the
// bundle is downloaded whole into a regular file of the cache.
TEST_F(AssetBundleDownloadTest, ALinkAtTheCacheNameIsRemovedNotWrittenThrough) {
  std::string bytes = BundleBytes("units");
  // The process id keeps test processes that run at the same time out of each other's folder.
  const std::filesystem::path outside_dir =
      std::filesystem::temp_directory_path() / ("bundle-outside-" + std::to_string(::getpid()));
  std::filesystem::create_directories(outside_dir);
  const std::filesystem::path outside = outside_dir / "not-ours.txt";
  const std::string outside_bytes = "a file outside the cache";
  // The outside file must be shorter than the bundle to look like a download to resume. A longer
  // one would be deleted for its length alone, and the link would not be tested.
  ASSERT_LT(outside_bytes.size(), bytes.size());
  struct Case {
    const char* name;
    bool symbolic;
    bool ranged;  // the CDN answers a range with 206; else 200, whole
  };
  const Case cases[] = {
      {"link, 200", true, false}, {"link, 206", true, true}, {"second name, 206", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Init({Source("units", bytes, true)});
    // Written anew for each case, so that a change made in one case cannot hide in the next.
    WriteFile(outside, outside_bytes);
    // Clears what the last case left, since creating a link fails when the name is taken. Removing
    // a symbolic link removes the link and not its target.
    std::filesystem::remove(LocalPath("units"));
    if (c.symbolic) {
      std::filesystem::create_symlink(outside, LocalPath("units"));
    } else {
      // A hard link looks like a regular file by type; what gives it away is a link count above
      // one.
      std::filesystem::create_hard_link(outside, LocalPath("units"));
    }
    if (c.ranged) {
      ServeRanged(CdnPath("a", "units"), bytes);
    } else {
      Route(CdnPath("a", "units"), [&](const Request&) { return Http(200, bytes); });
    }
    RecordingListener listener = Load();
    EXPECT_EQ(listener.events_, (std::vector<std::string>{"download units", "downloaded", "complete"}));
    // Following the link would have found 24 bytes and asked for "bytes=24-". Starting at 0 shows
    // that the outside file's length was not used.
    EXPECT_EQ(Requests().back().range, "bytes=0-");
    EXPECT_EQ(ReadFile(outside), outside_bytes);
    // symlink_status looks at the name itself. A plain status would follow a link and report its
    // target as a regular file.
    EXPECT_EQ(std::filesystem::symlink_status(LocalPath("units")).type(), std::filesystem::file_type::regular);
    // A count of one means that no other name shares this file's content.
    EXPECT_EQ(std::filesystem::hard_link_count(LocalPath("units")), 1u);
    EXPECT_EQ(ReadFile(LocalPath("units")), bytes);
  }
  std::filesystem::remove_all(outside_dir);
}

TEST_F(AssetBundleDownloadTest, LocalFileCheck) {
  std::string bytes = BundleBytes("units");
  std::string wrong = bytes;
  // An XOR with a nonzero value always changes the byte and keeps the length, so the checksum
  // alone can tell this file from the right one.
  wrong[wrong.size() / 2] ^= 0x5a;
  struct Case {
    const char* name;
    std::string local;
    std::string range;  // asked of the CDN; "" for no request
  };
  const Case cases[] = {
      {"right file: opened, nothing fetched", bytes, ""},
      {"right length, wrong content: deleted, fetched whole", wrong, "bytes=0-"},
      {"too long: deleted, fetched whole", bytes + "x", "bytes=0-"},
      {"short: kept and resumed", bytes.substr(0, 20), "bytes=20-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Init({Source("units", bytes, true)});
    WriteFile(LocalPath("units"), c.local);
    ServeRanged(CdnPath("a", "units"), bytes);
    size_t before = Requests().size();
    RecordingListener listener = Load();
    EXPECT_EQ(listener.events_.back(), "complete");
    std::vector<Request> asked = Requests();
    if (c.range.empty()) {
      // No new request means the local file passed both the length and the checksum test.
      EXPECT_EQ(asked.size(), before);
    } else {
      // An assertion, because the last request would otherwise belong to an earlier case or not
      // exist.
      ASSERT_EQ(asked.size(), before + 1);
      EXPECT_EQ(asked.back().range, c.range);
    }
  }
}

TEST_F(AssetBundleDownloadTest, WrongChecksumIsReportedDeletedAndRetriedFromZero) {
  std::string bytes = BundleBytes("units");
  std::string wrong = bytes;
  // The length stays right, so the transfer itself succeeds and the fault appears when the
  // checksum is taken.
  wrong[5] ^= 0x11;
  Init({Source("units", bytes, true)});
  Route(CdnPath("a", "units"), [&](const Request&) { return Http(200, wrong); });
  Route(CdnPath("b", "units"), [&](const Request& request) {
    EXPECT_EQ(request.range, "bytes=0-");
    return Http(200, bytes);
  });
  RecordingListener listener = Load();
  // "downloaded" comes once, after the second attempt, so a file that fails its checksum is not
  // announced as downloaded.
  EXPECT_EQ(listener.events_, (std::vector<std::string>{"download units", "download units", "downloaded", "complete"}));
  EXPECT_EQ(std::count(events_.begin(), events_.end(), "ordovane.AssetBundleError: downloaded asset bundle crc fail"),
            1);
}

TEST_F(AssetBundleDownloadTest, BrokenTransfersFailAndKeepWhatWasWhole) {
  std::string bytes = BundleBytes("units");
  // The stalled reply sends 30 bytes of a longer announced body and then nothing. The stall
  // timeout ends that wait, and half a second keeps the test short.
  AssetBundleTransferSettings::current().stall_timeout = std::chrono::milliseconds(500);
  struct Case {
    const char* name;
    Reply reply;
    // A cut transfer keeps its bytes, as they are a true beginning of the bundle: 40 bytes kept
    // make the next request "bytes=40-". A body longer than the catalogue says, or a 404, leaves
    // nothing to resume.
    size_t kept;  // bytes of the local file after both bases failed
  };
  const Case cases[] = {
      // The answer announces the whole file and ends half-way.
      {"cut body", Http(200, bytes.substr(0, 40), {}, bytes.size()), 40},
      {"longer than the catalogue", Http(200, bytes + std::string(64, 'x')), 0},
      {"stalled", Reply("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(bytes.size()) + "\r\n\r\n" +
                            bytes.substr(0, 30)),
       30},
      {"not found", Http(404, "missing"), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A partial file from the case before would change the range that the primary is asked for.
    std::filesystem::remove(LocalPath("units"));
    Init({Source("units", bytes, true)});
    Route(CdnPath("a", "units"), [&](const Request&) { return c.reply; });
    std::string secondary_range;
    Route(CdnPath("b", "units"), [&](const Request& request) {
      secondary_range = request.range;
      // The secondary fails too, so the load ends in failure and the kept file can be examined.
      // The body of this 503 must not be added to that file.
      return Http(503, "busy");
    });
    // The error text is the same in each case, so an old one would satisfy the check below.
    events_.clear();
    RecordingListener listener = Load();
    // The number is the place of the failed entry in the catalogue, counted from 1.
    EXPECT_EQ(listener.events_.back(), "fail 1");
    EXPECT_TRUE(HasEvent(events_, "ordovane.AssetBundleError: Exception in download asset bundle"));
    EXPECT_FALSE(AssetBundleManager::instance()->getCache(AssetBundleSource::AssetType::Shared).isAssetBundleLoaded(
        AssetBundleManager::instance()->sources()[0].get()));
    // The secondary attempt resumes what the primary left.
    EXPECT_EQ(secondary_range, "bytes=" + std::to_string(c.kept) + "-");
    if (c.kept > 0) {
      EXPECT_EQ(ReadFile(LocalPath("units")), bytes.substr(0, c.kept));
    }
  }
}

TEST_F(AssetBundleDownloadTest, SizeCheckCountsMissingBundlesInWholeMegabytes) {
  std::string bytes = BundleBytes("units");
  auto sized = [&](const std::string& name, int32_t length) {
    AssetBundleSource source = Source(name, bytes, true);
    source.file_length = length;
    // Announces the length without sending a body, so no large data is needed. The length is
    // captured by value because the handler runs after this lambda has returned.
    Route(CdnPath("a", name), [length](const Request&) { return Http(200, "", {}, static_cast<size_t>(length)); });
    return source;
  };
  Init({sized("one", 400000), sized("two", 400000), sized("three", 300000)});
  CheckResult three = Check();
  EXPECT_TRUE(three.ok);
  EXPECT_EQ(three.count, 3);
  // 400000 + 400000 + 300000 = 1100000 bytes, just over one megabyte of 1048576. Each bundle alone
  // would round down to 0, so the sum has to be taken before the division.
  EXPECT_EQ(three.megabytes, 1);

  Init({sized("small", 1048575)});
  CheckResult one = Check();
  EXPECT_EQ(one.count, 1);
  // 1048575 is one byte short of a megabyte and rounds down to 0. A missing bundle can thus be
  // counted while the size reads 0, so the count is what tells that a download is due.
  EXPECT_EQ(one.megabytes, 0);

  // A local file of the right length is not counted, whatever it holds.
  Init({sized("small", 10)});
  std::filesystem::create_directories(std::filesystem::path(LocalPath("small")).parent_path());
  WriteFile(LocalPath("small"), "0123456789");
  EXPECT_EQ(Check().count, 0);
}

TEST_F(AssetBundleDownloadTest, SizeCheckStopsAtABundleNeitherBaseKnows) {
  std::string bytes = BundleBytes("units");
  // "lost" comes first and has no route on either base, while "later" could be answered. The order
  // is what shows that the check stops.
  Init({Source("lost", bytes, true), Source("later", bytes, true)});
  ServeRanged(CdnPath("a", "later"), bytes);
  CheckResult result = Check();
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.count, 0);
  EXPECT_EQ(result.megabytes, 0);
  for (const Request& request : Requests()) EXPECT_EQ(request.path.find("later"), std::string::npos);
  // One error for each base that was asked about "lost".
  EXPECT_EQ(std::count(events_.begin(), events_.end(), "ordovane.AssetBundleError: Exception in get file size"), 2);
}

TEST_F(AssetBundleDownloadTest, FullPackageOpensEverythingFromThePackage) {
  std::string bytes = BundleBytes("units");
  WriteFile(root_ / "package" / "units.assetbundle", bytes);
  // The entry is marked remote, but the second argument declares a full package, so the bundle is
  // taken from the package folder and the CDN is left alone.
  Init({Source("units", bytes, true)}, true);
  CheckResult check = Check();
  EXPECT_TRUE(check.ok);
  EXPECT_EQ(check.count, 0);
  RecordingListener listener = Load();
  EXPECT_EQ(listener.events_, std::vector<std::string>{"complete"});
  EXPECT_TRUE(Requests().empty());
}

TEST_F(AssetBundleDownloadTest, ProgressAndFailureStepCountEveryEntry) {
  std::string bytes = BundleBytes("units");
  for (const char* name : {"one", "two", "three", "four"}) WriteFile(root_ / "package" / (std::string(name) + ".assetbundle"), bytes);
  Init({Source("one", bytes, false), Source("two", bytes, false), Source("three", bytes, false),
        Source("four", bytes, false)});
  RecordingListener listener = Load(0.5f, 0.6f);
  EXPECT_EQ(listener.events_.back(), "complete");
  // 0.5625 lies 62.5% of the way from 0.5 to 0.6, which is 2.5 of the 4 entries. The comparison
  // allows a small difference because these floats are not exact.
  EXPECT_NE(std::find_if(listener.progress_.begin(), listener.progress_.end(),
                         [](float p) { return std::abs(p - 0.5625f) < 1e-6f; }),
            listener.progress_.end());

  // The third does not open; the first two stay open and are skipped next time.
  Init({Source("one", bytes, false), Source("two", bytes, false), Source("three", bytes, false)});
  // Replaced after Init, so the catalogue still describes the good bundle while the file on disk
  // is no bundle at all.
  WriteFile(root_ / "package" / "three.assetbundle", "not a zip");
  EXPECT_EQ(Load().events_.back(), "fail 3");
  EXPECT_TRUE(HasEvent(events_, "ordovane.AssetBundleError: can't load asset bundle"));
  WriteFile(root_ / "package" / "three.assetbundle", bytes);
  // There is no Init in between: the opened bundles belong to the manager, and a new one would
  // have forgotten them.
  Load();
  EXPECT_TRUE(log_.Contains(engine::LogLevel::kInfo, "asset bundle already loaded : one"));
}

}  // namespace
