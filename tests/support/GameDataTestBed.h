#pragma once

// A main store in a temporary folder, reopenable as a later run would, plus the shared
// dispatcher the game data announces on.

#include "platform/core/EventDispatcher.h"
#include "platform/storage/StoreRegistry.h"
#include "support/StorageTestDir.h"

#include <memory>

namespace testsupport {

struct GameDataTestBed {
    StorageTestDir dir;
    std::unique_ptr<platform::StoreRegistry> stores =
        std::make_unique<platform::StoreRegistry>(dir.path());
    platform::EventDispatcher shared;

    platform::LocalStore& store() { return stores->open("gorvix"); }
    /// Ends this run cleanly and starts the next one on the same database.
    void restart() {
        stores.reset();
        stores = std::make_unique<platform::StoreRegistry>(dir.path());
    }
    /// What a second program would read from the database now: only flushed values.
    std::optional<nlohmann::json> onDisk(const std::string& key) const {
        platform::StoreRegistry other(dir.path());
        return other.open("gorvix").get(key);
    }
};

} // namespace testsupport
