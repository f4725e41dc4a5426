#pragma once

// A stage with its UI services on a manual clock, and small atlases made in memory, for the
// component-kit tests.
#include "mobile/components/spriteSheet/SpriteSheetData.h"
#include "platform/display/Texture.h"
#include "support/UiHarness.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace kittest {

/// The UI harness with the stage knowing its loop, and the passes run by hand.
struct TestBed : uitest::UiHarness {
    TestBed() { stage.setScheduler(&scheduler); }
    ~TestBed() { stage.removeChildren(); }

    /// The layout passes, as the app runs them before drawing.
    void validate() { ui->validate(); }
    /// Moves the clock on and runs what fell due (start delays), without a display frame.
    void wait(double ms) {
        clock.advance(ms);
        scheduler.runDue();
    }
    template <class T> T* add(std::unique_ptr<T> child) {
        T* raw = stage.addChild(std::move(child));
        validate();
        return raw;
    }
};

/// One frame of an atlas written as XML.
struct Entry {
    std::string name;
    int x, y, width, height;
};

inline std::string atlasXml(const std::vector<Entry>& entries,
                            const std::string& imagePath = "sheet.png") {
    std::ostringstream xml;
    xml << "<TextureAtlas imagePath=\"" << imagePath << "\">";
    for (const Entry& e : entries)
        xml << "<SubTexture name=\"" << e.name << "\" x=\"" << e.x << "\" y=\"" << e.y
            << "\" width=\"" << e.width << "\" height=\"" << e.height << "\"/>";
    xml << "</TextureAtlas>";
    return xml.str();
}

/// An atlas of `count` frames of w x h side by side, named "f0", "f1"...
inline std::shared_ptr<mobile::SpriteSheetData> strip(int count, int w, int h,
                                                      bool disposable = true) {
    std::vector<Entry> entries;
    for (int i = 0; i < count; ++i)
        entries.push_back({"f" + std::to_string(i), i * w, 0, w, h});
    return std::make_shared<mobile::SpriteSheetData>(
        platform::Texture::create(std::max(1, count * w), h, 0xFFFFFFFF), atlasXml(entries),
        disposable);
}

} // namespace kittest
