#pragma once

#include "engine/core/Routine.h"

#include <memory>
#include <vector>

namespace zv {

class Component;

// Runs the timed routines of every component. Each frame (after Update) it resumes the routines
// whose wait is over, in the order they were started.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the routine at once up to its first wait; returns 0 when it ended right away.
    RoutineId Start(Component* owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component* owner);
    void StopEverything();

    // Resumes every routine whose wait is over.
    void Tick();

    size_t RunningCount() const;
    bool IsRunning(RoutineId id) const;

private:
    struct Entry {
        RoutineId id;
        const Component* owner;
        Routine routine;
        std::unique_ptr<RoutineState> state;
        bool running = false;
        bool cancelled = false;
    };

    void Resume(Entry& entry);
    bool IsDue(const RoutineWait& wait) const;
    void Finish(Entry& entry);
    void Compact();

    std::vector<std::unique_ptr<Entry>> entries_;
    RoutineId lastId_ = 0;
    int ticking_ = 0;
};

}  // namespace zv
