/*
 * Keeps a history of tap-fills and undoes them by filling again from the same spot. AddStep
 * appends a record, and Undo works on the newest one, either flattening its texture or handing it
 * to UndoColor, which restores the old colour and erases it. The flag m_isUndoingColor carries the
 * half-done state from one press to the next.
 */
#include "coloring/coloring_undo_controller.hpp"

#include "coloring/coloring_fill.hpp"
#include "platform/media/texture.hpp"

#include <algorithm>
#include <cmath>

namespace Mirabeck::Coloring {

void ColoringUndoController::AddStep(int x, int y, platform::Color prev, platform::Color next,
                                     TextureType texture) {
    ColoringRecord record;
    record.m_colorStep.m_x = x;
    record.m_colorStep.m_y = y;
    record.m_colorStep.m_become = next;
    record.m_textureStep.m_x = static_cast<float>(x);
    record.m_textureStep.m_y = static_cast<float>(y);
    record.m_textureStep.m_texture = texture;
    // Paper white, outline shades and greys come back as white; a colour keeps its hue. Alpha is not kept.
    const bool gray = std::fabs(prev.r - prev.g) <= m_grayTreshold &&
                      std::fabs(prev.r - prev.b) <= m_grayTreshold &&
                      std::fabs(prev.b - prev.g) <= m_grayTreshold;
    record.m_colorStep.m_prev =
        gray ? platform::Color::White() : platform::Color{prev.r, prev.g, prev.b, 1.0f};
    m_recorder.push_back(record);
    // A new fill cancels a half-done undo, otherwise the first press on the new step would skip
    // its plain-colour stage.
    m_isUndoingColor = false;
}

void ColoringUndoController::Undo(ColoringFill& fillLogic, platform::Texture& texture) {
    if (m_recorder.empty()) {
        return;
    }
    const ColoringRecord& latest = m_recorder.back();
    if (!m_isUndoingColor && latest.m_textureStep.m_texture != TextureType::Solid) {
        const ColorSteps& step = latest.m_colorStep;
        fillLogic.Fill(texture, step.m_x, step.m_y, step.m_become, TextureType::Solid);
        m_isUndoingColor = true;
    } else {
        UndoColor(fillLogic, texture, latest);
    }
    texture.Apply();
}

void ColoringUndoController::UndoColor(ColoringFill& fillLogic, platform::Texture& texture,
                                       const ColoringRecord& latestRecord) {
    const ColorSteps& step = latestRecord.m_colorStep;
    fillLogic.Fill(texture, step.m_x, step.m_y, step.m_prev, TextureType::Solid);
    m_isUndoingColor = false;
    // This must stay last: both latestRecord and step refer into m_recorder, and erasing leaves
    // them dangling.
    RemoveRecord(latestRecord);
}

void ColoringUndoController::RemoveRecord(const ColoringRecord& record) {
    // Matching is by address, so a copy of a record removes nothing.
    const auto at = std::find_if(m_recorder.begin(), m_recorder.end(),
                                 [&record](const ColoringRecord& kept) { return &kept == &record; });
    if (at != m_recorder.end()) {
        m_recorder.erase(at);
    }
}

} // namespace Mirabeck::Coloring
