#pragma once

#include "engine/core/Color.h"

namespace game::art {

// The genes of one character: which figure, headwear, eyes, mouth and markings it has, and its
// colours. Made from a brawler id alone, so the same id always gives the same character.
struct CharacterLook {
    static constexpr int kSilhouettes = 10;
    static constexpr int kHeadwear = 12;
    static constexpr int kEyes = 8;
    static constexpr int kMouths = 8;
    static constexpr int kPatterns = 5;
    static constexpr int kNeckwear = 3;

    int silhouette = 0;
    int headwear = 0;  // 0: none
    int eyes = 0;
    int mouth = 0;
    int pattern = 0;   // 0: plain
    int neckwear = 0;  // 0: none
    bool blush = false;
    zv::Color body;
    zv::Color accent;  // headwear, neckwear, markings
    zv::Color backdrop;
    float headSize = 1.0f;     // 0.9 to 1.1
    float eyeSpacing = 0.36f;  // of the head's radius
    float eyeSize = 1.0f;
    float gaze = 0.0f;  // where the pupils point, -1 (left) to 1 (right)
    bool monochrome = false;

    // A fixed colour of a feature (a tongue, a crown), turned grey for a monochrome character.
    zv::Color Tint(zv::Color c) const;

    static CharacterLook ForId(int id);
    // A skin: the figure of `baseId` in the colours and headwear of `skinId`.
    static CharacterLook Skin(int baseId, int skinId);
    // The same character in greys (the monochromatic rarity).
    CharacterLook Monochrome() const;
};

}  // namespace game::art
