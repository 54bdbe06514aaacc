#pragma once

#include "coloring/coloring_save_texture.hpp"
#include "pretend/core/objects/ptd_component_active.hpp"

#include <memory>
#include <optional>
#include <string_view>

namespace platform {
class Image;
}

namespace Mirabeck::Coloring {

class ColoringPersister;

// Shows the picture the player has just coloured on an image of the sticker scene: the saved artwork, or
// the catalogue line art when asked to or when there is no artwork yet (a first visit straight to the
// scene).
class PtdTextureReader final : public Vantor::Pretend::PtdComponentActive {
public:
    std::string_view TypeName() const override { return "PtdTextureReader"; }
    void VisitFields(platform::FieldVisitor& v) override;

    void InitActive(Vantor::Core::ISceneStarter& sceneStarter,
                    Vantor::Pretend::IGameController& gameController) override;

private:
    // The saved artwork as a sprite of its whole texture, or null.
    std::shared_ptr<platform::Sprite> LoadArtwork(std::shared_ptr<platform::Texture> handedOver) const;
    std::shared_ptr<platform::Texture> ReadArtwork() const;

    platform::Image* m_image = nullptr;
    bool isLoadFromTexture = true;

    ColoringPersister* m_persister = nullptr;
    std::optional<ColoringSaveTexture> m_textureSaver;
};

} // namespace Mirabeck::Coloring
