/*
 * Checks where the sticker scene meets the colouring side of the game: progress flags, saved and
 * unsaved pictures, the rate prompt and the confetti. A test prepares progress or artwork, arrives
 * with a picture number and then looks at the progress data, the save file or the sprites on the
 * poster. Artwork has to be in place before the arrival, because the poster is filled from what
 * exists then. The confetti is driven both by arrivals and by events handed straight to its
 * controller.
 */
#include "coloring/coloring_persister.hpp"
#include "coloring/sticker/confetti.hpp"
#include "coloring/sticker/confetti_controller.hpp"
#include "coloring/unsaved_pictures.hpp"
#include "core/game_persisters.hpp"
#include "core/vantor_engine.hpp"
#include "monetization/rate/rate_persister.hpp"
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/media/png.hpp"
#include "platform/media/sprite.hpp"
#include "platform/ui/image.hpp"
#include "sticker_visit.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace Vantor::Pretend::Testing {
namespace {

using Mirabeck::Coloring::ConfettiController;

// The two colours differ strongly in red and green, so one pixel tells which picture is shown.
constexpr platform::Color kArtworkRed{0.9f, 0.1f, 0.1f, 1.0f};
constexpr platform::Color kUnsavedGreen{0.1f, 0.8f, 0.2f, 1.0f};

class StickerBridges : public ::testing::Test {
protected:
    ConfettiController& Confetti(std::string_view object) {
        return *visit.rig.Node("Canvas/Main/" + std::string(object)).GetComponent<ConfettiController>();
    }
    const std::shared_ptr<platform::Sprite>& SpriteOf(std::string_view path) {
        return visit.rig.Node(path).GetComponent<platform::Image>()->GetSprite();
    }
    // A saved artwork of another size than the poster's placeholder sprite.
    void SaveArtwork(int level) {
        // The size is used again by the tests, which expect a 200 by 150 rectangle and sample its
        // centre at (100, 75).
        platform::Texture artwork(200, 150);
        for (int y = 0; y < 150; ++y) {
            for (int x = 0; x < 200; ++x) {
                artwork.SetPixel(x, y, kArtworkRed);
            }
        }
        const auto png = platform::EncodePng(artwork).Value();
        // Level 4 becomes "texture0_4.png" in the data folder. The temporary stream closes at the
        // end of the statement, so the whole file is there before a scene reads it.
        std::ofstream(visit.rig.DataDir() / ("texture0_" + std::to_string(level) + ".png"), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }

    StickerVisit visit;
};

TEST_F(StickerBridges, TheFirstArrivalOfAPictureMarksItAndStartsTheConfettiTheNextDoesNot) {
    visit.Arrive(4);
    // The flag reads the other way round from its name: it turns true once the picture has
    // arrived, and stays false for pictures that have not.
    EXPECT_TRUE(visit.Progress().GetData().IsFirstTime[4]);
    EXPECT_FALSE(visit.Progress().GetData().IsFirstTime[3]);
    ConfettiController& party = Confetti("Party");
    EXPECT_TRUE(party.GetIsAnimated());
    ASSERT_EQ(party.GetConfetties().size(), 12u);
    for (std::size_t i = 0; i < party.GetConfetties().size(); ++i) {
        const platform::Node& piece = party.GetConfetties()[i]->GetNode();
        EXPECT_EQ(piece.GetName(), "confetti" + std::to_string(i));
        EXPECT_TRUE(piece.IsActiveSelf());
        EXPECT_EQ(piece.GetParent(), &visit.rig.Node("Canvas/Main/Party"));
        EXPECT_NE(piece.GetComponent<platform::Image>()->GetSprite(), nullptr);
    }
    // Thirty frames are half a second, and the pieces must still be showing then.
    visit.rig.Step(30);
    EXPECT_TRUE(party.GetConfetties()[0]->GetNode().IsActiveSelf()) << "it falls until it is stopped";

    visit.Arrive(4);
    // On the second arrival the pieces exist but stay hidden. The controller is looked up anew
    // instead of going through party.
    EXPECT_FALSE(Confetti("Party").GetIsAnimated());
    EXPECT_FALSE(Confetti("Party").GetConfetties()[0]->GetNode().IsActiveSelf());
}

TEST_F(StickerBridges, TheFlagAndTheSelectedPictureReachTheSaveFileWhenTheSceneIsLeft) {
    visit.Arrive(4);
    // Painting leaves the scene, and the frame after it carries out the change, so the file is
    // read last.
    visit.Tap("Canvas/Main/TopBar/Paint", "ev_paint");
    visit.rig.Step();
    const std::string saved = visit.rig.ReadData("coloring.txt");
    EXPECT_NE(saved.find("\"SelectedLevels\":[\"4\"]"), std::string::npos) << saved;
    const std::size_t flags = saved.find("\"IsFirstTime\":[");
    ASSERT_NE(flags, std::string::npos) << saved;
    // The searched text is 15 characters long, so the flags begin at flags + 15. Four times
    // "false," is 24 characters and "true," is 5, which makes 29: pictures 0 to 3 unmarked and
    // picture 4 marked.
    EXPECT_EQ(saved.substr(flags + 15, 29), "false,false,false,false,true,") << saved;
}

TEST_F(StickerBridges, OnceThePlayerHasFinishedWithTheRatePromptNothingIsRecorded) {
    visit.Arrive(1);
    // The prompt is turned off between two arrivals, so the first shows that recording worked and
    // the second that it stopped.
    Core::VantorEngine::GetInstance()
        ->GetSystem<Serialization::GamePersisters>()
        ->GetPersister<RatePersister>()
        ->SetStopRateGame(true);
    visit.Arrive(2);
    // Picture 2 would have changed the list; it still holds the first arrival alone.
    EXPECT_EQ(visit.Progress().GetData().SelectedLevels, std::vector<std::string>{"1"});
}

TEST_F(StickerBridges, ThePosterShowsTheWholeSavedArtworkAndTheSketchTheLineArt) {
    SaveArtwork(4);
    visit.Arrive(4);
    const auto& artwork = SpriteOf("Canvas/Main/Poster/Picture");
    ASSERT_NE(artwork, nullptr);
    EXPECT_EQ(artwork->texture->GetWidth(), 200);
    const platform::Rect whole{0.0f, 0.0f, 200.0f, 150.0f};
    EXPECT_EQ(artwork->rect, whole) << "the artwork's own rectangle, not the placeholder's";
    // The pivot is at the sprite's origin, not at its middle.
    EXPECT_EQ(artwork->pivot, platform::Vector2{});
    const platform::Color centre = artwork->texture->GetPixel(100, 75);
    // PNG keeps eight bits a channel, so a colour comes back slightly rounded: steps of 1/255 are
    // about 0.004, well inside the tolerance.
    EXPECT_NEAR(centre.r, kArtworkRed.r, 0.01f);

    const auto& lineArt = visit.Progress().GetGameLevelSprite("4");
    ASSERT_NE(SpriteOf("Canvas/Main/Poster/Sketch"), nullptr);
    // Compares the texture itself, so the sketch has to share the line art's image and not merely
    // resemble it.
    EXPECT_EQ(SpriteOf("Canvas/Main/Poster/Sketch")->texture, lineArt->texture)
        << "without loading from the artwork, the line art even though artwork exists";
}

// The data folder could not take this run's picture: the poster shows it from memory, not the older file.
TEST_F(StickerBridges, ThePosterShowsAPictureHeldOnlyInMemory) {
    // The older picture on disk is red, so a poster that read the file would fail the colour
    // checks below.
    SaveArtwork(5);
    platform::Texture unsaved(200, 150);
    for (int y = 0; y < 150; ++y) {
        for (int x = 0; x < 200; ++x) {
            unsaved.SetPixel(x, y, kUnsavedGreen);
        }
    }
    ASSERT_TRUE(visit.rig.Runtime().LoadScene("Game").Ok()) << "the colouring scene holds the picture";
    const std::string key = Mirabeck::Coloring::UnsavedPictures::Key("0", "5");
    // Stored under the key made from the same two ids, "0" and "5", that the picture carries,
    // since the poster finds it by that key.
    visit.Progress().GetUnsavedPictures().GetPictures().insert_or_assign(
        key, Mirabeck::Coloring::UnsavedPictures::Picture{"0", "5", unsaved, platform::Texture(210, 210)});
    visit.Arrive(5);
    const auto& artwork = SpriteOf("Canvas/Main/Poster/Picture");
    ASSERT_NE(artwork, nullptr);
    const platform::Color centre = artwork->texture->GetPixel(100, 75);
    // The file's picture would give 0.1 for green and 0.9 for red here, the reverse of what is
    // expected.
    EXPECT_NEAR(centre.g, kUnsavedGreen.g, 0.01f);
    EXPECT_NEAR(centre.r, kUnsavedGreen.r, 0.01f);
}

TEST_F(StickerBridges, WithoutSavedArtworkThePosterShowsTheLineArt) {
    visit.Arrive(7);
    ASSERT_NE(SpriteOf("Canvas/Main/Poster/Picture"), nullptr);
    EXPECT_EQ(SpriteOf("Canvas/Main/Poster/Picture")->texture,
              visit.Progress().GetGameLevelSprite("7")->texture);
    // Missing artwork is an ordinary case and must not be logged as an error.
    EXPECT_FALSE(visit.rig.Runtime().GetLog().HasErrors());
}

TEST_F(StickerBridges, ConfettiOfNoPiecesAndOfOnePieceWithoutSprites) {
    visit.Arrive(0);
    ConfettiController& quiet = Confetti("QuietParty");
    EXPECT_TRUE(quiet.GetConfetties().empty());
    // Without pieces the effect still counts as running, so start and stop work on it as on a full
    // one.
    EXPECT_TRUE(quiet.GetIsAnimated());
    const BaseSenderEv stop("Banner", "party_end");
    // Events go straight to the controller, past delivery, so the return value shows whether a
    // filter accepted them.
    EXPECT_TRUE(quiet.OnReceiveEvent(stop, EventScope::Global));
    EXPECT_TRUE(quiet.OnReceiveEvent(BaseSenderEv("Banner", "party_go_again"), EventScope::Global));
    // The same event is turned down when it comes with a scope the filter does not name.
    EXPECT_FALSE(quiet.OnReceiveEvent(BaseSenderEv("Banner", "party_go_again"), EventScope::Sibling));

    ConfettiController& small = Confetti("SmallParty");
    // One piece needs no copy: the node in the scene serves as confetti0.
    ASSERT_EQ(small.GetConfetties().size(), 1u);
    const platform::Node& piece = small.GetConfetties()[0]->GetNode();
    EXPECT_EQ(&piece, &visit.rig.Node("Canvas/Main/SmallParty/confetti0")) << "the template itself";
    EXPECT_EQ(piece.GetComponent<platform::Image>()->GetSprite(), nullptr) << "no sprites to give it";

    EXPECT_TRUE(small.OnReceiveEvent(stop, EventScope::Global));
    EXPECT_FALSE(small.GetIsAnimated());
    EXPECT_FALSE(piece.IsActiveSelf());
    // Taken after the stop, so that any movement in the ten frames that follow shows up as a
    // difference.
    const platform::Vector2 stopped = piece.GetRectTransform().GetAnchoredPosition();
    visit.rig.Step(10);
    EXPECT_EQ(piece.GetRectTransform().GetAnchoredPosition(), stopped) << "a stopped effect does not move";
}

} // namespace
} // namespace Vantor::Pretend::Testing
