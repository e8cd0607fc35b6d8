#pragma once

#include "engine/render/Shape.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace game::art {

enum class Icon {
    Play,
    Pause,
    Home,
    Back,
    Close,
    Music,
    Lock,
    Star,
    Plus,
    Check,
    Gear,
    Info,
    // The main menu's sections.
    Shop,
    Cards,
    Crown,
    Person,
    Friends,
    Chat,
    Question,
};
inline constexpr int kIconCount = static_cast<int>(Icon::Question) + 1;

// Simple symbols for buttons and marks: white with an ink outline and a soft shadow.
class IconArt {
public:
    // 64 × 64.
    static std::shared_ptr<zv::Sprite> Make(Icon icon);
    // The symbol's silhouette centred at `centre`, about `size` pixels across.
    static zv::Shape ShapeOf(Icon icon, zv::Vector2 centre, float size);
    static const char* NameOf(Icon icon);
};

}  // namespace game::art
