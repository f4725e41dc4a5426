/*
 * Follows the world's key count. The start of play and each key signal run updateState(), which
 * slams the door or begins the opening that onAnimEnd() completes.
 */
#include "games/gorvix/model/Door.h"

#include "games/gorvix/model/KeyObject.h"

#include "mobile/gameEngines/tileLabyrinth/core/Tile.h"
#include "mobile/gameEngines/tileLabyrinth/core/World.h"
#include "mobile/gameEngines/tileLabyrinth/model/ExplodingObject.h"
#include "mobile/gameEngines/tileLabyrinth/model/IGameWorld.h"

#include <cmath>

namespace gorvix {

Door::Door() {
    m_flags = O_ACTIVE | O_IMPASSABLE;
    // Built shut whatever the count; with no key counted, updateState() begins the opening at the
    // start of play.
    setState(PS_CLOSED);
}

void Door::signal(const std::string& message, mobile::GameObject*) {
    if (message == KeyObject::KEY_SIGNAL)
        updateState();
}

void Door::updateState() {
    if (isDisposed())
        return;
    unsigned keys = myWorld()->countKeys();
    // A door still opening counts as not closed, so a key counted again shuts it halfway, and
    // onAnimEnd() then finds nothing to complete.
    if (keys > 0 && state() != PS_CLOSED) {
        setState(PS_CLOSED);
        if (mobile::Tile* cell = world()->grid()->getEl(static_cast<std::int32_t>(x()),
                                                        static_cast<std::int32_t>(y())))
            for (const auto& occupant : occupantsOf(*cell))
                if (occupant.get() != this && occupant->isCreature() && !occupant->isDisposed())
                    if (auto* creature = dynamic_cast<mobile::ExplodingObject*>(occupant.get()))
                        creature->explode();
        // The explosions above may have taken the door with them.
        if (!isDisposed())
            setFlags(O_IMPASSABLE, 0);
    } else if (keys == 0 && state() == PS_CLOSED) {
        setState(PS_OPENING);
    }
}

void Door::onAnimEnd() {
    if (state() != PS_OPENING)
        return;
    setState(PS_OPEN);
    setFlags(0, O_IMPASSABLE);
}

} // namespace gorvix
