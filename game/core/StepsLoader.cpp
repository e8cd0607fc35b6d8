/*
 * Holds the start-up steps and runs them in the order they were added, not by number. _stepsTypes
 * owns them, while the queue and _stepsNumbers keep plain pointers, so a step that has left the
 * queue lives as long as the loader. Start only looks at the head: the step itself advances the
 * queue through EndStep or empties it through Fail.
 */
#include "game/core/StepsLoader.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace Src::Startup {

StepsLoader::~StepsLoader() = default;

void StepsLoader::AddStep(std::unique_ptr<Step> step) {
    // Step has virtual functions, so typeid on this reference yields the concrete class.
    const Step& added = *step;
    const std::type_index type(typeid(added));
    const std::string name = step->Name();
    if (_stepsTypes.count(type) != 0) {
        zv::Log::Error("[StepsLoader::AddStep] " + name + " is double");
        return;
    }
    if (_stepsNumbers.count(step->Number()) != 0) {
        zv::Log::Error("[StepsLoader::AddStep] " + name + " is double number");
        return;
    }
    step->loader_ = this;
    Step* raw = step.get();
    _stepsNumbers[raw->Number()] = raw;
    _stepsTypes[type] = std::move(step);
    _steps.push_back(raw);
}

int StepsLoader::MaxStepNumber() const {
    // The map is sorted by key, so its last key is the largest.
    return _stepsNumbers.empty() ? 0 : _stepsNumbers.rbegin()->first;
}

zv::Routine StepsLoader::Start() {
    while (!_steps.empty()) {
        Step* head = _steps.front();
        StepStarted.Raise(head);
        co_await head->Act();
    }
}

std::string StepsLoader::Step::Name() const {
    return zv::ShortTypeName(typeid(*this));
}

void StepsLoader::Step::EndStep() {
    // An EndStep after Fail lands here, since pop_front on an empty deque is undefined.
    if (loader_ == nullptr || loader_->_steps.empty()) {
        zv::Log::Error("[Step::EndStep] {} ({}) steps.Count == 0", Name(), number_);
        return;
    }
    loader_->_steps.pop_front();
}

void StepsLoader::Step::Fail(const std::string& message) {
    if (loader_ == nullptr) return;
    loader_->_steps.clear();
    loader_->StepFailed.Raise(this, message);
}

}  // namespace Src::Startup
