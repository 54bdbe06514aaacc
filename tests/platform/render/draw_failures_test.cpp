/*
 * Draws a small scene while one kind of graphics call is made to fail, and checks both the log and
 * the picture that results. RefusingCalls sits between ScreenRenderer and the real calls and turns
 * down the one that the case names. Each case gets its own runtime, scene and renderer, runs
 * several frames, and then compares the error lines, the drawn frame count and the screen read
 * back with its row in kCases. The scene's three parts stand in separate squares, so the loss of
 * one can be told from the others.
 */
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/media/sprite.hpp"
#include "platform/media/texture.hpp"
#include "platform/render/graphics_calls.hpp"
#include "platform/render/screen_renderer.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "testing/log_lines.hpp"
#include "testing/test_runtime.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace platform {
namespace {

constexpr int kWidth = 120;
constexpr int kHeight = 90;
constexpr int kPictureWidth = 4;
// More than one frame, so that an error logged again at each frame would show up as extra lines.
constexpr int kFrames = 5;
// LastError returns this after a refusal, so finding it in a log line shows that the renderer
// passed on the reason of the call that failed.
constexpr const char* kReason = "refused by the test";

enum class Call { None, Surface, Texture, Upload, TextSurface, TextTexture, FirstFont, EveryFont, Read };

// The real calls, except the one a case refuses. Texture calls are refused only for textures of
// `m_width` pixels across, so the white texture (1 wide) and the picture (4 wide) fail apart.
class RefusingCalls : public GraphicsCalls {
public:
    RefusingCalls(Call refused, int width) : m_refused(refused), m_width(width) {}

    SDL_Surface* CreateSurface(int width, int height) override {
        return Refuses(Call::Surface) ? nullptr : GraphicsCalls::CreateSurface(width, height);
    }
    SDL_Texture* CreateTexture(SDL_Renderer* renderer, int width, int height) override {
        return Refuses(Call::Texture, width) ? nullptr
                                             : GraphicsCalls::CreateTexture(renderer, width, height);
    }
    int UpdateTexture(SDL_Texture* texture, const SDL_Rect* area, const void* pixels, int pitch) override {
        // The call has no width, but a row of `pitch` bytes holds four per pixel: a pitch of 16
        // means 4 pixels.
        return Refuses(Call::Upload, pitch / 4) ? -1
                                                : GraphicsCalls::UpdateTexture(texture, area, pixels, pitch);
    }
    SDL_Texture* CreateTextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface) override {
        return Refuses(Call::TextTexture) ? nullptr
                                          : GraphicsCalls::CreateTextureFromSurface(renderer, surface);
    }
    TTF_Font* OpenFont(const char* path, int pixelSize) override {
        // FirstFont refuses the first path it is asked for and remembers it, so the same font is
        // refused again later while other paths open. EveryFont refuses them all. This does not go
        // through Refuses, so it has to set m_lastRefused itself for LastError to be right.
        const bool refused =
            m_refused == Call::EveryFont ||
            (m_refused == Call::FirstFont && (m_refusedFonts.empty() || m_refusedFonts.contains(path)));
        if (refused) {
            m_refusedFonts.insert(path);
        }
        m_lastRefused = refused;
        return refused ? nullptr : GraphicsCalls::OpenFont(path, pixelSize);
    }
    SDL_Surface* RenderText(TTF_Font* font, const char* text) override {
        return Refuses(Call::TextSurface) ? nullptr : GraphicsCalls::RenderText(font, text);
    }
    int ReadPixels(SDL_Renderer* renderer, void* pixels, int pitch) override {
        return Refuses(Call::Read) ? -1 : GraphicsCalls::ReadPixels(renderer, pixels, pitch);
    }
    std::string LastError() override { return m_lastRefused ? kReason : GraphicsCalls::LastError(); }

    // Counts different paths, since the set keeps a path once however often it was refused.
    std::size_t RefusedFonts() const { return m_refusedFonts.size(); }

private:
    bool Refuses(Call call, int width = 0) {
        // Width 0 stands for a call that has none and matches on the kind alone. The flag is
        // rewritten at each call, so after a call that was let through LastError gives the real
        // error again.
        m_lastRefused = call == m_refused && (width == 0 || width == m_width);
        return m_lastRefused;
    }

    Call m_refused;
    int m_width;
    bool m_lastRefused = false;
    std::set<std::string> m_refusedFonts;
};

// Adds a 30 x 30 child `x` units from its anchor. Shows looks at squares of the same size, so the
// two must change together.
Node& Place(Node& parent, const char* name, float x) {
    Node& node = parent.CreateChild(name);
    node.GetRectTransform().SetAnchoredPosition({x, 0});
    node.GetRectTransform().SetSizeDelta({30, 30});
    return node;
}

// A plain red square on the left, a blue picture in the middle and a black "Hi" on the right.
void BuildScene(Runtime& runtime) {
    Node& canvas = runtime.CreateNode("Canvas");
    canvas.AddComponent<Canvas>();
    Place(canvas, "Plain", -40).AddComponent<Image>().SetColor({1, 0, 0, 1});
    auto texture = std::make_shared<Texture>(kPictureWidth, kPictureWidth);
    for (int y = 0; y < kPictureWidth; ++y) {
        for (int x = 0; x < kPictureWidth; ++x) {
            texture->SetPixel(x, y, {0, 0, 1, 1});
        }
    }
    // Apply comes after the pixel writes because it is what moves the texture's version; the
    // writes alone leave it as it was.
    texture->Apply();
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = texture;
    sprite->rect = {0, 0, kPictureWidth, kPictureWidth};
    Place(canvas, "Picture", 0).AddComponent<Image>().SetSprite(sprite);
    auto& text = Place(canvas, "Label", 40).AddComponent<Text>();
    text.SetText("Hi");
    text.SetSize(24);
    text.SetColor({0, 0, 0, 1});
}

// Whether the 30 x 30 square centred `x` pixels right of the screen's centre shows anything but white.
bool Shows(const Texture& screen, int x) {
    // Rows 30 to 59. For x = -40, 0 and 40 the columns are 5 to 34, 45 to 74 and 85 to 114, so the
    // squares lie within the 120 x 90 screen and do not overlap.
    for (int y = kHeight / 2 - 15; y < kHeight / 2 + 15; ++y) {
        for (int sx = kWidth / 2 + x - 15; sx < kWidth / 2 + x + 15; ++sx) {
            if (screen.GetPixel(sx, y) != Color::White()) {
                return true;
            }
        }
    }
    return false;
}

struct Case {
    const char* name;
    Call refused;
    // Left at 0 for calls that are refused whatever the size.
    int width;             // of the textures whose calls are refused
    int lines;             // error lines expected; -1: one for each font refused
    const char* line;      // what every error line says
    bool draws;            // frames are drawn
    const char* readError; // why reading the screen fails; null when it does not
    bool plain;            // what the frames show
    bool picture;
    bool text;
};

// Losing the white texture costs one log line and nothing on the screen, while losing the
// picture's texture or the text's surface removes that part alone. After the first font is refused
// the text still appears, drawn with another font. Where a read error is given, the last three
// flags are not checked, as there is no screen to look at.
const Case kCases[] = {
    {"nothing refused", Call::None, 0, 0, "", true, nullptr, true, true, true},
    {"the surface", Call::Surface, 0, 1, "cannot make a 120 x 90 software surface", false,
     "there is nothing to draw on", false, false, false},
    {"the white texture", Call::Texture, 1, 1, "cannot make the white texture", true, nullptr, true, true,
     true},
    {"the white texture's pixels", Call::Upload, 1, 1, "cannot make the white texture", true, nullptr, true,
     true, true},
    {"the picture's texture", Call::Texture, kPictureWidth, 1, "cannot make a 4 x 4 texture", true, nullptr,
     true, false, true},
    {"the picture's pixels", Call::Upload, kPictureWidth, 1, "cannot upload a 4 x 4 texture", true, nullptr,
     true, false, true},
    {"the text's pixels", Call::TextSurface, 0, 1, "cannot draw the text \"Hi\" at 24 px", true, nullptr,
     true, true, false},
    {"the text's texture", Call::TextTexture, 0, 1, "cannot draw the text \"Hi\" at 24 px", true, nullptr,
     true, true, false},
    {"the first font", Call::FirstFont, 0, 1, "instead", true, nullptr, true, true, true},
    {"every font", Call::EveryFont, 0, -1, "cannot open the font", true, nullptr, true, true, false},
    // Reading reports why to its caller, which logs it.
    {"reading the screen", Call::Read, 0, 0, "", true,
     "cannot read the 120 x 90 screen (refused by the test)", false, false, false},
};

TEST(DrawFailures, ARefusedCallLogsOneLineAndTheFramesGoOnWithoutWhatItWouldHaveMade) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        testsupport::TestRuntime runtime(testsupport::FixturePath("render"), {kWidth, kHeight});
        ASSERT_TRUE(runtime->LoadScene("Golden").Ok());
        BuildScene(runtime.Get());
        // Declared before the renderer that uses it, so it is destroyed after it.
        RefusingCalls calls(c.refused, c.width);
        ScreenRenderer renderer(kWidth, kHeight, runtime->GetLog(), calls);
        runtime->SetFrameRenderer(&renderer);
        for (int frame = 0; frame < kFrames; ++frame) {
            // One request and one step make one frame, so the drawn count must equal kFrames
            // unless the case draws nothing.
            renderer.RequestFrame();
            runtime.Step(1);
        }
        EXPECT_EQ(renderer.GetDrawnFrames(), c.draws ? static_cast<std::uint64_t>(kFrames) : 0u);
        const std::vector<std::string> errors = testsupport::ErrorLines(runtime->GetLog());
        // How many fonts are tried is known only after the run, so that case takes its number from
        // the refusals. The next check demands at least one, or zero errors would match zero
        // fonts.
        const std::size_t lines = c.lines >= 0 ? static_cast<std::size_t>(c.lines) : calls.RefusedFonts();
        EXPECT_GE(lines, c.lines >= 0 ? 0u : 1u);
        // Five frames with the same failure must still give the number of lines expected for one.
        ASSERT_EQ(errors.size(), lines) << (errors.empty() ? "" : errors[0]);
        for (const std::string& error : errors) {
            EXPECT_NE(error.find(c.line), std::string::npos) << error;
            EXPECT_NE(error.find(kReason), std::string::npos) << error;
        }
        if (c.refused == Call::EveryFont) {
            EXPECT_NE(errors.back().find("texts are not drawn"), std::string::npos) << errors.back();
        }
        // Read after the error lines were collected, so a refused read is judged by the returned
        // message and not by the log.
        const Result<Texture> screen = renderer.ReadScreen();
        if (c.readError != nullptr) {
            ASSERT_FALSE(screen.Ok());
            EXPECT_EQ(screen.ErrorMessage(), c.readError);
            continue;
        }
        ASSERT_TRUE(screen.Ok()) << screen.ErrorMessage();
        // The offsets are the ones BuildScene passes to Place for the square, the picture and the
        // label.
        EXPECT_EQ(Shows(screen.Value(), -40), c.plain);
        EXPECT_EQ(Shows(screen.Value(), 0), c.picture);
        EXPECT_EQ(Shows(screen.Value(), 40), c.text);
    }
}

} // namespace
} // namespace platform
