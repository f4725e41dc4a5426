#include "platform/display/Renderer.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"

#include <SDL_render.h>
#include <gtest/gtest.h>

using namespace platform;

TEST(Renderer, LogicalSizeScalesTheStageLetterboxed) {
    // A window twice as wide as the logical screen: the picture is scaled to its height and
    // centred between black bars.
    auto target = Texture::create(200, 50, 0xFFFFFFFF);
    Stage stage(50, 25);
    stage.setColor(0x0000FF);
    auto* mark = stage.addChild(std::make_unique<Shape>());
    mark->graphics().beginFill(0xFF0000);
    mark->graphics().drawRect(0, 0, 10, 10);
    {
        auto renderer = Renderer::forSurface(target->surface());
        EXPECT_TRUE(renderer->isSoftware());
        renderer->setLogicalSize(50, 25);
        renderer->renderFrame(stage, 0xFF000000 | stage.color());
    }
    EXPECT_EQ(target->getPixel(10, 25), 0xFF000000u);  // left bar
    EXPECT_EQ(target->getPixel(190, 25), 0xFF000000u); // right bar
    EXPECT_EQ(target->getPixel(55, 5), 0xFFFF0000u);   // the mark, doubled, from x = 50
    EXPECT_EQ(target->getPixel(69, 19), 0xFFFF0000u);
    EXPECT_EQ(target->getPixel(71, 21), 0xFF0000FFu);
    EXPECT_EQ(target->getPixel(145, 45), 0xFF0000FFu);
}

TEST(Renderer, PicturesChangedInPlaceAreUploadedAgain) {
    auto target = Texture::create(4, 4);
    auto picture = Texture::create(4, 4, 0xFF00FF00);
    auto renderer = Renderer::forSurface(target->surface());
    renderer->drawTexture(*picture, picture->bounds(), picture->bounds(), false);
    SDL_RenderFlush(renderer->sdl());
    EXPECT_EQ(target->getPixel(1, 1), 0xFF00FF00u);
    picture->fillRect(picture->bounds(), 0xFFFF0000);
    renderer->drawTexture(*picture, picture->bounds(), picture->bounds(), false);
    SDL_RenderFlush(renderer->sdl());
    EXPECT_EQ(target->getPixel(1, 1), 0xFFFF0000u);
}
