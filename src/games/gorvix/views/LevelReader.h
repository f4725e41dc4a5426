#pragma once

#include "games/gorvix/data/LevelDataLoader.h"
#include "games/gorvix/views/ILevelReader.h"

namespace gorvix {

/// The level-file reader behind the game screen's flow; passes the reader's "complete" and
/// "ioError" on.
class LevelReader : public ILevelReader {
public:
    explicit LevelReader(platform::PackagedFiles& files);
    ~LevelReader() override;

    void load(ILevel& level) override;
    void close() override { m_loader.close(); }
    const std::vector<std::string>& data() const override { return m_loader.data(); }
    std::uint32_t width() const override { return m_loader.width(); }
    std::uint32_t height() const override { return m_loader.height(); }

private:
    LevelDataLoader m_loader;
    platform::ScopedListener m_complete;
    platform::ScopedListener m_error;
};

} // namespace gorvix
