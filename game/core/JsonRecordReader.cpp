/*
 * Parses the decoded save text with an event handler that builds the JSON tree step by step, so a
 * parse failure still leaves a partial object to read. The constructor does all the parsing and
 * settles on one of three states: blank, unreadable, or an object held in object_. The typed
 * readers then look members up through Member() and write into the caller's variable, which must
 * already hold its default, because a missing or wrongly typed member leaves it untouched.
 * Mismatches pass through WrongType() into problems_.
 */
#include "game/core/JsonRecordReader.h"

#include "game/core/SaveFileText.h"

#include <limits>

namespace {

using json = nlohmann::json;

// Builds the document as it is parsed and keeps what was whole when the text breaks off: the
// members of the top-level object that were complete. Scalars at the top level are kept too, so
// that "[1]" or "5" is told apart from a cut-off object.
class LenientBuilder : public nlohmann::json_sax<json> {
public:
    json root;
    std::optional<std::string> error;

    bool null() override { return Value(nullptr); }
    bool boolean(bool v) override { return Value(v); }
    bool number_integer(number_integer_t v) override { return Value(v); }
    bool number_unsigned(number_unsigned_t v) override { return Value(v); }
    bool number_float(number_float_t v, const string_t&) override { return Value(v); }
    bool string(string_t& v) override { return Value(std::move(v)); }
    bool binary(binary_t& v) override { return Value(json::binary(std::move(v))); }
    bool start_object(std::size_t) override { return Open(json::object()); }
    bool start_array(std::size_t) override { return Open(json::array()); }
    bool key(string_t& k) override {
        key_ = std::move(k);
        return true;
    }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    // An empty stack with a filled root means the value had already ended, as in {"a":1} x, so the
    // root stays whole. Otherwise the text broke inside something: {"a":1,"b":[2, loses b and
    // keeps a. After {"a":1,"b": there is nothing to erase, since a key alone inserts no member.
    // Returning false stops the parser.
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& e) override {
        if (stack_.empty() && !root.is_null()) {
            error = "the text goes on after its end, at byte " + std::to_string(position);
            return false;
        }
        // A member still open at the cut is not whole: it goes.
        if (stack_.size() > 1 && root.is_object()) root.erase(topKey_);
        error = e.what();
        return false;
    }

private:
    bool Value(json v) {
        Insert(std::move(v));
        return true;
    }
    bool Open(json container) {
        stack_.push_back(Insert(std::move(container)));
        return true;
    }
    bool Close() {
        stack_.pop_back();
        return true;
    }
    // Stores the value where the parser currently stands and returns its address inside the tree,
    // which Open() pushes so that later values land in that container. The parser reports a key
    // before its value, so key_ is up to date when the parent is an object.
    json* Insert(json v) {
        if (stack_.empty()) {
            root = std::move(v);
            return &root;
        }
        json& parent = *stack_.back();
        if (parent.is_array()) {
            parent.push_back(std::move(v));
            return &parent.back();
        }
        // Nested keys overwrite key_, so the name of the top-level member is kept apart for
        // parse_error() to erase.
        if (stack_.size() == 1) topKey_ = key_;
        // A repeated key reuses its slot, so the last value wins.
        json& slot = parent[key_];
        slot = std::move(v);
        return &slot;
    }

    std::vector<json*> stack_;  // open containers; a parent never grows while its last child is open
    std::string key_;
    std::string topKey_;
};

// Unsigned values are tested first because is_number_integer() is true for them too, and reading
// 18446744073709551615 as int64 would give -1 and pass. A number written as 5.0 is a float and is
// refused.
bool FitsInt32(const json& value) {
    using Limits = std::numeric_limits<std::int32_t>;
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::uint64_t{Limits::max()};
    return value.is_number_integer() && value.get<std::int64_t>() >= Limits::min() &&
           value.get<std::int64_t>() <= Limits::max();
}

bool IsBlankText(std::string_view text) {
    return text.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos;
}

// Makes a short form for problem lines. The replace handler matters because dump() throws on
// invalid UTF-8 by default, and damaged saves may hold such bytes.
std::string Shown(const json& value) {
    std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
    if (text.size() > 40) text = text.substr(0, 40) + "…";
    return text;
}

}  // namespace

JsonRecordReader::JsonRecordReader(std::string_view bytes) {
    const std::string text = SaveFileText::Decode(bytes, problems_);
    if (IsBlankText(text)) {
        blank_ = true;
        return;
    }
    LenientBuilder builder;
    // The result is not needed: builder.error is set exactly when parsing fails.
    json::sax_parse(text, &builder);
    if (builder.root.is_null() && !builder.error) {
        blank_ = true;  // the literal null
        return;
    }
    // A text that breaks off before its first member holds nothing that could be told from damage.
    if (!builder.root.is_object() || (builder.error && builder.root.empty())) {
        // Without an error the root is a complete value of another kind, such as [1] or 5.
        problems_.push_back(builder.error ? "it is not JSON: " + *builder.error
                                          : "JSON must represent an object type.");
        return;
    }
    // object_ is filled only here. On the earlier returns it stays null, which IsUnreadable() and
    // Member() test for.
    object_ = std::move(builder.root);
    // The prefix must match the wording set in parse_error(); it separates a whole object followed
    // by extra text from one that was cut.
    if (builder.error && builder.error->starts_with("the text goes on"))
        problems_.push_back(*builder.error + "; the object before it was read");
    else if (builder.error)
        problems_.push_back("the text breaks off (" + *builder.error + "); the " +
                            std::to_string(object_.size()) + " members before the break were read");
}

// Treats a null member like a missing one. The pointer leads into object_, which no reader changes
// after construction.
const json* JsonRecordReader::Member(const char* name) const {
    if (!object_.is_object()) return nullptr;
    const auto it = object_.find(name);
    return it != object_.end() && !it->is_null() ? &*it : nullptr;
}

void JsonRecordReader::WrongType(const std::string& what, const json& value, const char* expected) {
    problems_.push_back(what + " is " + Shown(value) + ", not " + expected + "; it keeps its default");
}

std::optional<std::int32_t> JsonRecordReader::ToInt32(const json& value, const std::string& what) {
    if (FitsInt32(value)) return static_cast<std::int32_t>(value.get<std::int64_t>());
    WrongType(what, value, "a 32-bit integer");
    return std::nullopt;
}

// Unlike Int32(), this adds no problem line, and a missing or null member counts as readable.
bool JsonRecordReader::Readable(const char* name) const {
    const json* value = Member(name);
    return value == nullptr || FitsInt32(*value);
}

void JsonRecordReader::Int32(const char* name, std::int32_t& out) {
    // When conversion fails, value_or(out) writes the old value back.
    if (const json* value = Member(name)) out = ToInt32(*value, name).value_or(out);
}

void JsonRecordReader::Text(const char* name, std::string& out) {
    const json* value = Member(name);
    if (value == nullptr) return;
    if (value->is_string()) {
        out = value->get<std::string>();
    } else {
        WrongType(name, *value, "a text");
    }
}

void JsonRecordReader::Bools(const char* name, std::vector<bool>& out) {
    const json* value = Member(name);
    if (value == nullptr) return;
    if (!value->is_array()) return WrongType(name, *value, "an array");
    // Cleared only once the value is known to be an array, so a wrong type keeps the caller's
    // default list.
    out.clear();
    for (size_t i = 0; i < value->size(); ++i) {
        const json& flag = (*value)[i];
        if (!flag.is_boolean())
            WrongType(std::string(name) + "[" + std::to_string(i) + "]", flag, "true or false");
        // A bad element still takes a place, so later indexes do not shift: [true, 5, true] gives
        // true, false, true and a problem for element 1.
        out.push_back(flag.is_boolean() && flag.get<bool>());
    }
}

void JsonRecordReader::Int32s(const char* name, std::vector<std::int32_t>& out) {
    const json* value = Member(name);
    if (value == nullptr) return;
    if (!value->is_array()) return WrongType(name, *value, "an array");
    out.clear();
    for (size_t i = 0; i < value->size(); ++i)
        out.push_back(ToInt32((*value)[i], std::string(name) + "[" + std::to_string(i) + "]").value_or(0));
}

void JsonRecordReader::NullableDate(const char* name, std::optional<zv::DateTime>& out) {
    const json* value = Member(name);
    if (value == nullptr) {
        // Member() returns nullptr for both null and missing, so contains() is asked to tell them
        // apart; only a null empties the date.
        if (object_.is_object() && object_.contains(name)) out.reset();  // null
        return;
    }
    std::optional<zv::DateTime> date;
    if (value->is_string()) date = zv::DateTime::ParseRoundTrip(value->get<std::string>());
    if (date) {
        out = date;
    } else {
        WrongType(name, *value, "a date and time");
    }
}

void JsonRecordReader::Date(const char* name, zv::DateTime& out) {
    // Starts from the current value, so a missing or wrong member hands it back unchanged, while a
    // null empties only this copy and out is kept.
    std::optional<zv::DateTime> date = out;
    NullableDate(name, date);
    if (date) out = *date;
}
