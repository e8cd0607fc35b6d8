#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

class AllScript;
class AnimationCase;

// The joke box: a case for 5 gems with a joke inside. Buying shows the closed case; the first
// press opens it (the case animation ends in pop, which shows the joke), the second puts it away
// and counts an opened case. Its own object is the box's screen. Fields are scene data.
class JokeBox : public zv::Component {
public:
    std::vector<std::string> joke;
    // The object carrying the hub (and the menu music).
    zv::Ref<zv::GameObject> mainCamera;
    zv::Ref<zv::GameObject> jokePanel, emergenceCase;
    zv::Ref<zv::Text> joke_text;
    // The object carrying the case animation.
    zv::Ref<zv::GameObject> obj;
    zv::Ref<AllScript> methodsMainCamera;
    zv::Ref<AnimationCase> anim;
    // The open button, off while the case opens.
    zv::Ref<zv::Button> _openButton;
    bool click = false;

    static constexpr std::int32_t kPrice = 5;
    // The menu music while the box is open.
    static constexpr float kQuietMusic = 0.02f;

    void BuyCase();
    void Open();
    // End of the case animation: the joke shows.
    void pop();
};
