// Replacing a file whole: only a regular file is ever replaced, and nothing
// beside it that is not ours is touched.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/storage/AtomicFile.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("atomic_file_test_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }
  // Names in the folder other than `except`.
  int OtherEntries(const fs::path& except) const {
    int n = 0;
    for (const auto& e : fs::directory_iterator(folder)) n += e.path() != except ? 1 : 0;
    return n;
  }
  fs::path folder;
};

TEST_F(AtomicFileTest, ReplacesARegularFileOrMakesANewOneAndLeavesNoTemporary) {
  const fs::path file = folder / "match.log";
  std::string error;
  ASSERT_TRUE(engine::WriteFileAtomically(file, "first", &error)) << error;
  ASSERT_TRUE(engine::WriteFileAtomically(file, "second", &error)) << error;
  EXPECT_EQ(ReadAll(file), "second");
  EXPECT_EQ(OtherEntries(file), 0);
}

// The temporary name is longer than the target's: a name near the longest
// a folder entry may have must still be written.
TEST_F(AtomicFileTest, ANameOfTheLongestLengthIsWritten) {
  const fs::path file = folder / std::string(255, 'n');
  std::string error;
  ASSERT_TRUE(engine::WriteFileAtomically(file, "bytes", &error)) << error;
  EXPECT_EQ(ReadAll(file), "bytes");
  EXPECT_EQ(OtherEntries(file), 0);
}

TEST_F(AtomicFileTest, ALinkAtTheNameIsReplacedAndItsTargetKept) {
  const fs::path target = folder / "target.txt";
  const fs::path link = folder / "match.log";
  std::ofstream(target) << "kept";
  fs::create_symlink(target, link);
  std::string error;
  ASSERT_TRUE(engine::WriteFileAtomically(link, "new", &error)) << error;
  EXPECT_FALSE(fs::is_symlink(link));
  EXPECT_EQ(ReadAll(link), "new");
  EXPECT_EQ(ReadAll(target), "kept");
}

TEST_F(AtomicFileTest, AFileOfSomeoneElsesAtTheOldTemporaryNameIsLeftAlone) {
  const fs::path file = folder / "match.log";
  std::ofstream(fs::path(file.string() + ".tmp")) << "not ours";
  std::string error;
  ASSERT_TRUE(engine::WriteFileAtomically(file, "new", &error)) << error;
  EXPECT_EQ(ReadAll(file), "new");
  EXPECT_EQ(ReadAll(file.string() + ".tmp"), "not ours");
}

// Each special file is made at the name, the write refused, and the name
// must still hold the same kind of thing with nothing added beside it.
TEST_F(AtomicFileTest, ANameHoldingAnythingButARegularFileIsRefusedAndLeftAsItIs) {
  const fs::path target = folder / "keep.txt";
  std::ofstream(target) << "kept";
  const struct {
    const char* what;
    std::function<bool(const fs::path&)> make;
    fs::file_type type;
  } cases[] = {
      {"a pipe", [](const fs::path& p) { return ::mkfifo(p.c_str(), 0600) == 0; }, fs::file_type::fifo},
      {"a device",
       [](const fs::path& p) { return ::mknod(p.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0; },
       fs::file_type::character},
      {"a socket",
       [](const fs::path& p) {
         const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un addr{};
         addr.sun_family = AF_UNIX;
         std::strncpy(addr.sun_path, p.c_str(), sizeof(addr.sun_path) - 1);
         const bool ok = ::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof(addr)) == 0;
         ::close(fd);
         return ok;
       },
       fs::file_type::socket},
      {"a folder", [](const fs::path& p) { return fs::create_directory(p); }, fs::file_type::directory},
  };
  for (const auto& c : cases) {
    const fs::path name = folder / "special";
    fs::remove_all(name);
    if (!c.make(name)) {
      // Making a device node needs a privilege a test machine may lack;
      // everything else must be made.
      EXPECT_EQ(c.type, fs::file_type::character) << "cannot make " << c.what << ": " << std::strerror(errno);
      continue;
    }
    std::string error;
    EXPECT_FALSE(engine::WriteFileAtomically(name, "bytes", &error)) << c.what;
    EXPECT_NE(error.find(std::string("is ") + c.what), std::string::npos) << c.what << ": " << error;
    EXPECT_EQ(fs::symlink_status(name).type(), c.type) << c.what;
    EXPECT_EQ(ReadAll(target), "kept") << c.what;
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++entries;
    EXPECT_EQ(entries, 2) << c.what << ": something was left beside it";
  }
}

}  // namespace
