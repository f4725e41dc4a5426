/*
 * Registers the shared services with the injector as factories, with further steps that wire a
 * bean to others and finish its set-up. The factories capture a shared copy of the context, so it
 * stays alive for as long as they do. A factory looks up only beans declared before its own, while
 * links to later beans and to the dispatcher's events are made in the wiring steps.
 */
#include "games/gorvix/beans/Beans.h"

#include "games/gorvix/beans/ActionsHandler.h"
#include "games/gorvix/beans/RateAppController.h"
#include "games/gorvix/data/GorvixData.h"
#include "mobile/gameEngines/sound/SoundPlayer.h"
#include "mobile/util/Scaler.h"

namespace gorvix {

void Beans::declare(platform::Injector& in, Context c) {
    // The Context itself holds references, so the services behind them must outlive the factories
    // and the beans built from them.
    auto ctx = std::make_shared<Context>(std::move(c));
    in.declare<mobile::Scaler, mobile::IScaler>(
        "scaler", [ctx] { return std::make_unique<mobile::Scaler>(ctx->metrics); }, {},
        [](mobile::Scaler& s) { s.postConstruct(); });
    in.declare<GorvixData, IGameData>(
        "gameData",
        [ctx, &in] {
            return std::make_unique<GorvixData>(ctx->stores, in.dispatcher(),
                                                GorvixData::readDeclaration(ctx->files));
        },
        {}, [](GorvixData& d) { d.postConstruct(); });
    // The two volume functions read the game data each time they are called, so a changed setting
    // needs no new wiring. They hold a plain pointer, so the game data must live as long as the
    // player uses them.
    in.declare<mobile::SoundPlayer, mobile::ISoundPlayer>(
        "soundPlayer",
        [ctx, &in] { return std::make_unique<mobile::SoundPlayer>(ctx->audio, in.dispatcher()); },
        [](mobile::SoundPlayer& player, platform::Injector& injector) {
            // The game data is optional to the player; without it every volume is 0.
            if (IGameData* data = injector.find<IGameData>())
                player.setSettings(
                    {[data] { return data->music(); }, [data] { return data->fx(); }});
        });
    in.declare<ActionsHandler>(
        "actionsHandler",
        [ctx, &in] {
            ActionsHandler::Targets targets{ctx->openUrl, ctx->openMoreGamesPopup,
                                            ctx->pushRewards};
            // The game data is needed while this bean is being built, which relies on "gameData"
            // being declared above.
            return std::make_unique<ActionsHandler>(in.get<IGameData>(), ctx->stores, ctx->settings,
                                                    targets);
        },
        [](ActionsHandler& handler, platform::Injector& injector) {
            handler.bindHandlers(injector.dispatcher());
        });
    in.declare<RateAppController, IRateAppController>(
        "rateApp",
        [ctx] { return std::make_unique<RateAppController>(ctx->clock, ctx->openRatePopup); },
        [](RateAppController& rate, platform::Injector& injector) {
            // The store is fetched here and not in the factory because "sharedObject_rate" comes
            // after "rateApp". postConstruct reads that store, so it is left to the later step.
            rate.setCollaborators(injector.get<IGameData>(),
                                  injector.getById<SharedObject>("sharedObject_rate").data);
            rate.bindHandlers(injector.dispatcher());
        },
        [](RateAppController& rate) { rate.postConstruct(); });
    in.declare<SharedObject>("sharedObject_rate", [ctx] {
        // The bean only refers to the store that StoreRegistry opens and does not own it.
        return std::make_unique<SharedObject>(
            SharedObject{ctx->stores.open(RateAppController::STORE_NAME)});
    });
}

} // namespace gorvix
