#pragma once

#include <cstdlib>
#include <ctime>
#include <string>

namespace zv::test {

// The process time zone set to `zone` while the object lives, then back to what it was (the suites
// run in Europe/Moscow, which has no daylight saving).
class InTimeZone {
public:
    explicit InTimeZone(const char* zone) {
        const char* current = std::getenv("TZ");
        previous_ = current != nullptr ? current : "";
        setenv("TZ", zone, 1);
        tzset();
    }
    ~InTimeZone() {
        setenv("TZ", previous_.c_str(), 1);
        tzset();
    }
    InTimeZone(const InTimeZone&) = delete;
    InTimeZone& operator=(const InTimeZone&) = delete;

private:
    std::string previous_;
};

}  // namespace zv::test
