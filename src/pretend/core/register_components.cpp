/*
 * Enters the pretend component types in a component registry, one Register call per type, in a
 * single function that keeps no state of its own.
 */
#include "pretend/core/register_components.hpp"

#include "platform/scene/component_registry.hpp"
#include "pretend/behaviours/alignment/ptd_allignable.hpp"
#include "pretend/behaviours/alignment/ptd_stackable.hpp"
#include "pretend/behaviours/cloning/ptd_cloneable.hpp"
#include "pretend/behaviours/cloning/ptd_stack_cloner.hpp"
#include "pretend/behaviours/cloning/ptd_tap_cloneable.hpp"
#include "pretend/behaviours/cloning/ptd_tap_cloneable_core.hpp"
#include "pretend/behaviours/input/ptd_back_key.hpp"
#include "pretend/behaviours/input/ptd_pressable.hpp"
#include "pretend/behaviours/input/ptd_scrollable.hpp"
#include "pretend/behaviours/input/ptd_tappable.hpp"
#include "pretend/behaviours/logic/ptd_activator.hpp"
#include "pretend/behaviours/logic/ptd_counter.hpp"
#include "pretend/behaviours/logic/ptd_puzzleable.hpp"
#include "pretend/behaviours/logic/ptd_random_number.hpp"
#include "pretend/behaviours/logic/ptd_sequential.hpp"
#include "pretend/behaviours/pooling/ptd_poolable.hpp"
#include "pretend/behaviours/pooling/ptd_respawnable.hpp"
#include "pretend/behaviours/presentation/ptd_audio.hpp"
#include "pretend/behaviours/presentation/ptd_audio_visual.hpp"
#include "pretend/behaviours/presentation/ptd_renderer.hpp"
#include "pretend/behaviours/presentation/ptd_textable.hpp"
#include "pretend/behaviours/presentation/ptd_visual.hpp"
#include "pretend/behaviours/selection/ptd_arrayable.hpp"
#include "pretend/behaviours/selection/ptd_selection_base.hpp"
#include "pretend/core/collision/ptd_collider.hpp"
#include "pretend/core/destruction/ptd_destroyer.hpp"
#include "pretend/core/drag/ptd_attachable.hpp"
#include "pretend/core/drag/ptd_drag_drop.hpp"
#include "pretend/core/drag/ptd_drag_stay.hpp"
#include "pretend/core/drag/ptd_draggable.hpp"
#include "pretend/core/drag/ptd_stickable.hpp"
#include "pretend/core/drawing/ptd_canvas.hpp"
#include "pretend/core/drawing/ptd_drawer.hpp"
#include "pretend/core/ground/ptd_gravityable.hpp"
#include "pretend/core/ground/ptd_groundable.hpp"
#include "pretend/core/ground/ptd_layerable.hpp"
#include "pretend/core/objects/ptd_object.hpp"
#include "pretend/core/paths/ptd_movable.hpp"
#include "pretend/core/records/ptd_recorder_base.hpp"
#include "pretend/core/records/ptd_tracker_base.hpp"
#include "pretend/core/save/ptd_persister.hpp"
#include "pretend/core/scene/ptd_game_controller.hpp"
#include "pretend/core/scene/ptd_screen_controller.hpp"
#include "pretend/core/scene/ptd_system.hpp"

namespace Vantor::Pretend {

// Each type is named only as a template argument, with no object or name passed along, so its
// class must be declared by one of the headers above. A new component therefore needs its header
// included and a line in this list.
void RegisterComponents(platform::ComponentRegistry& registry) {
    // Unlike the recorders, trackers and PtdMovable, this one derives straight from
    // platform::Component, and those recorders and trackers look it up when they are initialised.
    registry.Register<PtdPersister>();
    registry.Register<PtdSystem>();
    registry.Register<PtdObject>();
    registry.Register<PtdGameController>();
    registry.Register<PtdScreenController>();
    registry.Register<PtdDestroyer>();
    registry.Register<PtdCanvas>();
    registry.Register<PtdDrawer>();
    registry.Register<PtdPoolable>();
    registry.Register<PtdRespawnable>();
    registry.Register<PtdCloneable>();
    registry.Register<PtdTapCloneableCore>();
    registry.Register<PtdTapCloneable>();
    registry.Register<PtdStackCloner>();
    registry.Register<PtdAllignable>();
    registry.Register<PtdStackable>();
    registry.Register<PtdCollider>();
    registry.Register<PtdGravityable>();
    registry.Register<PtdGroundable>();
    registry.Register<PtdLayerable>();
    registry.Register<PtdDraggable>();
    registry.Register<PtdDragDrop>();
    registry.Register<PtdDragStay>();
    registry.Register<PtdStickable>();
    registry.Register<PtdAttachable>();
    registry.Register<PtdMovable>();
    // The recorders and trackers are listed by their final classes. PtdRecorderBase and
    // PtdTrackerBase have no entry: Record and Track are pure virtual there, so no object of
    // either base can be made.
    registry.Register<PtdRecordNumber>();
    registry.Register<PtdRecordString>();
    registry.Register<PtdTrackNumber>();
    registry.Register<PtdTrackString>();
    registry.Register<PtdSelection>();
    registry.Register<PtdSelectionWithContainer>();
    registry.Register<PtdArrayable>();
    registry.Register<PtdSequential>();
    registry.Register<PtdCounter>();
    registry.Register<PtdRandomNumber>();
    registry.Register<PtdPuzzleable>();
    registry.Register<PtdActivator>();
    registry.Register<PtdToggleActive>();
    registry.Register<PtdTappable>();
    registry.Register<PtdBackKey>();
    registry.Register<PtdPressable>();
    registry.Register<PtdScrollable>();
    registry.Register<PtdAudio>();
    registry.Register<PtdVisual>();
    registry.Register<PtdAudioVisual>();
    registry.Register<PtdRenderer>();
    registry.Register<PtdTextable>();
}

} // namespace Vantor::Pretend
