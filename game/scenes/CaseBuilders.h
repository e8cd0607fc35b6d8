#pragma once

#include "game/scenes/MenuBuilders.h"

#include <vector>

namespace Assets::Scripts {
class RequestCasePaymentService;
}
namespace Assets::Scripts::Case {
class CaseOddsPanel;
class OpenNewCaseSystem;
struct CaseTile;
}  // namespace Assets::Scripts::Case

// The builders of the cases' screens, which BuildCases puts together.
namespace game::menu {

// "_caseSystem": the screen of an opening over the whole canvas, hidden.
Assets::Scripts::Case::OpenNewCaseSystem* BuildCaseScreen(const MenuContext& c, zv::Transform* canvas);
// "_oddsPanel": the odds of a case, hidden.
Assets::Scripts::Case::CaseOddsPanel* BuildCaseOdds(const MenuContext& c, zv::Transform* canvas,
                                                    Assets::Scripts::Case::OpenNewCaseSystem* opener);
// The row of tiles in the main screen's case band, one per tile; a tile whose range cannot be
// opened is shown locked, with a log line.
void BuildCaseTiles(const MenuContext& c, const std::vector<Assets::Scripts::Case::CaseTile>& tiles,
                    Assets::Scripts::Case::OpenNewCaseSystem* opener,
                    Assets::Scripts::Case::CaseOddsPanel* odds);
// "_savedCaseInformation" with the service that remembers prizes, and the new-case popup in the
// main screen announcing `newTile` (when there is one).
void BuildSavedPrize(const MenuContext& c, zv::Transform* canvas,
                     const Assets::Scripts::Case::CaseTile* newTile);
// The white flash of an opening over the whole of `screen`, hidden; it lets taps through.
zv::GameObject* OpeningFlash(const MenuContext& c, zv::Transform* screen);
// "firstCase": the first case of a new player, hidden until the first start shows it.
FirstCaseOpen* BuildFirstCase(const MenuContext& c, zv::Transform* canvas);

}  // namespace game::menu
