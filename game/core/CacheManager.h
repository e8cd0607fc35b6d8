#pragma once

#include "engine/core/Component.h"

#include <string>

// Clears the cached files once after every new build, recognised by its build marker, and then
// opens the next scene.
class CacheManager : public zv::Component {
public:
    // Scene data.
    std::string sceneToLoad = "LoadScene";
    std::string buildMarker = "20240306_01";

    // Preference (text) holding the marker of the build that last ran.
    static constexpr const char* BuildMarkerKey = "BuildMarker";

    void Start() override;

private:
    static void ClearTemporaryCache();
    static void ClearContentCache();
};
