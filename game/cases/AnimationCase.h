#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <memory>

class FirstCaseOpen;
class OlderCaseScreen;
class JokeBox;

// The older case animation, driven by one switch, "CaseOpen": while it is off the closed case
// sits in view; turning it on plays the opening timeline (a shake, the flash, the case bursting
// open, the prize handed over as the flash fades, the button back on). The timeline's events are
// this component's operations. Used by the first case, the joke box and the older case screens.
// Fields are scene data.
class AnimationCase : public zv::Component {
public:
    bool videoMeme = false;  // plays without a screen to hand over to
    bool firstORnot = true;  // the screen is the first case (next1)
    zv::Ref<zv::Image> Case;
    std::shared_ptr<zv::Sprite> openCaseUI, closeCaseUI;
    // The flash shown over the case as it opens.
    zv::Ref<zv::GameObject> flash;
    // Carries the screen the events talk to.
    zv::Ref<zv::GameObject> obj2;
    zv::Ref<FirstCaseOpen> next1;
    // The older case screen the events talk to when the screen is not the first case.
    zv::Ref<OlderCaseScreen> next2;
    // The screen is the joke box (next3) when it is not the first case.
    bool joke = false;
    zv::Ref<JokeBox> next3;

    // Seconds of the opening timeline: the shake, the flash rising, the flash fading, the pause
    // before the button comes back.
    float shakeSeconds = 0.7f;
    float flashInSeconds = 0.15f;
    float flashOutSeconds = 0.6f;
    float settleSeconds = 0.3f;

    void AnimOpen();
    bool CaseOpen() const { return _caseOpen; }
    void SetCaseSprites(std::shared_ptr<zv::Sprite> opened, std::shared_ptr<zv::Sprite> closed);
    void OpenCaseUI();
    void CloseCaseUI();
    // Shows the flash.
    void Next();
    // End of the flash: the screen shows its prize.
    void FlashEnd();
    // End of the timeline: the screen's button comes back on.
    void but();

    void Awake() override;
    // The closed state: the case pops into view.
    void OnEnable() override;

private:
    void PlayOpening();

    bool _caseOpen = false;
};
