/*
 * Tests how content bundles are fetched, checked, cached and unpacked, with a loopback server
 * standing in for the content host. The AssetBundleTest cases pass archive bytes straight to the
 * reader; the fixture cases go through BundleService::Send, wait on the returned request, then
 * look at its bundle, its error and the server's hit count. The service is reached through static
 * calls and keeps its settings between them, so the fixture configures it before a case and shuts
 * it down and resets it afterwards. A hit count that stays put is the evidence that an ask was
 * answered without the network.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "BundleTestArchive.h"
#include "LoopbackServer.h"
#include "platform/content/AssetBundle.h"
#include "platform/content/BundleCache.h"
#include "platform/content/BundleService.h"

namespace {

// Gives the value that Send compares with the received bytes. Cases that want no comparison pass 0
// instead.
std::uint32_t Crc(const std::string& bytes) {
    return static_cast<std::uint32_t>(
        crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

// The unpacked limit of 1 << 20 is 1,048,576 bytes, far above the few bytes these archives hold,
// so a refusal through this helper is never about size.
std::shared_ptr<AssetBundle> ReadArchive(const std::string& bytes, std::string& error) {
    return AssetBundle::Read(bytes, "test", 1 << 20, error);
}

} // namespace

TEST(AssetBundleTest, KeepsPlainFilesAndRefusesAnythingLeavingTheBundle) {
    std::string error;
    const auto good =
        ReadArchive(MakeBundleArchive({{"Town.json", "{}", ""}, {"art/Town.png", "png", ""}}), error);
    ASSERT_TRUE(good) << error;
    // LoadAsset gives null for a name the bundle does not hold, so these dereferences rely on both
    // files having been kept.
    EXPECT_EQ(*good->LoadAsset("Town.json"), "{}");
    EXPECT_EQ(*good->LoadAsset("art/Town.png"), "png");
    EXPECT_EQ(good->LoadAsset("Other.json"), nullptr);

    const struct {
        const char* what;
        // An entry is a name, its content and a link target; an empty target makes a plain file.
        // Rows that start with a harmless Town.json check that one bad entry sinks the whole
        // archive. In "maps/../../x" one step goes down and two go up, which ends one level above
        // the bundle.
        std::vector<BundleTestEntry> entries;
    } refused[] = {
        {"climbs out", {{"Town.json", "{}", ""}, {"../x", "evil", ""}}},
        {"climbs out further in", {{"maps/../../x", "evil", ""}}},
        {"absolute", {{"/tmp/x", "evil", ""}}},
        {"symbolic link", {{"Town.json", "", "/etc/passwd"}}},
    };
    for (const auto& item : refused) {
        // Cleared so that the check for a reason below cannot pass on text left by the previous
        // row.
        error.clear();
        EXPECT_FALSE(ReadArchive(MakeBundleArchive(item.entries), error)) << item.what;
        EXPECT_FALSE(error.empty()) << item.what;
    }
    EXPECT_FALSE(ReadArchive("not an archive at all", error));
    // More unpacked than allowed.
    EXPECT_FALSE(
        AssetBundle::Read(MakeBundleArchive({{"big", std::string(5000, 'x'), ""}}), "t", 4000, error));
}

class BundleServiceTest : public ::testing::Test {
protected:
    // Being a member, the server is built before SetUp and destroyed after TearDown, so it
    // outlives the service's use of it.
    LoopbackServer server;
    std::filesystem::path cacheDir;

    void SetUp() override {
        // The process id and the test name keep parallel runs and other cases out of this folder.
        // It is emptied first because an aborted run may have left files under the same name.
        cacheDir = std::filesystem::temp_directory_path() /
                   ("throngs-bundles-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(cacheDir);
        BundleService::Settings settings;
        settings.cacheDirectory = cacheDir.string();
        BundleService::Configure(settings);
    }

    // The service is shut down before its cache files are removed. Default settings go back last,
    // so a lowered size limit or a short wait does not leak into the next case.
    void TearDown() override {
        server.Release("");
        BundleService::Shutdown();
        std::filesystem::remove_all(cacheDir);
        BundleService::Configure({});
    }

    void Serve(const std::string& path, std::string bytes) { server.Serve(path, std::move(bytes)); }
    void Hold(const std::string& path) { server.Hold(path); }
    void Release(const std::string& path) { server.Release(path); }
    int Hits(const std::string& path) { return server.Hits(path); }
    std::string Address(const std::string& path) const { return server.Address(path); }
    // Blocks until the request has finished. A case that holds a path has to release it before
    // awaiting that path.
    static void Await(const BundleRequest& request) { request.Wait(); }
};

TEST_F(BundleServiceTest, CorruptBundleIsRejectedWhileTheOtherArrives) {
    const std::string good = MakeBundleArchive({{"A.json", "{}", ""}});
    Serve("a1", good);
    Serve("b1", "garbage that is not the bundle");
    const auto a = BundleService::Send(Address("a1"), 1, Crc(good));
    // The checksum belongs to the good archive, so the garbage served at b1 cannot match it.
    const auto b = BundleService::Send(Address("b1"), 1, Crc(good));
    Await(*a);
    Await(*b);
    EXPECT_TRUE(a->assetBundle());
    EXPECT_FALSE(b->assetBundle());
    EXPECT_EQ(b->error(), "checksum mismatch");
    // A corrupt bundle with no checksum to catch it still fails to unpack.
    Serve("c1", "garbage");
    const auto c = BundleService::Send(Address("c1"), 1, 0);
    Await(*c);
    EXPECT_FALSE(c->assetBundle());
}

TEST_F(BundleServiceTest, TransfersRunTogetherAndFinishInTheirOwnOrder) {
    Serve("slow1", MakeBundleArchive({{"S.json", "{}", ""}}));
    Serve("fast1", MakeBundleArchive({{"F.json", "{}", ""}}));
    // Held before the request is sent; otherwise the transfer could finish before the check that
    // it is still running.
    Hold("slow1");
    const auto slow = BundleService::Send(Address("slow1"), 1, 0);
    const auto fast = BundleService::Send(Address("fast1"), 1, 0);
    Await(*fast);
    EXPECT_FALSE(slow->isDone());
    EXPECT_EQ(slow->assetBundle(), nullptr); // nothing is handed over before it is done
    Release("slow1");
    Await(*slow);
    EXPECT_TRUE(slow->assetBundle());
}

TEST_F(BundleServiceTest, CacheServesTheSameVersionAndARaisedVersionFetchesAnew) {
    const std::string first = MakeBundleArchive({{"M.json", "1", ""}});
    Serve("m1", first);
    Await(*BundleService::Send(Address("m"), 1, 0)); // 404: nothing cached
    const auto fetched = BundleService::Send(Address("m1"), 1, Crc(first));
    Await(*fetched);
    ASSERT_TRUE(fetched->assetBundle());
    const auto again = BundleService::Send(Address("m1"), 1, Crc(first));
    Await(*again);
    ASSERT_TRUE(again->assetBundle());
    EXPECT_EQ(Hits("m1"), 1);

    // The same address at a raised version is fetched, not taken from the cache.
    const std::string second = MakeBundleArchive({{"M.json", "2", ""}});
    Serve("m1", second);
    // With no checksum given, the old copy could not be turned down for its content, so the raised
    // version alone has to force the fetch.
    const auto raised = BundleService::Send(Address("m1"), 2, 0);
    Await(*raised);
    ASSERT_TRUE(raised->assetBundle());
    EXPECT_EQ(*raised->assetBundle()->LoadAsset("M.json"), "2");
    EXPECT_EQ(Hits("m1"), 2);

    // A damaged cached copy is fetched again.
    for (const auto& entry : std::filesystem::directory_iterator(cacheDir))
        std::filesystem::resize_file(entry.path(), 10);
    // All files in the cache were cut to 10 bytes, which spares the test from knowing how they are
    // named. The third hit shows that the stump was not used.
    const auto repaired = BundleService::Send(Address("m1"), 2, Crc(second));
    Await(*repaired);
    EXPECT_TRUE(repaired->assetBundle());
    EXPECT_EQ(Hits("m1"), 3);
}

TEST_F(BundleServiceTest, OversizedMissingAndForeignAddressesGiveNoBundle) {
    // Starts from the current settings so that the cache folder chosen in SetUp is kept; a fresh
    // Settings would drop it.
    BundleService::Settings settings = BundleService::settings();
    settings.limits.maxBytes = 2000;
    BundleService::Configure(settings);
    Serve("big1", std::string(5000, 'x'));
    const struct {
        std::string address;
    } cases[] = {{Address("big1")}, {Address("missing1")}, {"ftp://127.0.0.1/x1"}, {"gopher://x/1"}};
    for (const auto& item : cases) {
        const auto request = BundleService::Send(item.address, 1, 0);
        Await(*request);
        EXPECT_FALSE(request->assetBundle()) << item.address;
        EXPECT_FALSE(request->error().empty()) << item.address;
    }
}

TEST(BundleServiceResolveTest, RelativeFileAddressesAreReadFromTheBaseFolder) {
    EXPECT_EQ(BundleService::Resolve("file://bundles/A.v1", "/content"), "file:///content/bundles/A.v1");
    EXPECT_EQ(BundleService::Resolve("file:///abs/A.v1", "/content"), "file:///abs/A.v1");
    EXPECT_EQ(BundleService::Resolve("http://host/A.v1", "/content"), "http://host/A.v1");
}

// Whatever an address or the cache holds, the request ends with a reason, at once.
TEST_F(BundleServiceTest, PipesDevicesBareNamesAndControlCharactersGiveNoBundle) {
    // The pipe lies beside the cache folder, not in it, so TearDown does not remove it and the
    // case does so itself. Opening a pipe that has no writer normally blocks, and /dev/zero never
    // ends, so both must be turned down by file type before being read.
    const std::filesystem::path fifo = cacheDir.string() + "-fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        std::string address;
        std::string error;
    } cases[] = {
        {"file://" + fifo.string(), "not a regular file"},
        {"file:///dev/zero", "not a regular file"},
        {"file:///no/such/bundle", "missing file"},
        {"null", "the address must start with http://, https:// or file://"},
        {Address("a1\r\nHost: elsewhere"), "the address holds a control character"},
        {Address("a1") + std::string(1, '\0') + "x", "the address holds a control character"},
    };
    for (const auto& item : cases) {
        const auto request = BundleService::Send(item.address, 1, 0);
        Await(*request);
        EXPECT_FALSE(request->assetBundle()) << item.address;
        EXPECT_EQ(request->error(), item.error) << item.address;
    }
    std::filesystem::remove(fifo);
}

// A cached copy is read no further than a download would be: an oversized one is fetched
// again, and the fetched bundle replaces it.
TEST_F(BundleServiceTest, AnOversizedCachedCopyIsNotReadButFetchedAgain) {
    BundleService::Settings settings = BundleService::settings();
    settings.limits.maxBytes = 4000;
    BundleService::Configure(settings);
    const std::string bundle = MakeBundleArchive({{"M.json", "{}", ""}});
    Serve("m1", bundle);
    Await(*BundleService::Send(Address("m1"), 1, 0));
    ASSERT_EQ(Hits("m1"), 1);
    for (const auto& entry : std::filesystem::directory_iterator(cacheDir))
        std::filesystem::resize_file(entry.path(), 100'000);
    // Growing a file pads it with zeros, so the cached copy still begins with the valid archive
    // but is 100,000 bytes long against a limit of 4000.
    const auto again = BundleService::Send(Address("m1"), 1, 0);
    Await(*again);
    EXPECT_TRUE(again->assetBundle());
    EXPECT_EQ(Hits("m1"), 2);
}

// The archive's table of contents at its end is read: one cut short is refused even when
// no checksum guards the bundle.
TEST(AssetBundleTest, ACentralDirectoryCutShortIsRefused) {
    const std::string whole = MakeBundleArchive({{"Town.json", "{}", ""}, {"Town.png", "png", ""}});
    std::string error;
    // The whole archive must open first, or the refusals below would prove nothing about the cut.
    ASSERT_TRUE(AssetBundle::Open(whole, 0, "t", 1 << 20, error)) << error;
    // A ZIP end record without a comment takes 22 bytes. A cut of 10 goes through that record; 30
    // and 60 remove it and reach 8 and 38 bytes into the list of entries before it.
    for (const std::size_t cut : {std::size_t{10}, std::size_t{30}, std::size_t{60}}) {
        error.clear();
        EXPECT_FALSE(AssetBundle::Open(whole.substr(0, whole.size() - cut), 0, "t", 1 << 20, error)) << cut;
        EXPECT_FALSE(error.empty()) << cut;
    }
}

// A server that accepts and sends nothing holds no one up: the game is told "not yet" at
// once, asking again gives the same transfer, and a seeded run's bounded wait gives up.
TEST_F(BundleServiceTest, AStalledServerNeverHoldsTheGameUp) {
    Serve("slow1", MakeBundleArchive({{"S.json", "{}", ""}}));
    Hold("slow1");
    const auto request = BundleService::Send(Address("slow1"), 1, 0);
    // An empty result means "not yet". Giving up, further down, is a filled result with a null
    // bundle and a reason, so callers must tell the two apart.
    EXPECT_FALSE(BundleService::Take(*request));
    EXPECT_EQ(BundleService::Send(Address("slow1"), 1, 0), request);

    BundleService::Settings settings = BundleService::settings();
    settings.awaitSeconds = 0.2f;
    BundleService::Configure(settings);
    const std::optional<BundleService::Outcome> gaveUp = BundleService::Take(*request);
    ASSERT_TRUE(gaveUp);
    EXPECT_FALSE(gaveUp->bundle);
    EXPECT_EQ(gaveUp->error, "no answer within 0.2 s; taken without it");
    Release("slow1");
    // Giving up did not cancel the transfer: it can still finish once released, and the single hit
    // shows that it was never sent twice.
    Await(*request);
    EXPECT_EQ(Hits("slow1"), 1);
}

// A bundle that failed is asked for again after 1, then 2, then 4 more asks.
TEST_F(BundleServiceTest, AFailedBundleIsAskedForAgainLessAndLessOften) {
    std::vector<int> hits;
    for (int ask = 0; ask < 10; ++ask) {
        const auto request = BundleService::Send(Address("gone1"), 1, 0);
        Await(*request);
        EXPECT_FALSE(request->assetBundle());
        hits.push_back(Hits("gone1"));
    }
    // Asks 1, 3 and 6 reach the server. Ask 2 is the one skipped after the first failure, 4 and 5
    // the two after the second, and 7 to 10 the four after the third, so ask 11 is due to go out.
    EXPECT_EQ(hits, (std::vector<int>{1, 1, 2, 2, 2, 3, 3, 3, 3, 3}));
    // Once it is there, the next ask that reaches the server takes it, and the count starts over.
    Serve("gone1", MakeBundleArchive({{"G.json", "{}", ""}}));
    std::shared_ptr<BundleRequest> request;
    // The null test comes first because no request exists before the first pass. That pass always
    // runs, so the check after the loop has a request to look at.
    for (int ask = 0; ask < 2 && !(request && request->assetBundle()); ++ask) {
        request = BundleService::Send(Address("gone1"), 1, 0);
        Await(*request);
    }
    EXPECT_TRUE(request->assetBundle());
}
