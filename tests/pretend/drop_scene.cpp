/*
 * Runs the "Drop" scene for the tests and turns finger actions into touch input. Load prepares the
 * scene in a fixed order: probe, the test's own additions, an empty journal, then the first frame.
 * After that each press, move step or release is pushed to the input and followed by a frame that
 * handles it. The last place of each finger is kept in m_finger, so a press comes first, and moves
 * and releases go on from there.
 */
#include "drop_scene.hpp"

#include "event_probe.hpp"
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/scene/runtime.hpp"
#include "platform/ui/input.hpp"
#include "pretend/core/controllers/ptd_collision_controller.hpp"
#include "pretend/core/ground/ptd_gravityable.hpp"
#include "pretend/core/objects/ptd_object.hpp"
#include "pretend/core/scene/ptd_game_controller.hpp"
#include "testing/scene_queries.hpp"

#include <algorithm>

namespace Vantor::Pretend::Testing {
namespace {

constexpr std::string_view kMain = "Canvas/Main/";

std::string Full(std::string_view path) {
    return std::string(kMain) + std::string(path);
}

} // namespace

DropScene::DropScene(float dt) : DropScene(dt, {}) {}

// The callback is stored rather than just run, because Reopen goes through Load again and needs
// the same additions. Loading sits in a void function of its own since ASSERT_TRUE cannot be used
// in a constructor.
DropScene::DropScene(float dt, std::function<void(PretendRig&)> beforeStart)
    : m_dt(dt), m_beforeStart(std::move(beforeStart)) {
    Load();
}

void DropScene::Load() {
    ASSERT_TRUE(m_rig->Runtime().LoadScene("Drop").Ok());
    // Before the first frame, so the floor's object takes the probe in when the scene starts.
    auto& probe = m_rig->Node(Full("Floor")).AddComponent<EventProbe>();
    // Heard builds its line from this label and the Global scope below, so a change here must be
    // made there too.
    probe.m_label = "Floor";
    BaseReceiverEv everything;
    everything.m_type = EventScope::Global;
    everything.m_compareEvType = ComparisonType::Contain;
    everything.m_compareSenderType = ComparisonType::Contain;
    probe.m_listenEvs = {everything};
    if (m_beforeStart) {
        m_beforeStart(*m_rig);
    }
    // The journal outlives the fixture, so lines of an earlier test or run are dropped. This comes
    // before the first frame, so that events sent at the start are kept.
    ProbeJournal().clear();
    Step();
}

// Does not save by itself: it carries over what the file holds now, so the caller saves or pauses
// first. The text is read before the old rig goes and written before Load, where the starting
// scene can find it. References to the old run's nodes and objects are invalid afterwards.
void DropScene::Reopen() {
    const std::string saved = m_rig->ReadData("ptddata.txt");
    m_rig = std::make_unique<PretendRig>();
    m_rig->WriteData("ptddata.txt", saved);
    Load();
}

platform::Node& DropScene::Node(std::string_view path) {
    return m_rig->Node(Full(path));
}

PtdObject& DropScene::Object(std::string_view path) {
    return m_rig->Object(Full(path));
}

PtdGravityable& DropScene::Gravity(std::string_view path) {
    return *Node(path).GetComponent<PtdGravityable>();
}

platform::Vector2 DropScene::Pos(std::string_view path) {
    return Node(path).GetRectTransform().GetAnchoredPosition();
}

std::string DropScene::ParentPath(std::string_view path) {
    const std::string parent = Node(path).GetParent()->GetPath();
    // "Canvas/Main/Dog/Mouth" becomes "Dog/Mouth"; for a direct child of Main the parent path
    // lacks the final slash and comes back whole, as "Canvas/Main".
    return parent.starts_with(kMain) ? parent.substr(kMain.size()) : parent;
}

platform::Vector2 DropScene::Centre(std::string_view path) {
    return testsupport::ScreenCentre(Node(path));
}

// Compares whole lines, so neither the "done" lines nor longer ids that contain this one are
// counted.
int DropScene::Heard(std::string_view eventId) const {
    const std::string line = "Floor got " + std::string(eventId) + " Global";
    return static_cast<int>(std::count(ProbeJournal().begin(), ProbeJournal().end(), line));
}

void DropScene::Press(platform::Vector2 at, int finger) {
    m_finger[finger] = at;
    m_rig->Runtime().GetInput().PushTouchDown(finger, at);
    Step();
}

void DropScene::MoveTo(platform::Vector2 to, int frames, int finger) {
    // Kept apart because m_finger changes in the loop. With 10 frames the third one is at 0.3 of
    // the way and the last exactly at the target.
    const platform::Vector2 from = m_finger[finger];
    for (int i = 1; i <= frames; ++i) {
        m_finger[finger] =
            platform::Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames));
        m_rig->Runtime().GetInput().PushTouchMove(finger, m_finger[finger]);
        Step();
    }
}

void DropScene::Release(int finger) {
    m_rig->Runtime().GetInput().PushTouchUp(finger, m_finger[finger]);
    Step();
}

void DropScene::ReleaseBoth() {
    // Both lifts are pushed before the single step, so the scene sees them in the same frame.
    for (int finger : {0, 1}) {
        m_rig->Runtime().GetInput().PushTouchUp(finger, m_finger[finger]);
    }
    Step();
}

PtdCollisionController& DropScene::Collision() {
    // Relies on the collision controller being first in the list; with another type there the cast
    // throws std::bad_cast.
    return dynamic_cast<PtdCollisionController&>(*m_rig->Controller().GetControllers().front());
}

void DropScene::Drag(platform::Vector2 from, platform::Vector2 to, int frames) {
    Press(from);
    MoveTo(to, frames);
    Release();
}

} // namespace Vantor::Pretend::Testing
