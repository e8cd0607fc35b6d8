#pragma once

#include "engine/core/HandlerList.h"
#include "engine/core/Routine.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

namespace Src::Startup {

// An ordered queue of start-up steps. Each step runs as a routine; the queue advances only when a
// step declares itself done (EndStep), so a step that returns without it is run again.
class StepsLoader {
public:
    class Step;

    zv::HandlerList<Step*> StepStarted;
    zv::HandlerList<Step*, const std::string&> StepFailed;

    StepsLoader() = default;
    StepsLoader(const StepsLoader&) = delete;
    StepsLoader& operator=(const StepsLoader&) = delete;
    ~StepsLoader();

    // Takes the step; a second step of the same class or number is refused (and dropped) with an error.
    void AddStep(std::unique_ptr<Step> step);
    // Runs the queued steps one after another.
    zv::Routine Start();
    // The largest registered step number (0 with no steps).
    int MaxStepNumber() const;

private:
    friend class Step;

    std::deque<Step*> _steps;
    std::map<std::type_index, std::unique_ptr<Step>> _stepsTypes;
    std::map<int, Step*> _stepsNumbers;
};

class StepsLoader::Step {
public:
    explicit Step(int number) : number_(number) {}
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;
    virtual ~Step() = default;

    int Number() const { return number_; }
    StepsLoader* Loader() const { return loader_; }
    // The short name of the concrete class, e.g. "AdvertisingInitStep".
    std::string Name() const;

    // The step's work; the loader waits until this routine ends.
    virtual zv::Routine Act() = 0;

protected:
    // Declares the step done: removes the head of the loader's queue.
    void EndStep();
    // Reports a failure to the loader's StepFailed listeners and stops the queue.
    void Fail(const std::string& message);

private:
    friend class StepsLoader;
    int number_;
    StepsLoader* loader_ = nullptr;
};

}  // namespace Src::Startup
