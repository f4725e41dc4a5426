#include "games/gorvix/data/LevelDataLoader.h"

#include "games/gorvix/data/ILevel.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace gorvix {

namespace {
const std::vector<std::string> NO_ROWS;
}

void LevelDataLoader::load(ILevel& level) {
    if (&level == m_level) {
        if (m_rows)
            dispatchEvent(platform::Event(platform::Event::COMPLETE));
        else if (!m_read)
            startRead();
        return;
    }
    m_rows.reset();
    m_level = &level;
    m_read.reset();
    startRead();
}

const std::vector<std::string>& LevelDataLoader::data() const {
    return m_rows ? *m_rows : NO_ROWS;
}

std::uint32_t LevelDataLoader::width() const {
    return m_rows && !m_rows->empty() ? static_cast<std::uint32_t>(m_rows->front().size()) : 0;
}

std::uint32_t LevelDataLoader::height() const {
    return m_rows ? static_cast<std::uint32_t>(m_rows->size()) : 0;
}

void LevelDataLoader::close() {
    m_read.reset();
}

void LevelDataLoader::startRead() {
    m_read = m_files.read(m_level->source());
    m_read->addEventListener(platform::Event::COMPLETE, [this](platform::Event& e) {
        onComplete(static_cast<const platform::FileEvent&>(e));
    });
    m_read->addEventListener(platform::FileEvent::IO_ERROR, [this](platform::Event& e) {
        fail(static_cast<const platform::FileEvent&>(e).message());
    });
}

void LevelDataLoader::onComplete(const platform::FileEvent& event) {
    std::string text = event.text();
    std::erase(text, '\r');
    // Only text ended by a line feed is a line: whatever follows the last one is dropped.
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t lf = text.find('\n'); lf != std::string::npos; lf = text.find('\n', start)) {
        // The header line is not a row; the limit is checked as the text is split, so a huge
        // file is refused without being split whole.
        if (!lines.empty() && (lines.size() > MAX_ROWS || lf - start > MAX_COLUMNS)) {
            fail("level file \"" + event.path() + "\" has a grid larger than " +
                 std::to_string(MAX_COLUMNS) + " x " + std::to_string(MAX_ROWS) + " cells");
            return;
        }
        lines.push_back(text.substr(start, lf - start));
        start = lf + 1;
    }
    if (lines.empty() || !m_level->parseJSON(nlohmann::json(lines.front()))) {
        fail("level file \"" + event.path() + "\" has no JSON header");
        return;
    }
    lines.erase(lines.begin());
    m_rows = std::move(lines);
    m_read.reset();
    dispatchEvent(platform::Event(platform::Event::COMPLETE));
}

void LevelDataLoader::fail(const std::string& message) {
    // The level stays the one asked for, without rows or a read: asking again reads it again.
    m_read.reset();
    platform::Log::warning(message);
    dispatchEvent(
        platform::FileEvent(IO_ERROR, m_level ? m_level->source() : std::string(), {}, message));
}

} // namespace gorvix
