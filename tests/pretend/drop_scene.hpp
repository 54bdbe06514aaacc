#pragma once

#include "platform/core/math.hpp"
#include "pretend_rig.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>

namespace Vantor::Pretend {
class PtdCollisionController;
class PtdGravityable;
} // namespace Vantor::Pretend

namespace Vantor::Pretend::Testing {

// The "Drop" fixture scene: stickers in the layer group over a floor, a shelf, a crayon and its board, a
// watering can and its pot, a dog and its bone. Paths are below Canvas/Main. A probe on the floor, which
// nothing is related to, notes every event it hears.
class DropScene : public ::testing::Test {
protected:
    explicit DropScene(float dt = 1.0f / 60.0f);
    // beforeStart adds what the objects must find when the scene starts.
    DropScene(float dt, std::function<void(PretendRig&)> beforeStart);

    platform::Node& Node(std::string_view path);
    PtdObject& Object(std::string_view path);
    PtdGravityable& Gravity(std::string_view path);
    platform::Vector2 Pos(std::string_view path);
    // The node's parent's path below Canvas/Main.
    std::string ParentPath(std::string_view path);
    // The centre of the node on the screen, in pixels, y up.
    platform::Vector2 Centre(std::string_view path);
    // How often the floor heard the event.
    int Heard(std::string_view eventId) const;

    void Step(int frames = 1) { m_rig->Step(frames, m_dt); }
    void Press(platform::Vector2 at, int finger = 0);
    void MoveTo(platform::Vector2 to, int frames, int finger = 0);
    void Release(int finger = 0);
    // Lifts both fingers in one frame.
    void ReleaseBoth();
    // Press, a move over the frames, and the release at to, each step in a frame of its own.
    void Drag(platform::Vector2 from, platform::Vector2 to, int frames = 10);
    PtdCollisionController& Collision();
    // Loads the scene again over the same data folder's save file, in a fresh run.
    void Reopen();

    PretendRig& Rig() { return *m_rig; }

private:
    void Load();

    std::unique_ptr<PretendRig> m_rig = std::make_unique<PretendRig>();
    float m_dt;
    platform::Vector2 m_finger[2]{};
    std::function<void(PretendRig&)> m_beforeStart;
};

} // namespace Vantor::Pretend::Testing
