#pragma once

namespace zv {
class Scene;
}

namespace game {

// "Gallery": every UI control in each of its states, with Russian labels, on one screen. Used to
// judge the look and as a fixture for tests.
void BuildGalleryScene(zv::Scene& scene);
// "GalleryArt": the same screen with the controls made of the art kit's pictures.
void BuildArtGalleryScene(zv::Scene& scene);

}  // namespace game
