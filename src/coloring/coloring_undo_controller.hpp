#pragma once

#include "coloring/texture_type.hpp"
#include "platform/core/math.hpp"

#include <vector>

namespace platform {
class Texture;
}

namespace Mirabeck::Coloring {

class ColoringFill;

struct ColorSteps {
    int m_x = 0;
    int m_y = 0;
    platform::Color m_prev;   // the colour to restore
    platform::Color m_become; // the colour that was applied
};

struct TextureSteps {
    float m_x = 0.0f;
    float m_y = 0.0f;
    TextureType m_texture = TextureType::Solid;
};

// One tap-fill: where it was, what it replaced and what it applied. No pixels are stored.
struct ColoringRecord {
    ColorSteps m_colorStep;
    TextureSteps m_textureStep;
};

// The tap-fills of one visit to a picture, undone newest first by filling the same area again. A Pencil
// or Glitter step takes two presses: the first makes the area the plain colour, the second restores the
// colour from before.
class ColoringUndoController {
public:
    void AddStep(int x, int y, platform::Color prev, platform::Color next, TextureType texture);
    // Undoes one press' worth and uploads the texture; nothing when the history is empty.
    void Undo(ColoringFill& fillLogic, platform::Texture& texture);
    // Removes that very record (not an equal one) from the history.
    void RemoveRecord(const ColoringRecord& record);

    const std::vector<ColoringRecord>& GetRecords() const { return m_recorder; }
    bool IsUndoingColor() const { return m_isUndoingColor; }

private:
    // Restores the step's previous colour and drops the step.
    void UndoColor(ColoringFill& fillLogic, platform::Texture& texture, const ColoringRecord& latestRecord);

    static constexpr float m_grayTreshold = 0.05f;

    std::vector<ColoringRecord> m_recorder;
    bool m_isUndoingColor = false;
};

} // namespace Mirabeck::Coloring
