#pragma once

#include "mobile/gameEngines/sound/SoundAsset.h"
#include "mobile/gameEngines/sound/SoundEvent.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {
class IRandom;
}

namespace gorvix {

/// The catalogue of every sound the game plays: one packaged file per name, the dog's voices in
/// groups to pick from at random, and the ambience loops by the name a level group gives. Every
/// file is written out here; nothing outside this table can name a file to play.
class SoundMap final {
public:
    using SoundAsset = mobile::SoundAsset;

    SoundMap() = delete;

    static constexpr SoundAsset explode{"explode", "sounds/explode.ogg"};
    static constexpr SoundAsset fall{"fall", "sounds/fall.ogg"};
    static constexpr SoundAsset dragrock{"dragrock", "sounds/dragrock.ogg"};
    static constexpr SoundAsset glassbreak{"glassbreak", "sounds/glassbreak.ogg"};
    static constexpr SoundAsset sand{"sand", "sounds/sand.ogg"};
    static constexpr SoundAsset lever{"lever", "sounds/lever.ogg"};
    static constexpr SoundAsset lavasplash{"lavasplash", "sounds/lavasplash.ogg"};
    static constexpr SoundAsset lavazap{"lavazap", "sounds/lavazap.ogg"};
    static constexpr SoundAsset lavaempty{"lavaempty", "sounds/lavaempty.ogg"};
    static constexpr SoundAsset tik{"tik", "sounds/tik.ogg"};
    static constexpr SoundAsset tok{"tok", "sounds/tok.ogg"};
    static constexpr SoundAsset bubbles{"bubbles", "sounds/bubbles.ogg"};
    static constexpr SoundAsset whoosh{"whoosh", "sounds/whoosh.ogg"};
    static constexpr SoundAsset locked{"locked", "sounds/locked.ogg"};
    static constexpr SoundAsset click{"click", "sounds/click.ogg"};
    static constexpr SoundAsset score_tick{"score_tick", "sounds/score_tick.ogg"};
    static constexpr SoundAsset kivo_bark01{"kivo_bark01", "sounds/kivo_bark01.ogg"};
    static constexpr SoundAsset kivo_bark02{"kivo_bark02", "sounds/kivo_bark02.ogg"};
    static constexpr SoundAsset kivo_bark03{"kivo_bark03", "sounds/kivo_bark03.ogg"};
    static constexpr SoundAsset kivo_bark04{"kivo_bark04", "sounds/kivo_bark04.ogg"};
    static constexpr SoundAsset kivo_bark05{"kivo_bark05", "sounds/kivo_bark05.ogg"};
    static constexpr SoundAsset kivo_bark06{"kivo_bark06", "sounds/kivo_bark06.ogg"};
    static constexpr SoundAsset kivo_bark07{"kivo_bark07", "sounds/kivo_bark07.ogg"};
    static constexpr SoundAsset kivo_bark08{"kivo_bark08", "sounds/kivo_bark08.ogg"};
    static constexpr SoundAsset kivo_bark09{"kivo_bark09", "sounds/kivo_bark09.ogg"};
    static constexpr SoundAsset kivo_growl01{"kivo_growl01", "sounds/kivo_growl01.ogg"};
    static constexpr SoundAsset kivo_growl02{"kivo_growl02", "sounds/kivo_growl02.ogg"};
    static constexpr SoundAsset kivo_growl03{"kivo_growl03", "sounds/kivo_growl03.ogg"};
    static constexpr SoundAsset kivo_growl04{"kivo_growl04", "sounds/kivo_growl04.ogg"};
    static constexpr SoundAsset kivo_pant01{"kivo_pant01", "sounds/kivo_pant01.ogg"};
    static constexpr SoundAsset kivo_pant02{"kivo_pant02", "sounds/kivo_pant02.ogg"};
    static constexpr SoundAsset kivo_pant03{"kivo_pant03", "sounds/kivo_pant03.ogg"};
    static constexpr SoundAsset kivo_pant04{"kivo_pant04", "sounds/kivo_pant04.ogg"};
    static constexpr SoundAsset kivo_pant05{"kivo_pant05", "sounds/kivo_pant05.ogg"};
    static constexpr SoundAsset kivo_pant06{"kivo_pant06", "sounds/kivo_pant06.ogg"};
    static constexpr SoundAsset kivo_play01{"kivo_play01", "sounds/kivo_play01.ogg"};
    static constexpr SoundAsset kivo_play02{"kivo_play02", "sounds/kivo_play02.ogg"};
    static constexpr SoundAsset kivo_play03{"kivo_play03", "sounds/kivo_play03.ogg"};
    static constexpr SoundAsset kivo_whine01{"kivo_whine01", "sounds/kivo_whine01.ogg"};
    static constexpr SoundAsset kivo_whine02{"kivo_whine02", "sounds/kivo_whine02.ogg"};
    static constexpr SoundAsset kivo_whine03{"kivo_whine03", "sounds/kivo_whine03.ogg"};
    static constexpr SoundAsset kivo_whine04{"kivo_whine04", "sounds/kivo_whine04.ogg"};
    static constexpr SoundAsset kivo_whine05{"kivo_whine05", "sounds/kivo_whine05.ogg"};
    static constexpr SoundAsset kivo_whine06{"kivo_whine06", "sounds/kivo_whine06.ogg"};
    static constexpr SoundAsset kivo_whine07{"kivo_whine07", "sounds/kivo_whine07.ogg"};
    static constexpr SoundAsset kivo_whine08{"kivo_whine08", "sounds/kivo_whine08.ogg"};
    static constexpr SoundAsset kivo_whine09{"kivo_whine09", "sounds/kivo_whine09.ogg"};
    static constexpr SoundAsset bk_wind{"bk_wind", "sounds/bk_wind.ogg"};
    static constexpr SoundAsset bk_water{"bk_water", "sounds/bk_water.ogg"};
    static constexpr SoundAsset bk_waterdrip{"bk_waterdrip", "sounds/bk_waterdrip.ogg"};
    static constexpr SoundAsset bk_lava{"bk_lava", "sounds/bk_lava.ogg"};
    static constexpr SoundAsset victory{"victory", "sounds/victory.ogg"};
    static constexpr SoundAsset theme{"theme", "sounds/theme.ogg"};

    static constexpr std::array<SoundAsset, 9> KIVO_BARK_SOUNDS{
        kivo_bark01, kivo_bark02, kivo_bark03, kivo_bark04, kivo_bark05,
        kivo_bark06, kivo_bark07, kivo_bark08, kivo_bark09};
    static constexpr std::array<SoundAsset, 4> KIVO_GROWL_SOUNDS{kivo_growl01, kivo_growl02,
                                                                 kivo_growl03, kivo_growl04};
    static constexpr std::array<SoundAsset, 6> KIVO_PANT_SOUNDS{
        kivo_pant01, kivo_pant02, kivo_pant03, kivo_pant04, kivo_pant05, kivo_pant06};
    static constexpr std::array<SoundAsset, 3> KIVO_PLAY_SOUNDS{kivo_play01, kivo_play02,
                                                                kivo_play03};
    static constexpr std::array<SoundAsset, 9> KIVO_WHINE_SOUNDS{
        kivo_whine01, kivo_whine02, kivo_whine03, kivo_whine04, kivo_whine05,
        kivo_whine06, kivo_whine07, kivo_whine08, kivo_whine09};

    /// Ambience loops by the sound name of a level group.
    static constexpr std::array<std::pair<std::string_view, SoundAsset>, 4> BK_SOUNDS{
        {{"Wind", bk_wind}, {"Water", bk_water}, {"Waterdrip", bk_waterdrip}, {"Lava", bk_lava}}};

    /// Every single sound above, each once.
    static constexpr std::array<SoundAsset, 53> SOUNDS{
        explode,      fall,         dragrock,     glassbreak,   sand,         lever,
        lavasplash,   lavazap,      lavaempty,    tik,          tok,          bubbles,
        whoosh,       locked,       click,        score_tick,   kivo_bark01,  kivo_bark02,
        kivo_bark03,  kivo_bark04,  kivo_bark05,  kivo_bark06,  kivo_bark07,  kivo_bark08,
        kivo_bark09,  kivo_growl01, kivo_growl02, kivo_growl03, kivo_growl04, kivo_pant01,
        kivo_pant02,  kivo_pant03,  kivo_pant04,  kivo_pant05,  kivo_pant06,  kivo_play01,
        kivo_play02,  kivo_play03,  kivo_whine01, kivo_whine02, kivo_whine03, kivo_whine04,
        kivo_whine05, kivo_whine06, kivo_whine07, kivo_whine08, kivo_whine09, bk_wind,
        bk_water,     bk_waterdrip, bk_lava,      victory,      theme};

    /// The single sound of that name; the empty asset for any other name (group names and
    /// ambience keys included).
    static SoundAsset getSound(std::string_view name);
    /// The ambience loop of a level group's sound name; the empty asset for an unknown one.
    static SoundAsset getBackgroundSound(std::string_view key);
    /// The one sound a request names: a sound as it is, one of a list drawn uniformly, or a
    /// catalogue name looked up. An empty list or an unknown name gives the empty asset.
    static SoundAsset soundFromPayload(const mobile::SoundPayload& payload,
                                       platform::IRandom& random);
    /// A list built from one of the groups, as a request carries it.
    template <std::size_t N>
    static std::vector<SoundAsset> list(const std::array<SoundAsset, N>& group) {
        return {group.begin(), group.end()};
    }
};

} // namespace gorvix
