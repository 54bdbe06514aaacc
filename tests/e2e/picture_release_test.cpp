#include "coloring/game/coloring_level.hpp"
#include "coloring/game/coloring_object.hpp"
#include "coloring_fixture.hpp"
#include "platform/media/texture.hpp"
#include "platform/scene/resources.hpp"
#include "platform/scene/scene.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using gametest::ColoringSceneTest;

class PictureReleaseTest : public ColoringSceneTest {};

// Opening picture after picture must not add up: once a picture's scene ends, neither the resource cache
// nor anything the scene left behind holds its line art or working copy, and the renderer holds no upload
// of them: back in the level select it holds as many textures after every picture as after the first.
TEST_F(PictureReleaseTest, LeavingAPictureLeavesNoImageOfItInTheResourcesOrTheRenderer) {
    std::size_t uploadsInLevelSelect = 0;
    for (const int picture : {0, 1, 2, 3}) {
        if (picture > 0) {
            Run().TapNode("Canvas/Pages/Page1/Slot" + std::to_string(picture + 1));
            Run().Step(30);
            ASSERT_EQ(Run().Get().GetActiveScene()->GetName(), "Game");
        }
        (void)Run().Screenshot();
        const std::weak_ptr<platform::Texture> working = Run().Level().GetColorObject()->GetTexture();
        // The cache gives the line art it holds; resource names count pictures from 1.
        const std::string lineArtPath = "pictures/set0/" + std::to_string(picture + 1);
        const std::weak_ptr<platform::Texture> lineArt =
            Run().Get().GetResources().LoadTexture(lineArtPath).Value();
        const std::size_t uploadsInPicture = Run().Renderer().GetTextureCount();

        Run().TapNode("Canvas/Main/TopBar/Home");
        ASSERT_EQ(Run().Get().GetActiveScene()->GetName(), "LevelSelect");
        EXPECT_TRUE(working.expired()) << "picture " << picture;
        EXPECT_TRUE(lineArt.expired()) << lineArtPath;
        EXPECT_LT(Run().Renderer().GetTextureCount(), uploadsInPicture)
            << "the working copy's upload goes before another frame is drawn";

        (void)Run().Screenshot();
        if (picture == 0) {
            uploadsInLevelSelect = Run().Renderer().GetTextureCount();
        }
        EXPECT_EQ(Run().Renderer().GetTextureCount(), uploadsInLevelSelect) << "after picture " << picture;
    }
}

} // namespace
