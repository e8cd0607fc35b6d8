/*
 * Keeps a queue of images waiting for portraits, which Add fills and Update drains until it is
 * empty. Call SetPictures and Add before the first Update: without pictures or entries it disables
 * itself, and neither call enables it again.
 */
#include "game/menu/PortraitGridFiller.h"

#include <algorithm>

void PortraitGridFiller::Add(zv::Image* image, std::int32_t id) {
    pending_.push_back({image, id});
}

void PortraitGridFiller::Show(zv::Image& image, std::shared_ptr<zv::Sprite> picture) {
    image.SetSprite(std::move(picture));
    image.SetColor(zv::Color::White());
}

void PortraitGridFiller::Update() {
    if (pictures_ == nullptr || pending_.empty()) {
        SetEnabled(false);
        return;
    }
    const size_t before = pending_.size();
    std::erase_if(pending_, [this](const Pending& p) {
        // An image that no longer exists leaves the queue unpainted.
        if (!p.image) return true;
        std::shared_ptr<zv::Sprite> picture = pictures_->IfReady(p.id);
        if (picture) Show(*p.image, std::move(picture));
        return picture != nullptr;
    });
    // An unchanged size also means that the front image exists, since the pass above would have
    // erased it otherwise.
    if (pending_.size() == before) {
        // Nothing arrived from the workers this frame: paint the first one still missing.
        Show(*pending_.front().image, (*pictures_)[pending_.front().id]);
        pending_.erase(pending_.begin());
    }
}
