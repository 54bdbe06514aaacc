#pragma once

#include "platform/render/screen_renderer.hpp"
#include "pretend_rig.hpp"

#include <string_view>

namespace Mirabeck::Coloring {
class ColoringPersister;
}
namespace RateGameSystem {
class RateGameManager;
}

namespace Vantor::Pretend::Testing {

// Visits of the fixture sticker scene as the colouring scene's sticker button makes them, drawn headless
// so that captures can read the screen.
class StickerVisit {
public:
    StickerVisit();

    // Loads the scene for picture `level` of the first set, as the colouring scene's sticker button does,
    // and runs its first frame.
    void Arrive(int level);
    // What the tappable of the object at path reports when it is tapped.
    void Tap(std::string_view objectPath, std::string eventId);
    // The frame as a screenshot of it shows it now.
    platform::Texture Shot();

    Mirabeck::Coloring::ColoringPersister& Progress();
    RateGameSystem::RateGameManager& Rate();

    PretendRig rig;
    platform::ScreenRenderer renderer;
};

} // namespace Vantor::Pretend::Testing
