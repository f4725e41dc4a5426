/*
 * Tests how links and packaged documents are handed to the desktop's opener program, and which
 * ones are refused before that. The fixture builds a small assets folder with a private file just
 * outside it, and replaces process spawning with a function that records the arguments and returns
 * a chosen code. An accepted request shows up as one recorded argument list, and a refused one
 * must leave the record empty. The last test runs the real spawn function.
 */
#include "platform/net/UrlOpener.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <fstream>

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Members build on each other in declaration order: base, then assets, then the opener. The spawn
// function reads spawnResult at each call, so a test can change it after the opener exists; 0
// means started, other values are errno codes.
struct Opener : testing::Test {
    // The clock's tick count goes into the name to keep runs from sharing a folder.
    fs::path base = fs::temp_directory_path() /
                    ("gorvix_opener_" +
                     std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    fs::path assets = base / "assets";
    std::vector<std::vector<std::string>> spawned;
    int spawnResult = 0;
    UrlOpener opener{assets, [this](const std::vector<std::string>& argv) {
                         spawned.push_back(argv);
                         return spawnResult;
                     }};

    void SetUp() override {
        fs::create_directories(assets / "book");
        std::ofstream(assets / "book" / "Vantry.pdf") << "%PDF-1.4";
        std::ofstream(base / "secret.txt") << "private";
        // The link itself lies inside the assets folder but its target does not, so a check on the
        // path's text alone would let it through.
        fs::create_symlink(base / "secret.txt", assets / "book" / "link.pdf");
    }
    // remove_all deletes the link and does not follow it.
    void TearDown() override { fs::remove_all(base); }
};

} // namespace

TEST_F(Opener, AUrlIsPassedAsOneArgumentToTheOpener) {
    // Characters such as ; & $ ( ) are accepted because the URL travels as a single argument and
    // no shell parses it.
    std::string url = "https://example.com/search?q=a;b&c=$(d)#top";
    EXPECT_TRUE(opener.openUrl(url).ok());
    EXPECT_TRUE(opener.openUrl("http://example.com").ok());
    EXPECT_EQ(spawned, (std::vector<std::vector<std::string>>{{"xdg-open", url},
                                                              {"xdg-open", "http://example.com"}}));
}

TEST_F(Opener, RefusesFileUrlsOtherSchemesAndShellLookingArguments) {
    // Covers a scheme in capitals, an http address without a host, and blanks, line breaks,
    // backticks and pipes. A leading dash is refused because the opener program could take it for
    // an option.
    for (std::string bad :
         {"file:///etc/passwd", "FILE:///etc/passwd", "javascript:alert(1)", "ftp://example.com/x",
          "mailto:a@example.com", "$(rm -rf ~)", "`reboot`", "https://example.com/`id`",
          "https://example.com/ ; rm -rf ~", "https://example.com/\nnext", "-e", "--help",
          "-https://example.com", "example.com", "http://", "", "https://example.com/|cat"}) {
        auto result = opener.openUrl(bad);
        EXPECT_EQ(result.status, UrlOpener::Status::Refused) << bad;
    }
    EXPECT_TRUE(spawned.empty());
}

TEST_F(Opener, APackagedDocumentIsOpenedByItsFullPath) {
    EXPECT_TRUE(opener.openDocument("book/Vantry.pdf").ok());
    ASSERT_EQ(spawned.size(), 1u);
    // Both sides are made canonical, since the system's temporary folder may itself be reached
    // through a link.
    EXPECT_EQ(spawned[0], (std::vector<std::string>{
                              "xdg-open", fs::canonical(assets / "book" / "Vantry.pdf").string()}));
}

TEST_F(Opener, OnlyFilesInsideTheAssetsFolderAreOpened) {
    struct Case {
        std::string path;
        UrlOpener::Status status;
    };
    // The second path climbs two levels from book and lands on the file beside assets. The dash
    // case is refused although no such file exists, so that check comes before the search. A
    // folder counts as NotFound, because a document has to be a file.
    for (const Case& c : std::vector<Case>{
             {"../secret.txt", UrlOpener::Status::Refused},
             {"book/../../secret.txt", UrlOpener::Status::Refused},
             {"book/link.pdf", UrlOpener::Status::Refused},
             {(base / "secret.txt").string(), UrlOpener::Status::Refused},
             {"-book.pdf", UrlOpener::Status::Refused},
             {"book/Missing.pdf", UrlOpener::Status::NotFound},
             {"book", UrlOpener::Status::NotFound},
         })
        EXPECT_EQ(opener.openDocument(c.path).status, c.status) << c.path;
    EXPECT_TRUE(spawned.empty());
}

TEST_F(Opener, AnOpenerThatCannotStartIsAFailedResult) {
    // The URL is valid here and the start of the program fails, so the status is Failed and not
    // Refused, with a message to show.
    spawnResult = ENOENT;
    auto result = opener.openUrl("https://example.com");
    EXPECT_EQ(result.status, UrlOpener::Status::Failed);
    EXPECT_FALSE(result.message.empty());
}

TEST(UrlOpenerSpawn, TheDefaultSpawnReportsAMissingProgram) {
    // Detached as it is, the spawn still reports to its caller that the program could not be
    // started.
    EXPECT_EQ(UrlOpener::spawnDetached({"gorvix-no-such-program", "x"}), ENOENT);
}
