/*
 * Checks that pictures decoded ahead and scenes prepared ahead are what later loads receive, and
 * when they are dropped again. Several tests delete or overwrite the files after the early read,
 * so a load that still gives the old content cannot have come from disk. Weak pointers show when
 * the last owner of a texture has let go.
 */
#include "platform/io/files.hpp"
#include "platform/media/png.hpp"
#include "platform/media/sprite.hpp"
#include "platform/media/texture.hpp"
#include "platform/scene/resources.hpp"
#include "platform/scene/runtime.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/image.hpp"
#include "testing/probe.hpp"
#include "testing/test_runtime.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Pictures decoded ahead are what their requests get, even once the files are gone, until they are let go.
class Prefetch : public testing::Test {
protected:
    // Leaves three files: two real 3 by 2 pictures, and one with the right extension whose content
    // cannot be decoded.
    Prefetch() {
        m_dir.Write("resources/bad.png", "not a picture");
        for (const char* name : {"a", "b"}) {
            (void)m_files.WriteAllBytes(fs::path("resources") / (std::string(name) + ".png"),
                                        platform::EncodePng(platform::Texture(3, 2)).Value());
        }
    }
    // Takes the whole folder away, so from here on a texture that is not in memory fails to load.
    void RemovePictures() { fs::remove_all(m_dir.Path() / "resources"); }

    testsupport::TempDir m_dir;
    // The members are built in the order they are declared: the files need the directory's path,
    // and the resources need both.
    platform::Files m_files{m_dir.Path()};
    platform::Resources m_resources{m_files, m_dir.Path() / "resources"};
};

TEST_F(Prefetch, DecodedPicturesServeTheirRequestsUntilLetGo) {
    // "a" is listed twice to show that a repeated path does no harm.
    const std::vector<std::string> paths{"a", "b", "a"};
    m_resources.Prefetch(paths);
    RemovePictures();
    auto a = m_resources.LoadTexture("a");
    ASSERT_TRUE(a.Ok()) << a.ErrorMessage();
    EXPECT_EQ(a.Value()->GetWidth(), 3);
    auto b = m_resources.LoadSprite("b");
    ASSERT_TRUE(b.Ok()) << b.ErrorMessage();
    // Compares addresses: the sprite and the direct request share one texture, not two equal
    // copies.
    EXPECT_EQ(b.Value()->texture, m_resources.LoadTexture("b").Value());
    const std::weak_ptr<platform::Texture> heldByTheTest = a.Value();
    // Overwriting the result drops the test's own hold on the texture. Without this line it would
    // outlive the release below and the expiry check would fail.
    a = platform::Error{"dropped"};
    m_resources.ReleasePrefetched();
    EXPECT_TRUE(heldByTheTest.expired());
    EXPECT_FALSE(m_resources.LoadTexture("a").Ok()) << "read again, and the file is gone";
    // The result b still owns the sprite, and the sprite owns its texture, so this load succeeds
    // without a file.
    EXPECT_TRUE(m_resources.LoadTexture("b").Ok()) << "still held by its sprite";
}

TEST_F(Prefetch, ABackgroundDecodeIsTakenInByTheNextPrefetch) {
    m_resources.PrefetchInBackground({"a", "b"});
    // Asks for no pictures itself; the call is there to take in what the background decoded. It
    // has to come before the files are removed.
    m_resources.Prefetch({});
    RemovePictures();
    EXPECT_TRUE(m_resources.LoadTexture("a").Ok());
    EXPECT_TRUE(m_resources.LoadTexture("b").Ok());
}

TEST_F(Prefetch, MissingAndDamagedPicturesAreLeftToTheirRequestsToReport) {
    // The two failing paths come before "a", so the last check shows that they do not stop the
    // rest of the list.
    const std::vector<std::string> paths{"missing", "bad", "a"};
    m_resources.Prefetch(paths);
    // Sends the same list through the background path as well, which must stay just as quiet about
    // the failures.
    m_resources.PrefetchInBackground(paths);
    m_resources.Prefetch({});
    EXPECT_NE(m_resources.LoadTexture("missing").ErrorMessage().find("no texture \"missing\""),
              std::string::npos);
    EXPECT_NE(m_resources.LoadTexture("bad").ErrorMessage().find("texture \"bad\": PNG"), std::string::npos);
    EXPECT_TRUE(m_resources.LoadTexture("a").Ok());
}

TEST(PicturePaths, AreTheSpritesAndTexturesAFileNamesEachOnce) {
    struct Case {
        const char* text;
        std::vector<std::string> paths;
    };
    // In the second row "a" is named three times, as sprite and as texture, and comes back once.
    // The audio path is left out, a string cut off before its closing quote gives nothing, and so
    // does a prefix that is not at the start of its string.
    const Case cases[] = {
        {R"({"sprite": "sprite:ui/home", "clip": "audio:sfx/pop"})", {"ui/home"}},
        {R"(["sprite:a", "texture:pictures/set0/1", "sprite:a", "texture:a"])", {"a", "pictures/set0/1"}},
        {R"({"other": "sprite:cut)", {}},
        {R"({"name": "a sprite:b"})", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::Resources::PicturePathsIn(c.text), c.paths) << c.text;
    }
}

// A picture the scene being left shows and the next scene's components ask for at their start is kept
// across the switch, then let go once those starts have run.
TEST(ScenePrefetch, APictureOfTheSceneLeftOutlivesItUntilTheNextSceneHasStarted) {
    // Declared before the runtime, so it is still there while the runtime and its probes are torn
    // down.
    testsupport::Journal journal;
    testsupport::TestRuntime runtime{testsupport::FixturePath("platform/assets")};
    testsupport::RegisterProbe(runtime->GetRegistry(), journal);
    ASSERT_TRUE(runtime->LoadScene("Menu"));
    // Adds no owner: the temporary result is gone after this statement, so whether the texture
    // lives on depends on the runtime alone.
    std::weak_ptr<platform::Texture> dot = runtime->GetResources().LoadTexture("ui/dot").Value();
    const std::vector<std::string> needed{"ui/dot"};
    // The list of needed pictures is what carries the texture over while Menu is taken down.
    ASSERT_TRUE(runtime->LoadScene("Play", needed));
    EXPECT_FALSE(dot.expired());
    // One step runs the starts of the new scene; after it the texture held for them is released.
    runtime->Step(1.0f / 60.0f);
    EXPECT_TRUE(dot.expired());
}

// A prepared scene is read as it was prepared and serves the next load of it only; a load of another scene
// meanwhile reads its own file and drops the preparation.
TEST(ScenePrepare, ServesTheNextLoadOfTheSameSceneOnly) {
    testsupport::TempDir assets;
    // Works on a copy, because the test overwrites a scene file and the shared fixture must stay
    // unchanged.
    fs::copy(testsupport::FixturePath("platform/assets"), assets.Path(), fs::copy_options::recursive);
    testsupport::Journal journal;
    testsupport::TestRuntime runtime{assets.Path()};
    testsupport::RegisterProbe(runtime->GetRegistry(), journal);
    ASSERT_TRUE(runtime->LoadScene("Menu"));
    runtime->PrepareScene("Play");
    // Written after the preparation, so the two versions can be told apart: Board is in the old
    // file, Changed only in the new one.
    assets.Write("scenes/Play.json", R"({"nodes": [{"name": "Changed"}]})");
    ASSERT_TRUE(runtime->LoadScene("Play"));
    EXPECT_NE(runtime->GetActiveScene()->Find("Board"), nullptr) << "the file as it was prepared";

    runtime->PrepareScene("Play");
    ASSERT_TRUE(runtime->LoadScene("Menu"));
    EXPECT_NE(runtime->GetActiveScene()->Find("Canvas/Frame"), nullptr);
    ASSERT_TRUE(runtime->LoadScene("Play"));
    EXPECT_NE(runtime->GetActiveScene()->Find("Changed"), nullptr)
        << "the preparation went with the other load";
}

} // namespace
