/*
 * Chooses the sprite for one image while the scene is set up. InitActive takes the texture handed
 * over by the persister and passes it to LoadArtwork, which falls back on ReadArtwork when there
 * is none. A null result at the end of that chain makes InitActive show the level's own sprite
 * instead.
 */
#include "coloring/sticker/ptd_texture_reader.hpp"

#include "coloring/coloring_persister.hpp"
#include "coloring/sticker/persister_lookup.hpp"
#include "platform/core/fields.hpp"
#include "platform/media/sprite.hpp"
#include "platform/scene/runtime.hpp"
#include "platform/ui/image.hpp"

#include <string>

namespace Mirabeck::Coloring {

void PtdTextureReader::VisitFields(platform::FieldVisitor& v) {
    PtdComponentActive::VisitFields(v);
    platform::Field(v, "m_image", m_image);
    platform::Field(v, "isLoadFromTexture", isLoadFromTexture);
}

void PtdTextureReader::InitActive(Vantor::Core::ISceneStarter& sceneStarter,
                                  Vantor::Pretend::IGameController&) {
    m_persister = FindPersister<ColoringPersister>(sceneStarter);
    platform::Runtime* runtime = GetRuntime();
    if (m_image == nullptr || m_persister == nullptr || runtime == nullptr) {
        return;
    }
    // Has to exist before LoadArtwork runs, because ReadArtwork dereferences it without a check.
    m_textureSaver.emplace(runtime->GetFiles(), runtime->GetLog(), m_persister->GetUnsavedPictures());
    // Taken even when isLoadFromTexture is false, so the persister is asked to give up the picture
    // whichever sprite is shown.
    std::shared_ptr<platform::Texture> handedOver = m_persister->TakeHandedOverPicture();
    std::shared_ptr<platform::Sprite> artwork =
        isLoadFromTexture ? LoadArtwork(std::move(handedOver)) : nullptr;
    m_image->SetSprite(artwork != nullptr ? artwork : m_persister->GetGameLevelSprite());
}

// The colouring scene's texture when it handed it over; else a picture that it could not save (or is still
// writing) comes from memory, and a saved one from its file.
std::shared_ptr<platform::Sprite>
PtdTextureReader::LoadArtwork(std::shared_ptr<platform::Texture> handedOver) const {
    auto sprite = std::make_shared<platform::Sprite>();
    // A handed over texture wins, and then neither the unsaved pictures nor the files are looked
    // at.
    sprite->texture = handedOver != nullptr ? std::move(handedOver) : ReadArtwork();
    if (sprite->texture == nullptr) {
        return nullptr;
    }
    // The texture's own rectangle: the image's placeholder may have another size.
    sprite->rect = {0.0f, 0.0f, static_cast<float>(sprite->texture->GetWidth()),
                    static_cast<float>(sprite->texture->GetHeight())};
    sprite->pivot = {0.0f, 0.0f};
    return sprite;
}

std::shared_ptr<platform::Texture> PtdTextureReader::ReadArtwork() const {
    const std::string game = std::to_string(m_persister->GetCurrentGameIndex());
    const std::string level = std::to_string(m_persister->GetCurrentLevelIndex());
    // Game 0 and level 7 give the key "0_7". Memory is asked before the file because a picture
    // still being written has no whole file yet.
    const UnsavedPictures::Picture* unsaved =
        m_persister->GetUnsavedPictures().Find(UnsavedPictures::Key(game, level));
    platform::Result<platform::Texture> loaded =
        unsaved != nullptr ? platform::Result<platform::Texture>(unsaved->artwork)
                           : m_textureSaver->LoadTexture(game, level, ColoringSaveTexture::kArtworkPrefix);
    // A failed load is no error for the scene: null travels back through LoadArtwork and ends in
    // the level's sprite.
    if (!loaded) {
        return nullptr;
    }
    auto texture = std::make_shared<platform::Texture>(std::move(loaded).Value());
    texture->Apply();
    return texture;
}

} // namespace Mirabeck::Coloring
