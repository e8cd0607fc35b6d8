#include "engine/core/Log.h"
#include "fuzz/FuzzTargets.h"

#include <cstdlib>
#include <ctime>

namespace zv::fuzz {

const std::vector<NamedTarget>& Targets() {
    static const std::vector<NamedTarget> targets = {
        {"profile", FuzzProfile}, {"system_save", FuzzSystemSave},
        {"date", FuzzDate},       {"preference_arrays", FuzzPreferenceArrays},
        {"script", FuzzScript},   {"picture", FuzzPicture},
    };
    return targets;
}

void Prepare() {
    // Moscow's zone had an offset with seconds before 1919: the hardest one for the dates.
    setenv("TZ", "Europe/Moscow", 1);
    tzset();
    Log::SetConsoleLevel(LogLevel::Error);
}

void Check(bool condition, const char* what) {
    if (!condition) throw FuzzFailure(what);
}

}  // namespace zv::fuzz
