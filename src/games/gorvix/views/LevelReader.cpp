/*
 * Relays the loader's completion and I/O failure as its own events, so listeners need only the
 * reader.
 */
#include "games/gorvix/views/LevelReader.h"

namespace gorvix {

LevelReader::LevelReader(platform::PackagedFiles& files) : m_loader(files) {
    m_complete =
        platform::ScopedListener(m_loader, platform::Event::COMPLETE, [this](platform::Event&) {
            dispatchEvent(platform::Event(platform::Event::COMPLETE));
        });
    m_error =
        platform::ScopedListener(m_loader, LevelDataLoader::IO_ERROR, [this](platform::Event& e) {
            // The unchecked cast relies on the loader raising IO_ERROR as a FileEvent; path and
            // message are copied into the new event.
            auto& file = static_cast<platform::FileEvent&>(e);
            platform::FileEvent out(platform::FileEvent::IO_ERROR, file.path(), {}, file.message());
            dispatchEvent(out);
        });
}

LevelReader::~LevelReader() = default;

void LevelReader::load(ILevel& level) {
    m_loader.load(level);
}

} // namespace gorvix
