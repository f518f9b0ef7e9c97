#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

#include "runtime/LocalStore.h"
#include "runtime/Trace.h"

using namespace runtime;
namespace fs = std::filesystem;

namespace {

const std::string kKey = "com.vardel.pelmora132";

class Store : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        dir = fs::temp_directory_path() / ("quorvel-store-test-" + std::to_string(rd()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        LocalStore::setBeforeRenameHook(nullptr);
        fs::remove_all(dir);
    }
    void write(const std::string& key, const std::string& text) {
        std::ofstream(LocalStore(dir).fileFor(key)) << text;
    }
    fs::path dir;
};

}  // namespace

TEST_F(Store, RoundTripOfTypedValues) {
    {
        LocalStore s(dir);
        auto& rec = s.data(kKey);
        EXPECT_TRUE(rec.empty());
        rec["saved"] = true;
        rec["curChapter"] = 7;
        rec["music"] = 0;
        rec["effects"] = 1.5;
        rec["name"] = "Quorvel";
        rec["nothing"] = nullptr;
        EXPECT_EQ(&s.data(kKey), &rec);  // the same live record
        ASSERT_TRUE(s.flush(kKey));
    }
    LocalStore again(dir);
    auto& rec = again.data(kKey);
    EXPECT_EQ(rec["saved"], true);
    EXPECT_EQ(rec["curChapter"], 7);
    EXPECT_EQ(rec["music"], 0);
    EXPECT_EQ(rec["effects"], 1.5);
    EXPECT_EQ(rec["name"], "Quorvel");
    EXPECT_TRUE(rec["nothing"].is_null());
    EXPECT_TRUE(again.data("com.vardel.pelmora133").empty());  // another version, another record
}

TEST_F(Store, ACrashBetweenWriteAndRenameKeepsTheOldRecord) {
    {
        LocalStore s(dir);
        s.data(kKey)["curChapter"] = 3;
        ASSERT_TRUE(s.flush(kKey));
        s.data(kKey)["curChapter"] = 4;
        LocalStore::setBeforeRenameHook([] { throw std::runtime_error("power cut"); });
        EXPECT_FALSE(s.flush(kKey));
    }
    LocalStore::setBeforeRenameHook(nullptr);
    LocalStore after(dir);
    EXPECT_EQ(after.data(kKey)["curChapter"], 3);
    // the next write goes through over the left-over temporary file
    after.data(kKey)["curChapter"] = 5;
    EXPECT_TRUE(after.flush(kKey));
    EXPECT_EQ(LocalStore(dir).readFile(kKey)["curChapter"], 5);
}

TEST_F(Store, UnreadableRecordsReadAsEmptyAndAreKeptAside) {
    struct Case {
        const char* what;
        const char* text;
    } cases[] = {
        {"cut short", R"({"curChapter": 4, "mus)"},
        {"not a record", R"([1, 2, 3])"},
        {"empty file", ""},
        {"binary", "\x01\x02\xff\xfe"},
    };
    for (auto& c : cases) {
        write(kKey, c.text);
        clearTrace();
        LocalStore s(dir);
        EXPECT_TRUE(s.data(kKey).empty()) << c.what;
        EXPECT_FALSE(fs::exists(s.fileFor(kKey))) << c.what;
        EXPECT_EQ(traceLines().size(), 1u) << c.what;
        s.data(kKey)["saved"] = true;
        EXPECT_TRUE(s.flush(kKey)) << c.what;
        fs::remove(s.fileFor(kKey));
    }
    int kept = 0;
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().string().find(".broken") != std::string::npos) ++kept;
    EXPECT_EQ(kept, 4);
}

TEST_F(Store, ValuesOfOtherTypesAreLeftOutNotTheRecord) {
    write(kKey, R"({"curChapter": 6, "list": [1, 2], "inner": {"a": 1}})");
    LocalStore s(dir);
    auto& rec = s.data(kKey);
    EXPECT_EQ(rec["curChapter"], 6);
    EXPECT_FALSE(rec.contains("list"));
    rec["later"] = nlohmann::json::array({1});
    EXPECT_TRUE(s.flush(kKey));
    auto back = s.readFile(kKey);
    EXPECT_EQ(back["curChapter"], 6);
    EXPECT_FALSE(back.contains("later"));
}

TEST_F(Store, KeysNeverShareAFileOrLeaveTheFolder) {
    LocalStore s(dir);
    const std::string keys[] = {"a/b", "a_b", "a_2fb", "../escape", "..", "", "with space", "caf\xc3\xa9"};
    for (size_t i = 0; i < std::size(keys); ++i) {
        s.data(keys[i])["n"] = int(i);
        ASSERT_TRUE(s.flush(keys[i])) << keys[i];
        EXPECT_EQ(s.fileFor(keys[i]).parent_path(), dir) << keys[i];
    }
    LocalStore again(dir);
    for (size_t i = 0; i < std::size(keys); ++i) EXPECT_EQ(again.data(keys[i])["n"], int(i)) << keys[i];
}

TEST_F(Store, TextThatIsNotUtf8IsStillWritten) {
    LocalStore s(dir);
    s.data(kKey)["name"] = std::string("bad \xff byte");
    EXPECT_TRUE(s.flush(kKey));
    EXPECT_TRUE(LocalStore(dir).data(kKey)["name"].is_string());
}

TEST_F(Store, WithoutAFolderNothingIsKept) {
    LocalStore s{fs::path()};
    s.data(kKey)["saved"] = true;
    EXPECT_FALSE(s.flush(kKey));
    EXPECT_EQ(s.data(kKey)["saved"], true);  // the record in memory keeps its values
    EXPECT_TRUE(s.readFile(kKey).empty());
}

TEST_F(Store, AFolderThatCannotBeWrittenReportsIt) {
    fs::path file = dir / "plain-file";
    std::ofstream(file) << "x";
    LocalStore s(file / "sub");  // below a file: no folder can be made there
    s.data(kKey)["saved"] = true;
    EXPECT_FALSE(s.flush(kKey));
}
