#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/cases/CaseOdds.h"

#include <array>
#include <string>
#include <vector>

namespace Assets::Scripts::Case {

class NewCase;
class OpenNewCaseSystem;

// The odds of a case, on the "i" button of its tile: the chance that one opening gives a brawler
// of each rarity or gems, for this player's collection, from the same layout and bounds as the
// draw. Scene data.
class CaseOddsPanel : public zv::Component {
public:
    // The panel, hidden at rest.
    zv::Ref<zv::GameObject> _oddsPanel;
    zv::Ref<zv::Text> _oddsTitle;
    // Percent texts by rarity display slot (0 Monochromatic, 1 Legendary, 2 Epic, 3 Default),
    // and the rows that hold them (a rarity the case cannot give hides its row).
    std::array<zv::Ref<zv::Text>, 4> _rarityOdds;
    std::array<zv::Ref<zv::GameObject>, 4> _rarityRows;
    zv::Ref<zv::Text> _gemsOdds;
    // What the odds depend on: the collection so far, or a full case.
    zv::Ref<zv::Text> _oddsNote;
    // The opener whose bounds the odds use, and the tiles whose odds it shows.
    zv::Ref<OpenNewCaseSystem> _caseSystem;
    std::vector<zv::Ref<NewCase>> _tiles;

    // Fills and shows the panel for the tile whose case has this box code.
    void OpenCaseOdds(std::string boxCode);
    void CloseCaseOdds();

    // "12,5 %": one decimal, a comma, "< 0,1 %" for a chance too small to print, "0 %" for none.
    static std::string Percent(double value);

private:
    void Show(const NewCase& newCase);
};

}  // namespace Assets::Scripts::Case
