#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* const kShipped[] = {
    "pictures/lune.bmp",  "pictures/jox.bmp",   "pictures/joxa.bmp",  "pictures/joxb.bmp",
    "pictures/crash.bmp", "pictures/nuage.bmp", "pictures/trosk.bmp", "icon/jox.bmp",
    "icon/jox-32.png",    "icon/jox-128.png",
};

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the drawing program with the given arguments; its exit status, or -1 if it did not
// exit normally. Its error output goes to errors.
int runPaintpics(const std::string& args, const fs::path& errors) {
    const std::string command =
        "'" JOX_PAINTPICS "' " + args + " 2>'" + errors.string() + "' >/dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class Paintpics : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "jox-paintpics-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    fs::path dir_;
};

TEST_F(Paintpics, RedrawsEveryCommittedFileByteForByteAndNothingElse) {
    const fs::path out = dir_ / "out";
    ASSERT_EQ(runPaintpics("'" + out.string() + "'", dir_ / "errors"), 0)
        << readAll(dir_ / "errors");

    std::set<std::string> written;
    for (const auto& entry : fs::recursive_directory_iterator(out)) {
        if (entry.is_regular_file()) {
            written.insert(fs::relative(entry.path(), out).generic_string());
        }
    }
    const std::set<std::string> shipped(std::begin(kShipped), std::end(kShipped));
    EXPECT_EQ(written, shipped);

    for (const char* file : kShipped) {
        const std::string drawn = readAll(out / file);
        const std::string committed = readAll(fs::path(JOX_RESOURCES_DIR) / file);
        EXPECT_FALSE(committed.empty()) << file;
        EXPECT_TRUE(drawn == committed)
            << file << " differs from the committed copy (" << drawn.size() << " vs "
            << committed.size() << " bytes); rerun jox-paintpics resources/";
    }
}

TEST_F(Paintpics, RefusesBadUsageAndUnwritableFoldersWithAMessage) {
    std::ofstream(dir_ / "plain-file") << "not a folder";
    const struct {
        const char* what;
        std::string args;
    } cases[] = {
        {"no folder", ""},
        {"two folders", "'" + (dir_ / "a").string() + "' '" + (dir_ / "b").string() + "'"},
        {"folder inside a file", "'" + (dir_ / "plain-file" / "out").string() + "'"},
    };
    for (const auto& c : cases) {
        const fs::path errors = dir_ / "errors";
        EXPECT_NE(runPaintpics(c.args, errors), 0) << c.what;
        EXPECT_NE(readAll(errors).find("jox-paintpics"), std::string::npos) << c.what;
    }
}

}  // namespace
