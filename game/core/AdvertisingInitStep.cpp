/*
 * Starts the advertising viewer and ends the step at once, with no wait between.
 */
#include "game/core/AdvertisingInitStep.h"

#include "game/advertising/AdvertisingViewer.h"

namespace Src::Startup::Steps {

zv::Routine AdvertisingInitStep::Act() {
    Advertising::AdvertisingViewer::Instance().Init();
    EndStep();
    co_return;
}

}  // namespace Src::Startup::Steps
