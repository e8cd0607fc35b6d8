#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/cases/BrawlerPictures.h"

#include <cstdint>
#include <vector>

// Puts the brawler portraits into the collection grid as they become ready. In a window the art
// kit's workers paint them after the scene loads; while the grid is shown (this component runs only
// then) a picture they have not finished yet is shown here, one per frame in grid order, and painted
// when drawn, so a visible grid never waits long. Headless every picture is shown at once (painted
// only for a screenshot). Stops running once every image has its picture.
class PortraitGridFiller : public zv::Component {
public:
    void SetPictures(const Assets::Scripts::BrawlerPictures* pictures) { pictures_ = pictures; }
    // The image shows its placeholder colour until the picture of `id` is in.
    void Add(zv::Image* image, std::int32_t id);
    bool Done() const { return pending_.empty(); }

    void Update() override;

private:
    struct Pending {
        zv::Ref<zv::Image> image;
        std::int32_t id;
    };
    static void Show(zv::Image& image, std::shared_ptr<zv::Sprite> picture);

    const Assets::Scripts::BrawlerPictures* pictures_ = nullptr;
    std::vector<Pending> pending_;
};
