/*
 * Builds a headless runtime, the application services and two beans by hand, then has
 * GorvixApp::gameScreenServices gather what the game screen needs. The first half checks where
 * each service comes from, the second that a view class made from them yields a screen with the
 * expected title, action bar and destruction policy. The runtime comes before the services and the
 * services before the injector, since each is built from the one before.
 */
#include "GorvixApp.h"
#include "games/gorvix/data/GorvixData.h"
#include "games/gorvix/views/GameScreenView.h"
#include "mobile/gameEngines/sound/SoundPlayer.h"
#include "mobile/util/IScaler.h"
#include "platform/audio/FakeAudioBackend.h"
#include "platform/inject/Injector.h"
#include "support/StorageTestDir.h"

#include <gtest/gtest.h>

using namespace gorvix;

TEST(GameScreenServices, ComeFromTheRunsServicesAndTheBeans) {
    testsupport::StorageTestDir dir;
    platform::ManualClock clock;
    platform::RuntimeOptions options;
    options.headless = true;
    options.clock = &clock;
    options.paths = platform::Paths{GORVIX_SOURCE_ASSETS, dir.path(), dir / "settings.json"};
    platform::Runtime runtime(options);
    AppServices::Options appOptions;
    appOptions.audio = std::make_unique<platform::FakeAudioBackend>(runtime.scheduler());
    AppServices app(runtime, std::move(appOptions));

    platform::Injector beans(app.shared());
    beans.declare<GorvixData, IGameData>("gameData", [&] {
        return std::make_unique<GorvixData>(app.stores(), app.shared(),
                                            GorvixData::readDeclaration(app.files()));
    });
    beans.declare<mobile::SoundPlayer, mobile::ISoundPlayer>("soundPlayer", [&] {
        return std::make_unique<mobile::SoundPlayer>(app.audio(), app.shared());
    });
    // Both beans are declared before the build, and built before gameScreenServices is given the
    // injector.
    beans.build();

    GameScreenServices services = GorvixApp::gameScreenServices(app, beans);
    // Addresses are compared, so an equal but separate object would fail.
    EXPECT_EQ(&services.gameData, &beans.get<IGameData>());
    EXPECT_EQ(&services.soundPlayer, &beans.get<mobile::ISoundPlayer>());
    EXPECT_EQ(&services.files, &app.files());
    EXPECT_EQ(&services.scheduler, &runtime.scheduler());
    EXPECT_EQ(services.assetsRoot, std::filesystem::path(GORVIX_SOURCE_ASSETS));
    EXPECT_EQ(services.scaler, nullptr) << "no scaler bean here";

    platform::ViewClass cls = GameScreenView::viewClass(services);
    EXPECT_EQ(cls.name, "GameScreenView");
    auto view = cls.create();
    ASSERT_NE(dynamic_cast<GameScreenView*>(view.get()), nullptr);
    EXPECT_EQ(view->title(), "Play");
    EXPECT_FALSE(view->actionBarVisible()) << "no back button that would leave without ending";
    EXPECT_EQ(view->destructionPolicy(), platform::View::DestructionPolicy::Never);
}
