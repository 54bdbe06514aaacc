/*
 * Plays a visit to the sticker scene and draws it without a window. Arrive makes sure the engine
 * exists, stores the level and the sticker flag in it, and then loads the scene. Tap and Shot work
 * on the loaded scene, while Progress and Rate go through the engine instance and so need it to be
 * there first.
 */
#include "sticker_visit.hpp"

#include "coloring/coloring_persister.hpp"
#include "core/game_persisters.hpp"
#include "core/vantor_engine.hpp"
#include "monetization/rate/rate_game_manager.hpp"
#include "platform/core/node.hpp"
#include "pretend/core/objects/ptd_object.hpp"
#include "pretend/core/scene/ptd_game_controller.hpp"

#include <gtest/gtest.h>

namespace Vantor::Pretend::Testing {

// The renderer takes its log from the rig, so rig has to stay declared before renderer.
StickerVisit::StickerVisit() : renderer(1080, 1920, rig.Runtime().GetLog()) {
    rig.Runtime().SetFrameRenderer(&renderer);
}

// As from the colouring scene (its stand-in brings the engine): the picture and the sticker flag are set
// before the load, so the engine's check on arrival sees them.
void StickerVisit::Arrive(int level) {
    if (Core::VantorEngine::GetInstance() == nullptr) {
        // A failed assertion leaves Arrive only; the calling test runs on unless it checks for the
        // failure.
        ASSERT_TRUE(rig.Runtime().LoadScene("Game").Ok());
    }
    Progress().SetCurrentLevelIndex(level);
    Progress().SetIsToStickerScene(true);
    const auto loaded = rig.Runtime().LoadScene("Sticker");
    ASSERT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
    rig.Step();
}

void StickerVisit::Tap(std::string_view objectPath, std::string eventId) {
    // The object is both the broadcaster and, by its id, the named sender of the event.
    PtdObject& object = rig.Object(objectPath);
    rig.Controller().BroadcastEvent(object, BaseSenderEv(object.GetObjectId(), std::move(eventId)));
}

platform::Texture StickerVisit::Shot() {
    renderer.RequestFrame();
    renderer.RenderFrame(rig.Runtime());
    return renderer.ReadScreen().Value();
}

Mirabeck::Coloring::ColoringPersister& StickerVisit::Progress() {
    return *Core::VantorEngine::GetInstance()
                ->GetSystem<Serialization::GamePersisters>()
                ->GetPersister<Mirabeck::Coloring::ColoringPersister>();
}

RateGameSystem::RateGameManager& StickerVisit::Rate() {
    return *Core::VantorEngine::GetInstance()->GetSystem<RateGameSystem::RateGameManager>();
}

} // namespace Vantor::Pretend::Testing
