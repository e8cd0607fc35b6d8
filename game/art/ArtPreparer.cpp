#include "game/art/ArtPreparer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace game::art {

void ArtPreparer::Awake() {
    DontDestroyOnLoad(gameObject());
}

void ArtPreparer::Update() {
    ArtKit& kit = ArtKit::Shared();
    const int workers = static_cast<int>(zv::Engine::Current().Config().workerThreads);
    while (next_ < portraits.size() && kit.pending() < workers) kit.PreparePortraits({portraits[next_++]});
    if (next_ == portraits.size() && kit.pending() == 0) Destroy(gameObject());
}

}  // namespace game::art
