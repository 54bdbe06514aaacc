/*
 * Keeps a fixed pool of image dots and paints strokes by moving them into place one after another.
 * InitComponent builds the pool, which Draw and OnLoaded both work on, so it has to run first.
 * Draw checks the world position against the surface, fills the gap since the stroke's last point
 * and hands each point to PlaceDot, which shows a dot and writes it to the owner's save data along
 * with the index that follows. OnLoaded reads those records back into the same pool slots.
 */
#include "pretend/core/drawing/ptd_canvas.hpp"

#include "platform/core/node.hpp"
#include "platform/scene/runtime.hpp"
#include "pretend/core/objects/ptd_object.hpp"
#include "pretend/core/save/saved_fields.hpp"
#include "util/rect_transform_extensions.hpp"

#include <algorithm>

namespace Vantor::Pretend {

void PtdCanvas::VisitFields(platform::FieldVisitor& v) {
    platform::Field(v, "m_canvasArea", m_canvasArea);
    platform::Field(v, "m_reference", m_reference);
    platform::Field(v, "m_size", m_size);
    platform::Field(v, "m_maxCapacity", m_maxCapacity);
    platform::Field(v, "m_isRecycleable", m_isRecycleable);
}

// Without a reference image or a canvas area the pool stays empty, and Draw then returns at once.
void PtdCanvas::InitComponent(Core::ISceneStarter&, IGameController&) {
    m_renderers.clear();
    if (m_reference == nullptr || m_canvasArea == nullptr) {
        return;
    }
    platform::Node& reference = m_reference->GetNode();
    for (int i = 0; i < m_maxCapacity; ++i) {
        // The reference itself serves as dot 0 and the rest are copies of it, so a capacity of 5
        // makes four new nodes.
        platform::Node& dot =
            i == 0 ? reference : GetRuntime()->Instantiate(reference, reference.GetParent());
        dot.SetName(reference.GetName());
        dot.GetRectTransform().SetAnchoredPosition({0.0f, 0.0f});
        dot.SetParent(&m_canvasArea->GetNode(), true);
        dot.SetActive(false);
        m_renderers.push_back(dot.GetComponent<platform::Image>());
    }
}

// Hidden dots are passed over, so only a shown dot at nearly the same x and y blocks a position.
bool PtdCanvas::CanDraw(platform::Vector2 pos) const {
    // Dots not drawn yet wait, hidden, at the board's centre, which takes a dot like any other point.
    return std::none_of(m_renderers.begin(), m_renderers.end(), [pos](const platform::Image* dot) {
        const platform::Vector2 at = dot->GetRectTransform().GetPosition();
        return dot->GetNode().IsActiveSelf() && platform::Approximately(at.x, pos.x) &&
               platform::Approximately(at.y, pos.y);
    });
}

void PtdCanvas::Draw(platform::Vector2 pos, platform::Color color) {
    // Without dots there is nothing to place.
    if (m_renderers.empty() || m_canvasArea == nullptr) {
        return;
    }
    const platform::Rect area = m_canvasArea->GetWorldBounds();
    // A dot as drawn: a board shown smaller than its units, in a window smaller than the screen, draws its
    // dots smaller too.
    const platform::Vector2 scale = m_canvasArea->GetLossyScale();
    const platform::Vector2 dot{m_size.x * scale.x, m_size.y * scale.y};
    // The centres a dot may take without crossing an edge: with a 16 wide dot, an area from x 100
    // to 300 leaves 108 to 292.
    const platform::Rect inside{area.x + dot.x / 2.0f, area.y + dot.y / 2.0f, area.width - dot.x,
                                area.height - dot.y};
    if (!inside.Contains(pos)) {
        // Ending the stroke here keeps a pen that leaves and comes back from drawing a line
        // between the two points.
        m_strokeEnd.reset();
        return;
    }
    // Dots half a dot apart fill the way from the stroke's last dot.
    const float step = std::max(1.0f, std::min(dot.x, dot.y) / 2.0f);
    if (m_strokeEnd) {
        const platform::Vector2 from = *m_strokeEnd;
        const float length = (pos - from).Magnitude();
        // A 16 by 16 dot at scale 1 gives a step of 8, so a move of 40 makes 5 parts: four dots
        // between, then the one at pos. The step's lower bound of 1 keeps this division from zero.
        const int between = static_cast<int>(length / step);
        for (int i = 1; i < between; ++i) {
            PlaceDot(from + (pos - from) * (static_cast<float>(i) / static_cast<float>(between)), color);
        }
    }
    PlaceDot(pos, color);
    m_strokeEnd = pos;
}

void PtdCanvas::PlaceDot(platform::Vector2 pos, platform::Color color) {
    if (!CanDraw(pos)) {
        return;
    }
    // The index may stand one past the end after the last dot. With three dots the slots run 0, 1,
    // 2, 0 when recyclable, else 0, 1, 2, 2. The pool must not be empty here, which Draw has
    // checked.
    if (m_curIdx >= m_renderers.size()) {
        m_curIdx = m_isRecycleable ? 0 : m_renderers.size() - 1;
    }
    platform::Image& dot = *m_renderers[m_curIdx];
    dot.GetRectTransform().SetPosition(pos);
    RectTransformExtensions::SetSize(dot.GetRectTransform(), m_size);
    dot.SetColor(color);
    dot.GetNode().SetActive(true);
    // Saved before the index advances, so the record's key matches the slot just placed.
    SaveDot(m_curIdx);
    ++m_curIdx;
    GetOwner()->GetObjectData().InsertPair(KVData(KeyOf(m_nextKey), static_cast<int>(m_curIdx)));
}

std::string PtdCanvas::DotKey(std::size_t index) const {
    return KeyOf(m_dotKey) + "_" + std::to_string(index);
}

// A dot as its place on the canvas and its colour, each channel 0 to 255.
void PtdCanvas::SaveDot(std::size_t index) const {
    const platform::Image& dot = *m_renderers[index];
    // The anchored position is relative to the canvas, unlike the world position Draw works with,
    // and OnLoaded sets it back the same way.
    const platform::Vector2 at = dot.GetRectTransform().GetAnchoredPosition();
    const platform::Color c = dot.GetColor();
    GetOwner()->GetObjectData().InsertPair(KVData(
        DotKey(index),
        SavedFields::Join({SavedFields::FromFloat(at.x), SavedFields::FromFloat(at.y),
                           SavedFields::FromFloat(c.r * 255.0f), SavedFields::FromFloat(c.g * 255.0f),
                           SavedFields::FromFloat(c.b * 255.0f), SavedFields::FromFloat(c.a * 255.0f)})));
}

void PtdCanvas::OnLoaded() {
    const SaveObjectData& data = GetOwner()->GetObjectData();
    for (std::size_t i = 0; i < m_renderers.size(); ++i) {
        std::string value;
        if (!data.TryGetString(DotKey(i), value)) {
            continue;
        }
        const std::vector<std::string> fields = SavedFields::Split(value);
        int numbers[6] = {};
        bool whole = fields.size() == 6;
        for (std::size_t f = 0; whole && f < fields.size(); ++f) {
            whole = SavedFields::ToInt(fields[f], numbers[f]);
        }
        // A record without exactly six whole numbers is skipped, and its dot stays as
        // InitComponent left it.
        if (!whole) {
            continue;
        }
        platform::Image& dot = *m_renderers[i];
        dot.GetRectTransform().SetAnchoredPosition(
            {static_cast<float>(numbers[0]), static_cast<float>(numbers[1])});
        RectTransformExtensions::SetSize(dot.GetRectTransform(), m_size);
        dot.SetColor({static_cast<float>(numbers[2]) / 255.0f, static_cast<float>(numbers[3]) / 255.0f,
                      static_cast<float>(numbers[4]) / 255.0f, static_cast<float>(numbers[5]) / 255.0f});
        dot.GetNode().SetActive(true);
    }
    int next = 0;
    // A missing or negative index leaves m_curIdx alone; one past the pool's end is brought back
    // by the next PlaceDot.
    if (data.TryGetInt(KeyOf(m_nextKey), next) && next >= 0) {
        m_curIdx = static_cast<std::size_t>(next);
    }
}

} // namespace Vantor::Pretend
