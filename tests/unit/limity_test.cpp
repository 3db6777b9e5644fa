// Linux's memory figures read from small fake trees of /proc and /sys: a limit that does not exist
// is unlimited, a figure that cannot be read is not, and the cgroup limits of both versions bind
// with their ancestors'.
#include "platforma/linux/limity.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/sysinfo.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
// GCC announces AddressSanitizer by a macro, Clang through __has_feature. That query stands in an
// #if of its own because a compiler without it could not parse it in a joint condition.
#define MATICE_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MATICE_ASAN 1
#endif
#endif
#ifndef MATICE_ASAN
#define MATICE_ASAN 0
#endif

namespace {

namespace fs = std::filesystem;
using platforma::limity::NEOBMEDZENE;

// Gives each test an empty folder that stands for the root of the file system; the functions under
// test get it through k() and look for proc and sys below it. A test writes only the files its
// case needs, so whatever it leaves out is missing for the code under test as well.
class Strom : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number and the test's name keep test programs that run side by side out of each
    // other's trees.
    koren = fs::temp_directory_path() / ("limity-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was cut short may have left a tree of the same name, whose files would pass for
    // this test's own.
    fs::remove_all(koren);
    fs::create_directories(koren);
  }
  void TearDown() override { fs::remove_all(koren); }

  // The path has to be relative: with a leading slash, koren / cesta would drop koren and point
  // into the real system. Writing again replaces the old content, and the temporary stream closes
  // the file before the next statement reads it.
  void subor(const std::string& cesta, const std::string& obsah) {
    const fs::path p = koren / cesta;
    fs::create_directories(p.parent_path());
    std::ofstream(p) << obsah;
  }
  // A file that exists but cannot be read: a folder in its place.
  void necitatelny(const std::string& cesta) { fs::create_directories(koren / cesta); }

  // A v2 hierarchy at /sys/fs/cgroup with the process in `cesta`.
  void v2(const std::string& cesta) {
    // Here cesta does start with a slash, as the kernel writes it. The hierarchy is mounted from
    // its root, so the limits of "/a" belong in sys/fs/cgroup/a.
    subor("proc/self/cgroup", "0::" + cesta + "\n");
    subor("proc/self/mountinfo",
          "22 1 0:21 / /proc rw - proc proc rw\n"
          "30 22 0:26 / /sys/fs/cgroup rw,nosuid - cgroup2 cgroup2 rw,nsdelegate\n");
  }

  std::string k() const { return koren.string(); }

  fs::path koren;
};

TEST_F(Strom, AvailableMemoryComesFromMeminfo) {
  subor("proc/meminfo", "MemTotal: 2000 kB\nMemFree: 100 kB\nMemAvailable: 1500 kB\n");
  // The figure is MemAvailable and not MemFree, turned from kB into bytes: 1500 * 1024 = 1536000.
  EXPECT_EQ(platforma::limity::volnaPamat(k()), std::uint64_t{1500} * 1024);
}

// A machine of 3 free and 2 buffer pages of 4 KiB, and one whose sysinfo() fails.
int malySystem(struct sysinfo* info) {
  *info = {};
  info->freeram = 3;
  info->bufferram = 2;
  info->sharedram = 1000;  // not memory a process can take
  // The counts above are in units of this size, so the expected figure is (3 + 2) * 4096 = 20480
  // bytes.
  info->mem_unit = 4096;
  return 0;
}
int bezSysinfo(struct sysinfo*) { return -1; }

TEST_F(Strom, WithoutMeminfoSysinfoGivesFreeAndBufferMemory) {
  EXPECT_EQ(platforma::limity::volnaPamat(k(), malySystem), std::uint64_t{5} * 4096) << "no meminfo";
  subor("proc/meminfo", "MemTotal: 2000 kB\nMemFree: 100 kB\n");
  EXPECT_EQ(platforma::limity::volnaPamat(k(), malySystem), std::uint64_t{5} * 4096) << "a meminfo without MemAvailable";
  EXPECT_EQ(platforma::limity::volnaPamat(k(), bezSysinfo), std::nullopt) << "neither";
  // The file has to go first, since a folder cannot be made where a file of that name stands.
  fs::remove(koren / "proc/meminfo");
  necitatelny("proc/meminfo");
  EXPECT_EQ(platforma::limity::volnaPamat(k(), malySystem), std::uint64_t{5} * 4096) << "an unreadable meminfo";
  EXPECT_EQ(platforma::limity::volnaPamat(k(), bezSysinfo), std::nullopt) << "neither";
  // The real sysinfo() on this machine answers.
  EXPECT_TRUE(platforma::limity::volnaPamat(k()).has_value());
}

TEST_F(Strom, NoMemoryControllerIsNoLimit) {
  // Neither line names the memory controller and there is no "0::" line of v2, so nothing limits
  // memory here. That is a known answer, unlike a missing file.
  subor("proc/self/cgroup", "4:cpu,cpuacct:/x\n3:pids:/x\n");
  EXPECT_EQ(platforma::limity::zvysokCgroup(k()), NEOBMEDZENE);
}

TEST_F(Strom, ACgroupFileThatCannotBeReadIsNoFigure) {
  EXPECT_FALSE(platforma::limity::zvysokCgroup(k()).has_value()) << "no /proc/self/cgroup";
  v2("/a");
  // An unreadable memory.max must not pass for an absent one, which would mean no limit at that
  // level.
  necitatelny("sys/fs/cgroup/a/memory.max");
  EXPECT_FALSE(platforma::limity::zvysokCgroup(k()).has_value());
}

TEST_F(Strom, V2MaxEverywhereIsNoLimit) {
  v2("/a/b");
  subor("sys/fs/cgroup/a/b/memory.max", "max\n");
  subor("sys/fs/cgroup/a/memory.max", "max\n");
  EXPECT_EQ(platforma::limity::zvysokCgroup(k()), NEOBMEDZENE);  // the root has no memory.max at all
}

TEST_F(Strom, V2ParentLimitBindsToo) {
  v2("/a/b");
  subor("sys/fs/cgroup/a/b/memory.max", "max\n");
  subor("sys/fs/cgroup/a/b/memory.current", "100\n");
  subor("sys/fs/cgroup/a/memory.max", "1000000\n");
  subor("sys/fs/cgroup/a/memory.current", "400000\n");
  // The group itself has no limit, so its parent decides: 1000000 - 400000 = 600000.
  EXPECT_EQ(platforma::limity::zvysokCgroup(k()), std::uint64_t{600000});
  subor("sys/fs/cgroup/a/b/memory.max", "300000\n");
  // Now the group leaves 300000 - 100 = 299900, less than its parent's 600000, and the smallest
  // remainder counts.
  EXPECT_EQ(platforma::limity::zvysokCgroup(k()), std::uint64_t{299900});
}

TEST_F(Strom, V2LimitWithoutUsageIsNoFigure) {
  v2("/a");
  subor("sys/fs/cgroup/a/memory.max", "1000000\n");
  // Without memory.current the remainder is unknown, and the full 1000000 would promise too much.
  EXPECT_FALSE(platforma::limity::zvysokCgroup(k()).has_value());
}

TEST_F(Strom, V1ReadsLimitUsageAndTheHierarchicalLimit) {
  subor("proc/self/cgroup", "7:memory:/docker/x\n6:cpu:/docker/x\n0::/init.scope\n");
  subor("proc/self/mountinfo",
        "30 22 0:26 / /sys/fs/cgroup/unified rw - cgroup2 cgroup2 rw\n"
        "35 22 0:31 / /sys/fs/cgroup/memory rw,nosuid - cgroup cgroup rw,memory\n");
  subor("sys/fs/cgroup/memory/docker/x/memory.limit_in_bytes", "2000000\n");
  subor("sys/fs/cgroup/memory/docker/x/memory.usage_in_bytes", "500000\n");
  subor("sys/fs/cgroup/memory/docker/x/memory.stat", "cache 0\nhierarchical_memory_limit 1000000\n");
  // The hierarchical limit is the tighter one: 1000000 - 500000 = 500000, where the group's own
  // limit would leave 1500000.
  EXPECT_EQ(platforma::limity::zvysokCgroup(k()), std::uint64_t{500000});
}

TEST_F(Strom, V1MountRootIsStrippedFromThePath) {
  subor("proc/self/cgroup", "7:memory,hugetlb:/docker/x\n");
  // The fourth field says that the mount shows the hierarchy from /docker/x on. Taken off the
  // process's path it leaves nothing, so the files lie directly in the mount point.
  subor("proc/self/mountinfo", "35 22 0:31 /docker/x /sys/fs/cgroup/memory ro - cgroup cgroup rw,memory,hugetlb\n");
  subor("sys/fs/cgroup/memory/memory.limit_in_bytes", "9223372036854771712\n");  // v1's "unlimited"
  subor("sys/fs/cgroup/memory/memory.usage_in_bytes", "1000\n");
  subor("sys/fs/cgroup/memory/memory.stat", "hierarchical_memory_limit 5000\n");
  // The group's own limit is too large to bind, so the hierarchical one gives 5000 - 1000 = 4000.
  EXPECT_EQ(platforma::limity::zvysokCgroup(k()), std::uint64_t{4000});
}

TEST_F(Strom, AHierarchyThatIsNotMountedIsNoFigure) {
  subor("proc/self/cgroup", "0::/a\n");
  subor("proc/self/mountinfo", "22 1 0:21 / /proc rw - proc proc rw\n");
  // The process is in a v2 group but no mount leads to its limits, so they are unknown rather than
  // absent.
  EXPECT_FALSE(platforma::limity::zvysokCgroup(k()).has_value());
}

TEST_F(Strom, AFigureThatCannotBeReadAllowsOnlyASmallMachine) {
  subor("proc/meminfo", "MemAvailable: 64000000 kB\n");
  EXPECT_LE(platforma::limity::dostupna(k()), platforma::limity::ISTE_MALO) << "no /proc/self/cgroup in the tree";
  // With a readable file that names no memory controller, the figure from meminfo counts in full.
  subor("proc/self/cgroup", "3:pids:/x\n");
  EXPECT_EQ(platforma::limity::dostupna(k()), std::uint64_t{64000000} * 1024);
}

TEST_F(Strom, AnAddressSpaceLimitNeedsTheProcessUse) {
#if MATICE_ASAN
  GTEST_SKIP() << "AddressSanitizer's shadow memory does not fit a terabyte of address space";
#endif
  rlimit povodny{};
  ASSERT_EQ(getrlimit(RLIMIT_AS, &povodny), 0);
  rlimit limit = povodny;
  // Only the soft limit changes; the hard one stays, so the old value can be set back without
  // privileges.
  limit.rlim_cur = rlim_t{1} << 40;
  ASSERT_EQ(setrlimit(RLIMIT_AS, &limit), 0);
  // The limit is read back because a successful call does not prove that the system keeps it.
  rlimit nastaveny{};
  getrlimit(RLIMIT_AS, &nastaveny);
  if (nastaveny.rlim_cur != limit.rlim_cur) {
    setrlimit(RLIMIT_AS, &povodny);
    GTEST_SKIP() << "this system keeps no address-space limit for the process (qemu-user does not)";
  }
  // The tree has no proc/self/status yet, so the limit is known but the use is not, and no figure
  // may come out.
  const platforma::limity::Udaj bez = platforma::limity::zvysokLimitu(k(), RLIMIT_AS, "VmSize:");
  subor("proc/self/status", "Name: x\nVmSize: 1024 kB\n");
  const platforma::limity::Udaj s = platforma::limity::zvysokLimitu(k(), RLIMIT_AS, "VmSize:");
  // The old limit returns before the checks, so that a failed one cannot leave it changed for
  // later tests.
  setrlimit(RLIMIT_AS, &povodny);
  EXPECT_FALSE(bez.has_value());
  EXPECT_EQ(s, (std::uint64_t{1} << 40) - 1024 * 1024);
}

}  // namespace
