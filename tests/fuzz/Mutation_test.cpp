// Damaged inputs, made by seeded mutation of the corpus in tests/fixtures/corpus, through the
// readers that take files from outside: level files and the world built from them, the settings
// file, values of the main store, and sheet and clip descriptions. The suite runs a short fixed
// series; GORVIX_MUTATIONS=N (and GORVIX_MUTATION_SEED=S) runs a longer or another one by hand.
// A fault shows as a sanitizer report or a failed check, with the seed and number to replay it.
#include "GorvixApp.h"
#include "games/gorvix/data/GorvixData.h"
#include "games/gorvix/data/Level.h"
#include "games/gorvix/data/LevelDataLoader.h"
#include "games/gorvix/resources/GorvixGlobals.h"
#include "games/gorvix/views/MainMenuView.h"
#include "mobile/components/spriteSheet/BitmapFontData.h"
#include "mobile/components/spriteSheet/SpriteSheetData.h"
#include "platform/app/Runtime.h"
#include "platform/audio/FakeAudioBackend.h"
#include "platform/core/JsonInput.h"
#include "platform/core/Settings.h"
#include "platform/display/Texture.h"
#include "platform/storage/PackagedFiles.h"
#include "platform/ui/ClipData.h"
#include "platform/ui/ViewNavigator.h"

#include "support/GameDataTestBed.h"
#include "support/Mutator.h"
#include "support/StorageTestDir.h"
#include "support/WorldTestBed.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>

using testsupport::Mutator;
using testsupport::StorageTestDir;

namespace {

const std::filesystem::path CORPUS = std::filesystem::path(GORVIX_FIXTURES) / "corpus";

// Runs `target` over every corpus file as it is, then over `runs` mutations of them.
template <class Target> void mutateCorpus(const char* folder, int runs, Target target) {
    const auto corpus = Mutator::corpus(CORPUS / folder);
    // With no files the loops would check nothing and the test would pass, and `pick` below would
    // be asked for an index into an empty list.
    ASSERT_FALSE(corpus.empty()) << folder;
    const std::uint64_t seed = Mutator::seed();
    Mutator mutator(seed);
    // The untouched files go first, so a failure here comes from the reader or the fixture and not
    // from a mutation.
    for (std::size_t i = 0; i < corpus.size(); ++i) {
        SCOPED_TRACE(std::string(folder) + " corpus file " + std::to_string(i));
        target(corpus[i]);
    }
    for (int i = 0; i < runs; ++i) {
        // One mutator serves the whole loop and its state moves on with each draw, so mutation 41
        // is replayed by running the same seed from 0 through 41 over the same corpus.
        SCOPED_TRACE(std::string(folder) + " seed " + std::to_string(seed) + " mutation " +
                     std::to_string(i));
        target(mutator.mutate(corpus[static_cast<std::size_t>(mutator.pick(int(corpus.size())))]));
        // A failed ASSERT inside `target` leaves only that lambda, so the loop has to look for it
        // here to stop at the first fatal failure. Failed EXPECTs let the series go on.
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

} // namespace

TEST(Mutation, LevelFilesAreReadOrRefusedAndEveryReadOneBuildsAndPlays) {
    StorageTestDir dir;
    std::filesystem::create_directories(dir / "levels");
    testsupport::GameDataTestBed data;
    platform::ManualClock fileClock;
    platform::Scheduler fileScheduler{fileClock};
    platform::PackagedFiles files{dir.path(), fileScheduler};
    worldtest::WorldTestBed bed;
    mutateCorpus("levels", Mutator::runs(60), [&](const std::string& text) {
        // Every round overwrites the same file under the root of `files`, while the loader and the
        // level are new, so no parsed state passes from one input to the next.
        StorageTestDir::writeFile(dir / "levels/level_01.txt", text);
        gorvix::LevelDataLoader loader{files};
        gorvix::Level level(data.store(), "levels/level_01.txt");
        int completes = 0, errors = 0;
        loader.addEventListener(platform::Event::COMPLETE, [&](platform::Event&) { ++completes; });
        loader.addEventListener(gorvix::LevelDataLoader::IO_ERROR,
                                [&](platform::Event&) { ++errors; });
        loader.load(level);
        // `files` works through this scheduler, so its due work is run before the two counts are
        // looked at.
        fileScheduler.runDue();
        // The sum rules out silence, a repeated event and a complete followed by an error.
        ASSERT_EQ(completes + errors, 1) << "a read ends in exactly one of complete or ioError";
        // A refused file is a valid outcome. This return ends the round, not the series.
        if (!completes)
            return;
        ASSERT_LE(loader.height(), gorvix::LevelDataLoader::MAX_ROWS);
        for (const auto& row : loader.data())
            ASSERT_LE(row.size(), gorvix::LevelDataLoader::MAX_COLUMNS);
        // The limit holds for whatever number the damaged text gives, and the time is narrowed to
        // a signed 32-bit value when the world is built below.
        ASSERT_LE(level.maxTime(), 3600u + gorvix::Level::BONUS_TIME);
        // A file may be read completely and still hold no rows, which leaves nothing to build a
        // world from.
        if (loader.data().empty())
            return;
        bed.build(loader.data(), static_cast<std::int32_t>(level.maxTime()), 960, 576);
        bed.world.start();
        bed.frames(3);
        // The clock jumps by two seconds between frames, so a level with a total time of one
        // second runs past its end here. The time left must then stop at 0 and not go negative.
        bed.clock.advance(2000);
        bed.frames(2);
        EXPECT_GE(bed.world.timeLeft(), 0);
        EXPECT_LE(bed.world.timeLeft(), static_cast<std::int32_t>(level.maxTime()));
        // The bed is shared by all rounds, so this play is ended before the next one is built in
        // it.
        bed.world.done();
    });
}

TEST(Mutation, SettingsFilesNeverStopTheRuntimeFromStarting) {
    StorageTestDir dir;
    const std::filesystem::path defaults =
        std::filesystem::path(GORVIX_SOURCE_ASSETS) / "settings.default.json";
    platform::ManualClock clock;
    mutateCorpus("settings", Mutator::runs(300), [&](const std::string& text) {
        StorageTestDir::writeFile(dir / "settings.json", text);
        // The shipped defaults are given together with the damaged file, as in a normal start.
        platform::Settings settings = platform::Settings::load(defaults, dir / "settings.json");
        platform::RuntimeOptions options;
        options.headless = true;
        options.clock = &clock;
        options.settings = settings;
        platform::Runtime runtime(options);
        // Both ends matter: a damaged size could be zero or negative as well as far too large, and
        // the stage must come out between 1 and the limit.
        EXPECT_GT(runtime.stage().stageWidth(), 0);
        EXPECT_LE(runtime.stage().stageWidth(), platform::Runtime::MAX_WINDOW_SIDE);
        EXPECT_GT(runtime.stage().stageHeight(), 0);
        EXPECT_LE(runtime.stage().stageHeight(), platform::Runtime::MAX_WINDOW_SIDE);
        EXPECT_GT(runtime.systemInfo().dpi, 0);
        // Every value the game reads as a number or text reads without harm.
        for (const char* key : {"window.width", "dpi", "editions.android.appId", "flavour",
                                "server.endpoint", "system.screenWidth"}) {
            // The results are dropped because the reading itself is the check. Each key is read in
            // all three ways, so a text such as the flavour is also asked for as a number.
            settings.getInt(key, 1);
            settings.getNumber(key, 1);
            settings.getString(key, "x");
        }
    });
}

TEST(Mutation, StoreValuesLoadAsProgressOrAreDropped) {
    platform::ManualClock clock;
    platform::Scheduler scheduler{clock};
    platform::PackagedFiles packaged{GORVIX_SOURCE_ASSETS, scheduler};
    const nlohmann::json declaration = gorvix::GorvixData::readDeclaration(packaged);
    testsupport::GameDataTestBed bed;
    // The path is taken now because the stores object that knows it is released in each round.
    const std::filesystem::path file = bed.stores->databaseFile();
    // Key choices come from a second generator. The offset of 1 gives it a series apart from the
    // one in `mutateCorpus`, and it still follows from the same seed.
    Mutator keys(Mutator::seed() + 1);
    mutateCorpus("store", Mutator::runs(150), [&](const std::string& text) {
        // The stores are let go before the file is opened directly, so they cannot write their own
        // values over the planted row.
        bed.stores.reset();
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        // The row replaces an earlier value of the same key, but values planted under other keys
        // stay. Damage therefore adds up over the rounds, and a failure may depend on rows from
        // earlier mutations.
        sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO kv VALUES ('gorvix', ?1, ?2)", -1, &st,
                           nullptr);
        static const char* const KEYS[] = {"level_01", "level_02",      "cntrlr",     "music",
                                           "fx",       "lastleveldata", "installDate"};
        sqlite3_bind_text(st, 1, KEYS[keys.pick(int(std::size(KEYS)))], -1, SQLITE_STATIC);
        // The length is passed because a mutated text may hold zero bytes. SQLITE_STATIC makes no
        // copy, so `text` has to live until the statement is finalized, which it does.
        sqlite3_bind_text(st, 2, text.data(), int(text.size()), SQLITE_STATIC);
        // EXPECT and not ASSERT, so that the statement and the connection are still released after
        // a failure.
        EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
        // The statement goes first: sqlite3_close refuses to close a connection that still has one
        // open.
        sqlite3_finalize(st);
        sqlite3_close(db);

        bed.restart();
        gorvix::GorvixData data(*bed.stores, bed.shared, declaration);
        data.postConstruct();
        auto [stars, possible] = data.readTotalCompasses();
        EXPECT_LE(stars, possible);
        EXPECT_GE(data.controller(), 1u);
        EXPECT_LE(data.controller(), 4u);
        // A win is scored and written over whatever was there.
        gorvix::ILevel& first = data.chapter(0).level(0);
        // Fixed time limits are set, so the win below does not depend on the mutated text for
        // them.
        first.parseJSON(
            nlohmann::json::parse(R"({"time1M":55,"time2M":30,"timeMax":55,"time3M":12})"));
        first.updateStats(100, 10, 0, 0);
        EXPECT_TRUE(bed.stores->flushAll());
        // A bad value is a matter for the reader of that value. It must not make the database
        // itself count as damaged.
        EXPECT_EQ(bed.stores->health(), platform::StoreRegistry::Health::Sound);
    });
}

TEST(Mutation, SheetAndClipDescriptionsAreReadOrRefused) {
    auto picture = platform::Texture::create(64, 64, 0xFFFFFFFF);
    mutateCorpus("sheets", Mutator::runs(300), [&](const std::string& text) {
        try {
            // The three readers below get the same text, each in its own try block, so a refusal
            // by one does not keep the others from running. Here only a runtime_error counts as a
            // refusal; something like std::out_of_range escapes and fails the test.
            mobile::SpriteSheetData sheet(picture, text);
            for (const auto& frame : sheet.frames())
                ASSERT_TRUE(frame);
        } catch (const std::runtime_error&) {
            // Refused as not well-formed: the callers log it with the file's name.
        }
        try {
            mobile::BitmapFontData font(picture, text);
            mobile::fontDesignSize(font);
        } catch (const std::runtime_error&) {
        }
        try {
            // The picture lookup finds nothing for any name, so a clip that parses has to cope
            // with missing pictures. The wider catch is needed because nlohmann's exceptions do
            // not derive from std::runtime_error.
            auto clip =
                platform::ClipData::parse(text, [](const std::string&, double) { return nullptr; });
            ASSERT_TRUE(clip);
        } catch (const std::exception&) {
            // Not JSON, nested too deeply or missing what a clip needs: refused.
        }
    });
}

TEST(Mutation, TheWholeGameStartsOnItsMenuWithDamagedSettingsFiles) {
    StorageTestDir dir;
    const std::filesystem::path defaults =
        std::filesystem::path(GORVIX_SOURCE_ASSETS) / "settings.default.json";
    platform::ManualClock clock{0, 1'800'000'000'000};
    mutateCorpus("settings", Mutator::runs(8), [&](const std::string& text) {
        StorageTestDir::writeFile(dir / "settings.json", text);
        platform::RuntimeOptions options;
        options.headless = true;
        options.clock = &clock;
        platform::Paths paths;
        paths.assets = GORVIX_SOURCE_ASSETS;
        // Saved data goes under the test folder. It is the same folder in each round, so later
        // rounds start over what earlier ones left.
        paths.data = dir / "data";
        paths.settingsFile = dir / "settings.json";
        options.paths = paths;
        options.settings = platform::Settings::load(defaults, paths.settingsFile);
        platform::Runtime runtime(options);
        GorvixApp::Options appOptions;
        // The fake backend runs on the runtime's scheduler, so the runtime has to exist before the
        // services are filled in.
        appOptions.services.audio =
            std::make_unique<platform::FakeAudioBackend>(runtime.scheduler());
        appOptions.services.seed = 1;
        {
            // The inner scope ends the app before the static state is cleared and before the
            // runtime it refers to goes away.
            GorvixApp app(runtime, std::move(appOptions));
            runtime.stepFrames(3);
            ASSERT_NE(app.navigator(), nullptr);
            // The cast gives null both for another view and for no view at all, so either one
            // fails.
            EXPECT_NE(dynamic_cast<gorvix::MainMenuView*>(app.navigator()->activeView()), nullptr);
        }
        // These statics outlive the app, so without the two resets the next round would not begin
        // like a fresh process.
        gorvix::GorvixGlobals::reset();
        gorvix::MainMenuView::resetNeverInited();
    });
}
