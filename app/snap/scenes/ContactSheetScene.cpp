// "contact-sheet": the first frame of every atlas under assets/atlases and every glyph of the
// shared fonts, each in its own cell, to look the art over side by side.
#include "mobile/components/spriteSheet/FramePlacement.h"
#include "mobile/components/spriteSheet/SpriteSheetData.h"
#include "platform/app/Runtime.h"
#include "platform/core/Log.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "snap/SceneRegistry.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace {

constexpr double CELL = 64;

// Draws one frame scaled to fit a cell whose top-left corner is (x, y).
void drawInCell(platform::Graphics& g, const mobile::SpriteSheetData& atlas,
                const mobile::SheetFrameData& frame, double x, double y) {
    double w = std::max(1.0, frame.frame.width), h = std::max(1.0, frame.frame.height);
    double s = std::min(CELL / w, CELL / h);
    mobile::drawFrame(g, atlas.bitmapData(), frame,
                      {x + (CELL - w * s) / 2, y + (CELL - h * s) / 2}, s, s);
}

} // namespace

GORVIX_SNAP_SCENE(contactSheet, "contact-sheet",
                  "every atlas's first frame and every font glyph (try --size 1600x1000)") {
    platform::Stage& stage = ctx.runtime.stage();
    stage.setColor(0x2B3A4A);
    auto* sheet = stage.addChild(std::make_unique<platform::Sprite>());
    platform::Graphics& g = sheet->graphics();
    const auto root = ctx.runtime.paths().assets;
    std::set<std::filesystem::path> stems;
    std::error_code ec;
    for (const auto& dir : {root / "atlases", root / "fonts"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir, ec))
            if (entry.path().extension() == ".xml")
                stems.insert(std::filesystem::relative(entry.path(), root).replace_extension());
    const int columns = std::max(1, static_cast<int>(stage.stageWidth() / (CELL + 4)));
    int cell = 0;
    auto place = [&](const mobile::SpriteSheetData& atlas, const mobile::SheetFrameData& frame) {
        double x = 4 + (cell % columns) * (CELL + 4), y = 4 + (cell / columns) * (CELL + 4);
        g.beginFill(0x3E5366);
        g.drawRect(x, y, CELL, CELL);
        g.endFill();
        drawInCell(g, atlas, frame, x, y);
        ++cell;
    };
    for (const auto& stem : stems) {
        try {
            auto atlas = mobile::SpriteSheetData::load(ctx.runtime.textures(), stem, false);
            const auto& frames = atlas->frames();
            bool font = stem.begin()->string() == "fonts";
            // A font shows every glyph; an atlas its first frame.
            for (std::size_t i = 0; i < frames.size() && (font || i == 0); ++i)
                if (frames[i])
                    place(*atlas, *frames[i]);
        } catch (const std::exception& e) {
            platform::Log::warning("contact sheet: " + stem.string() + ": " + e.what());
        }
    }
}
