/*
 * Runs the external drawing program through the shell and holds what it writes to the committed
 * resources. A fixture gives each test its own scratch folder, which takes both the drawn files
 * and the program's captured error output. The redraw test first compares the set of written names
 * with the table of shipped ones, then compares pictures as decoded images and the SVG byte for
 * byte. The refusal test passes unusable arguments and expects a failing exit status with a
 * message.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QImage>
#include <QString>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

struct Shipped {
    const char* path;
    QRgb key;  // the colour the game makes transparent, checked at the bottom-left, or 0
};

// Doubles as the exact list of files the program may write, so a picture added to or dropped from
// its output needs the same change here.
const Shipped kShipped[] = {
    {"pictures/lune.bmp", 0},
    {"pictures/jox.bmp", 0xffffffff},
    {"pictures/joxa.bmp", 0xffffffff},
    {"pictures/joxb.bmp", 0xffffffff},
    {"pictures/crash.bmp", 0xffffffff},
    {"pictures/nuage.bmp", 0xffffffff},
    {"pictures/trosk.bmp", 0xffc0c0c0},
    {"icon/jox-16.png", 0},
    {"icon/jox-16.bmp", 0},
    {"icon/jox-22.png", 0},
    {"icon/jox-22.bmp", 0},
    {"icon/jox-24.png", 0},
    {"icon/jox-24.bmp", 0},
    {"icon/jox-32.png", 0},
    {"icon/jox-32.bmp", 0},
    {"icon/jox-48.png", 0},
    {"icon/jox-48.bmp", 0},
    {"icon/jox-64.png", 0},
    {"icon/jox-64.bmp", 0},
    {"icon/jox-128.png", 0},
    {"icon/jox-128.bmp", 0},
    {"icon/jox-256.png", 0},
    {"icon/jox-256.bmp", 0},
    {"icon/jox.svg", 0},
};

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as an empty string, so a missing error file fails the
    // message search in the refusal test.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

QImage load(const fs::path& path) {
    return QImage(QString::fromStdString(path.string()));
}

// Runs the drawing program with the given arguments; its exit status, or -1 if it did not
// exit normally. Its error output goes to errors.
int runPaintpics(const std::string& args, const fs::path& errors) {
    const std::string command =
        "'" JOX_PAINTPICS "' " + args + " 2>'" + errors.string() + "' >/dev/null";
    const int status = std::system(command.c_str());
    // The status from system() is encoded: on Linux an exit code of 2 arrives as 512, and
    // WEXITSTATUS turns it back into 2.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class Paintpics : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "jox-paintpics-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs a writable string, and dir_ can be set
        // only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code overload reports a failed removal through ec, where the other one would
        // throw out of TearDown.
        fs::remove_all(dir_, ec);
    }
    fs::path dir_;
};

// What the game and the desktop read from a picture: its size, how deep its pixels are, its
// palette, every pixel, and the key colour the game makes transparent. How the writer lays
// out the bytes does not matter.
void expectSamePicture(const Shipped& file, const fs::path& drawnPath,
                       const fs::path& committedPath) {
    const QImage drawn = load(drawnPath);
    const QImage committed = load(committedPath);
    // A failed ASSERT leaves only this helper, so the caller's loop still goes on to the remaining
    // files.
    ASSERT_FALSE(committed.isNull()) << file.path << " cannot be read";
    ASSERT_FALSE(drawn.isNull()) << file.path << " was not drawn readable";
    EXPECT_EQ(drawn.size(), committed.size()) << file.path;
    EXPECT_EQ(drawn.format(), committed.format()) << file.path;
    EXPECT_EQ(drawn.depth(), committed.depth()) << file.path;
    EXPECT_EQ(drawn.colorTable(), committed.colorTable()) << file.path;
    EXPECT_EQ(drawn.hasAlphaChannel(), committed.hasAlphaChannel()) << file.path;
    if (file.key != 0) {
        EXPECT_EQ(committed.pixel(0, committed.height() - 1), file.key) << file.path;
    }
    EXPECT_TRUE(drawn == committed) << file.path << ": the pixels differ from the committed "
                                    << "copy; rerun jox-paintpics resources/";
}

TEST_F(Paintpics, RedrawsEveryCommittedFileAndNothingElse) {
    const fs::path out = dir_ / "out";
    // The error file lies beside the output folder, not in it, or it would be counted among the
    // written files.
    ASSERT_EQ(runPaintpics("'" + out.string() + "'", dir_ / "errors"), 0)
        << readAll(dir_ / "errors");

    std::set<std::string> written;
    for (const auto& entry : fs::recursive_directory_iterator(out)) {
        if (entry.is_regular_file()) {
            // Relative names with forward slashes, such as icon/jox-16.png, match the spelling in
            // the table.
            written.insert(fs::relative(entry.path(), out).generic_string());
        }
    }
    std::set<std::string> shipped;
    for (const Shipped& file : kShipped) {
        shipped.insert(file.path);
    }
    EXPECT_EQ(written, shipped);

    for (const Shipped& file : kShipped) {
        const fs::path committed = fs::path(JOX_RESOURCES_DIR) / file.path;
        if (fs::path(file.path).extension() == ".svg") {
            EXPECT_EQ(readAll(out / file.path), readAll(committed))
                << file.path << " differs from the committed copy; rerun jox-paintpics";
        } else {
            expectSamePicture(file, out / file.path, committed);
        }
    }
}

TEST_F(Paintpics, RefusesBadUsageAndUnwritableFoldersWithAMessage) {
    // The temporary stream closes at the end of this statement, so the file exists before the
    // program runs.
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
        // The shell truncates this file on each run, so one case's message cannot satisfy the
        // next.
        const fs::path errors = dir_ / "errors";
        EXPECT_NE(runPaintpics(c.args, errors), 0) << c.what;
        EXPECT_NE(readAll(errors).find("jox-paintpics"), std::string::npos) << c.what;
    }
}

}  // namespace
