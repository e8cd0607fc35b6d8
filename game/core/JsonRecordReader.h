#pragma once

#include "engine/core/DateTime.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reads the JSON object of a save file member by member, so that one bad member never costs the
// others. The text is decoded first (SaveFileText); a text cut short keeps the members that were
// whole before the cut; a member of the wrong type, an integer outside 32 bits or a date that is
// not one keeps the default. Unknown members are ignored, missing or null ones keep the default.
// Every repair adds a line to Problems(), so the caller can log it and keep the original aside.
// Include only from the few sources that read save files (the JSON header is heavy).
class JsonRecordReader {
public:
    explicit JsonRecordReader(std::string_view bytes);

    // No record at all: empty or white-space text, or the JSON literal null.
    bool IsBlank() const { return blank_; }
    // Not even the start of an object could be read; Problems() says why.
    bool IsUnreadable() const { return !blank_ && !object_.is_object(); }
    const std::vector<std::string>& Problems() const { return problems_; }

    void Int32(const char* name, std::int32_t& out);
    // False when the member is there (not null) but of the wrong type or range for an int32.
    bool Readable(const char* name) const;
    // A text member; a null or missing one leaves `out` as it is.
    void Text(const char* name, std::string& out);
    // Arrays: an element of the wrong type takes the element's default.
    void Bools(const char* name, std::vector<bool>& out);
    void Int32s(const char* name, std::vector<std::int32_t>& out);
    // Dates in the round-trip form; `out` is left as it is when the member is missing, null (for
    // the nullable form: it becomes empty) or not a date.
    void NullableDate(const char* name, std::optional<zv::DateTime>& out);
    void Date(const char* name, zv::DateTime& out);

    // Adds a repair made after reading (a value out of its range, for instance).
    void Note(std::string problem) { problems_.push_back(std::move(problem)); }

private:
    const nlohmann::json* Member(const char* name) const;
    std::optional<std::int32_t> ToInt32(const nlohmann::json& value, const std::string& what);
    void WrongType(const std::string& what, const nlohmann::json& value, const char* expected);

    nlohmann::json object_;
    bool blank_ = false;
    std::vector<std::string> problems_;
};
