/*
 * Passes vertical sync to RenderSystem as on or off, so a count of 2 reads back as 1.
 */
#include "engine/render/QualitySettings.h"

#include "engine/render/RenderSystem.h"

namespace zv {

void QualitySettings::SetVSyncCount(int count) {
    RenderSystem::Get().SetVSync(count > 0);
}
int QualitySettings::vSyncCount() {
    return RenderSystem::Get().vsync() ? 1 : 0;
}

}  // namespace zv
