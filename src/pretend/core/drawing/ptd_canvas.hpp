#pragma once

#include "platform/core/fields.hpp"
#include "platform/core/math.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/ui/image.hpp"
#include "pretend/core/objects/ptd_component_base.hpp"

#include <optional>
#include <string>
#include <vector>

namespace Vantor::Pretend {

// A drawing surface with a fixed set of dots, made once and then placed one after another.
class PtdCanvas final : public PtdComponentBase {
public:
    std::string_view TypeName() const override { return "PtdCanvas"; }
    void VisitFields(platform::FieldVisitor& v) override;
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    // The dots of the saved drawing, each where it was and in its colour; drawing goes on after them.
    void OnLoaded() override;

    // False when a dot, shown or not, already sits at that world position.
    bool CanDraw(platform::Vector2 pos) const;
    // Places the next dot at a world position, and dots between it and the stroke's last one so a fast
    // stroke stays a line; a dot that would reach past the surface is left out. Once all dots are used,
    // the first comes again when recyclable, else the last one moves.
    void Draw(platform::Vector2 pos, platform::Color color);
    // The next dot starts a new stroke.
    void EndStroke() { m_strokeEnd.reset(); }

    platform::RectTransform* GetCanvasArea() const { return m_canvasArea; }
    const std::vector<platform::Image*>& GetRenderers() const { return m_renderers; }

private:
    void PlaceDot(platform::Vector2 pos, platform::Color color);
    std::string DotKey(std::size_t index) const;
    void SaveDot(std::size_t index) const;

    platform::RectTransform* m_canvasArea = nullptr;
    platform::Image* m_reference = nullptr;
    platform::Vector2 m_size{16.0f, 16.0f};
    int m_maxCapacity = 0;
    bool m_isRecycleable = false;
    std::vector<platform::Image*> m_renderers;
    std::size_t m_curIdx = 0;
    std::optional<platform::Vector2> m_strokeEnd;
    platform::SaveKey m_dotKey{*this, "dot", "<id>_<n>",
                               "the `n`th dot drawn: `x,y,r,g,b,a`, its place and its colour 0 to 255"};
    platform::SaveKey m_nextKey{*this, "next_dot", "<id>", "the index of the dot drawn next"};
};

} // namespace Vantor::Pretend
