/*
 * Gives the registry the component types of the sticker scene in one call. Confetti is registered
 * in its own right, although ConfettiController also adds one to a piece that lacks it.
 */
#include "coloring/sticker/register_sticker_components.hpp"

#include "coloring/sticker/confetti.hpp"
#include "coloring/sticker/confetti_controller.hpp"
#include "coloring/sticker/ptd_done_level_check.hpp"
#include "coloring/sticker/ptd_record_level_select.hpp"
#include "coloring/sticker/ptd_texture_reader.hpp"
#include "platform/scene/component_registry.hpp"

namespace Mirabeck::Coloring {

void RegisterStickerComponents(platform::ComponentRegistry& registry) {
    registry.Register<PtdTextureReader>();
    registry.Register<PtdDoneLevelCheck>();
    registry.Register<PtdRecordLevelSelect>();
    registry.Register<ConfettiController>();
    registry.Register<Confetti>();
}

} // namespace Mirabeck::Coloring
