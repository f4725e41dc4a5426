/*
 * Supplies the lever's visual map, with two resting looks and a separate look for each turn
 * between them.
 */
#pragma once

#include "mobile/gameEngines/tileLabyrinth/view/VisualMap.h"

namespace gorvix {

/// What the lever shows: off, on, and the two turns whose ends move the doors.
class EntLever {
public:
    // Resting and turning looks use separate files, so the last frame of a turn should agree with
    // the resting look that follows it.
    static constexpr const char* xmlOff = "atlases/lever/off.xml";
    static constexpr const char* pngOff = "atlases/lever/off.png";
    static constexpr const char* xmlOn = "atlases/lever/on.xml";
    static constexpr const char* pngOn = "atlases/lever/on.png";
    static constexpr const char* xmlTurnOff = "atlases/lever/turnoff.xml";
    static constexpr const char* pngTurnOff = "atlases/lever/turnoff.png";
    static constexpr const char* xmlTurnOn = "atlases/lever/turnon.xml";
    static constexpr const char* pngTurnOn = "atlases/lever/turnon.png";
    static const mobile::VisualMap& description() {
        // The state keys are spelled turnOFF and turnON, while the atlas ids and file names are
        // all lower case. Whoever asks for a state must use the key's spelling. No look loops, so
        // a turn has an end.
        static const mobile::VisualMap map{{
            {"off", mobile::VisualMapEntry::anim("lever/off", xmlOff, pngOff, false, 128, 128)},
            {"on", mobile::VisualMapEntry::anim("lever/on", xmlOn, pngOn, false, 128, 128)},
            {"turnOFF", mobile::VisualMapEntry::anim("lever/turnoff", xmlTurnOff, pngTurnOff, false,
                                                     128, 128)},
            {"turnON",
             mobile::VisualMapEntry::anim("lever/turnon", xmlTurnOn, pngTurnOn, false, 128, 128)},
        }};
        return map;
    }
};

} // namespace gorvix
