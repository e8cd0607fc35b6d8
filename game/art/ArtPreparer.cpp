#include "game/art/ArtPreparer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"

namespace game::art {

void ArtPreparer::Awake() {
    DontDestroyOnLoad(gameObject());
}

void ArtPreparer::Update() {
    // The first frame a window shows comes first (also while the window is still to open): until
    // then the workers paint what it shows.
    const auto* render = zv::Engine::Current().FindSystem<zv::RenderSystem>();
    if (render != nullptr && render->settings().window && render->framesDrawn() == 0) return;
    ArtKit& kit = ArtKit::Shared();
    const int workers = static_cast<int>(zv::Engine::Current().Config().workerThreads);
    while (next_ < portraits.size() && kit.pending() < workers) kit.PreparePortraits({portraits[next_++]});
    if (next_ == portraits.size() && kit.pending() == 0) Destroy(gameObject());
}

}  // namespace game::art
