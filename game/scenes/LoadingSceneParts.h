#pragma once

#include "engine/render/Sprite.h"
#include "game/art/SoundKit.h"
#include "game/scenes/LoadingContent.h"
#include "game/scenes/widgets/ScreenContext.h"

#include <memory>
#include <string>
#include <vector>

namespace zv {
class AudioSource;
class GameObject;
class Image;
class Text;
}  // namespace zv

// Pieces the start-up and loading scenes share, made with the screen kit: the painted ground with
// the title and the tip panel, the notice panel and the sound. Sizes in reference pixels.
namespace game::loading {

// A camera clearing to the ink colour, for the frames before the first picture.
void Camera();

// The random candidates and where a pick goes.
struct Backdrop {
    zv::Image* background = nullptr;
    zv::Text* tip = nullptr;
    std::vector<std::shared_ptr<zv::Sprite>> backgrounds;
    std::vector<std::string> tips;
};

// On a new canvas named `canvasName`: the full-screen background (named `backgroundName`, showing
// the first candidate until a pick), the game's title over a case and the tip panel whose label
// is "recommendationsText".
Backdrop BuildBackdrop(const widgets::ScreenContext& c, const std::string& canvasName,
                       const std::string& backgroundName);

// A screen-dimming panel with the disclaimer, named `name`, on its own canvas above the rest.
zv::GameObject* BuildNotice(const widgets::ScreenContext& c, const std::string& name, int sortingOrder);

// An object `name` with an audio source holding `sound`, silent until played.
zv::AudioSource* BuildSound(const std::string& name, art::Sound sound);

}  // namespace game::loading
