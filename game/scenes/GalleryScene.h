#pragma once

namespace game {

// "Gallery": every UI control in each of its states, with Russian labels, on one screen. Used to
// judge the look and as a fixture for tests.
void BuildGalleryScene();
// "GalleryArt": the same screen with the controls made of the art kit's pictures.
void BuildArtGalleryScene();

}  // namespace game
