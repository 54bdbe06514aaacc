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

void RegisterComponents(platform::ComponentRegistry& registry) {
    registry.Register<PtdPersister>("PtdPersister");
    registry.Register<PtdSystem>("PtdSystem");
    registry.Register<PtdObject>("PtdObject");
    registry.Register<PtdGameController>("PtdGameController");
    registry.Register<PtdScreenController>("PtdScreenController");
    registry.Register<PtdDestroyer>("PtdDestroyer");
    registry.Register<PtdCanvas>("PtdCanvas");
    registry.Register<PtdDrawer>("PtdDrawer");
    registry.Register<PtdPoolable>("PtdPoolable");
    registry.Register<PtdRespawnable>("PtdRespawnable");
    registry.Register<PtdCloneable>("PtdCloneable");
    registry.Register<PtdTapCloneableCore>("PtdTapCloneableCore");
    registry.Register<PtdTapCloneable>("PtdTapCloneable");
    registry.Register<PtdStackCloner>("PtdStackCloner");
    registry.Register<PtdAllignable>("PtdAllignable");
    registry.Register<PtdStackable>("PtdStackable");
    registry.Register<PtdCollider>("PtdCollider");
    registry.Register<PtdGravityable>("PtdGravityable");
    registry.Register<PtdGroundable>("PtdGroundable");
    registry.Register<PtdLayerable>("PtdLayerable");
    registry.Register<PtdDraggable>("PtdDraggable");
    registry.Register<PtdDragDrop>("PtdDragDrop");
    registry.Register<PtdDragStay>("PtdDragStay");
    registry.Register<PtdStickable>("PtdStickable");
    registry.Register<PtdAttachable>("PtdAttachable");
    registry.Register<PtdMovable>("PtdMovable");
    registry.Register<PtdRecordNumber>("PtdRecordNumber");
    registry.Register<PtdRecordString>("PtdRecordString");
    registry.Register<PtdTrackNumber>("PtdTrackNumber");
    registry.Register<PtdTrackString>("PtdTrackString");
    registry.Register<PtdSelection>("PtdSelection");
    registry.Register<PtdSelectionWithContainer>("PtdSelectionWithContainer");
    registry.Register<PtdArrayable>("PtdArrayable");
    registry.Register<PtdSequential>("PtdSequential");
    registry.Register<PtdCounter>("PtdCounter");
    registry.Register<PtdRandomNumber>("PtdRandomNumber");
    registry.Register<PtdPuzzleable>("PtdPuzzleable");
    registry.Register<PtdActivator>("PtdActivator");
    registry.Register<PtdToggleActive>("PtdToggleActive");
    registry.Register<PtdTappable>("PtdTappable");
    registry.Register<PtdBackKey>("PtdBackKey");
    registry.Register<PtdPressable>("PtdPressable");
    registry.Register<PtdScrollable>("PtdScrollable");
    registry.Register<PtdAudio>("PtdAudio");
    registry.Register<PtdVisual>("PtdVisual");
    registry.Register<PtdAudioVisual>("PtdAudioVisual");
    registry.Register<PtdRenderer>("PtdRenderer");
    registry.Register<PtdTextable>("PtdTextable");
}

} // namespace Vantor::Pretend
