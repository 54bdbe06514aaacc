#pragma once

#include "platform/core/fields.hpp"

#include <string>
#include <vector>

namespace Mirabeck::Coloring {

// The colouring progress saved in "coloring.txt".
struct GameData {
    int Ver = 1;
    float Bgm = 1.0f; // music volume applied at start-up
    float Sfx = 1.0f; // sound-effect volume applied at start-up
    // Per picture of the catalogue, by global picture index: has it reached the sticker scene yet.
    std::vector<bool> IsFirstTime;
    // Distinct picture numbers (decimal) taken to the sticker scene since the rate prompt last showed.
    std::vector<std::string> SelectedLevels;

    void VisitFields(platform::FieldVisitor& v) {
        platform::Field(v, "Ver", Ver);
        platform::Field(v, "Bgm", Bgm);
        platform::Field(v, "Sfx", Sfx);
        platform::Field(v, "IsFirstTime", IsFirstTime);
        platform::Field(v, "SelectedLevels", SelectedLevels);
    }
};

// One picture set of the catalogue: its resource folder and how many pictures it has.
struct LevelData {
    std::string m_levelFolder;
    int m_totalLevel = 0;

    void VisitFields(platform::FieldVisitor& v) {
        platform::Field(v, "m_levelFolder", m_levelFolder);
        platform::Field(v, "m_totalLevel", m_totalLevel);
    }
};

} // namespace Mirabeck::Coloring
