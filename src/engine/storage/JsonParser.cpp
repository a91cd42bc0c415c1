#include "engine/storage/JsonParser.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

namespace sup {

namespace {

using Ordered = nlohmann::ordered_json;

// Builds the value as the parser walks the text, keeping a stack of the open containers.
class Builder final : public nlohmann::json_sax<Ordered> {
public:
    bool null() override { return Add(Json()); }
    bool boolean(bool value) override { return Add(Json(value)); }
    bool number_integer(number_integer_t value) override { return Add(Json(std::int64_t{value})); }
    bool number_unsigned(number_unsigned_t value) override {
        if (value <= static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max()))
            return Add(Json(static_cast<std::int64_t>(value)));
        // Past the integer range a number is only a quantity: keep it as a float.
        return Add(Json(static_cast<double>(value)));
    }
    bool number_float(number_float_t value, const string_t& text) override {
        if (!std::isfinite(value)) return Fail("number " + text + " is out of range");
        return Add(Json(static_cast<double>(value)));
    }
    bool string(string_t& value) override { return Add(Json(std::move(value))); }
    bool binary(binary_t&) override { return Fail("binary values are not JSON"); }
    bool start_object(std::size_t) override { return Open(Json::MakeObject()); }
    bool key(string_t& value) override {
        keys_.push_back(std::move(value));
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::MakeArray()); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& error) override {
        return Fail("JSON parse error at " + Where(position) + ": " + Reason(error.what()));
    }

    explicit Builder(std::string_view text) : text_(text) {}
    Json TakeRoot() { return std::move(root_); }
    const std::string& error() const { return error_; }

private:
    // Line and column (1-based, in bytes) of the last byte the parser read before it stopped;
    // at the end of the text, the place just after it.
    std::string Where(std::size_t position) const {
        const std::size_t at = std::min(position > 0 ? position - 1 : 0, text_.size());
        const std::string_view before = text_.substr(0, at);
        const std::size_t line =
            1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
        const std::size_t lineStart = before.rfind('\n');
        const std::size_t column = lineStart == std::string_view::npos ? at + 1 : at - lineStart;
        return "line " + std::to_string(line) + ", column " + std::to_string(column);
    }

    // nlohmann's text reads "[json.exception.parse_error.101] parse error at line 1, column 4:
    // syntax error ..."; keep only the reason after the place.
    static std::string Reason(std::string_view what) {
        if (const std::size_t column = what.find("column "); column != std::string_view::npos) {
            if (const std::size_t colon = what.find(": ", column); colon != std::string_view::npos)
                return std::string(what.substr(colon + 2));
        }
        if (const std::size_t bracket = what.find("] "); bracket != std::string_view::npos)
            return std::string(what.substr(bracket + 2));
        return std::string(what);
    }

    bool Fail(std::string message) {
        if (error_.empty()) error_ = std::move(message);
        return false;
    }

    bool Add(Json value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return true;
        }
        Json& parent = open_.back();
        if (parent.IsArray()) {
            parent.Push(std::move(value));
        } else {
            parent.Set(keys_.back(), std::move(value));
            keys_.pop_back();
        }
        return true;
    }

    bool Open(Json container) {
        if (static_cast<int>(open_.size()) >= JsonParser::kMaxDepth)
            return Fail("JSON nested deeper than " + std::to_string(JsonParser::kMaxDepth) +
                        " levels");
        open_.push_back(std::move(container));
        return true;
    }

    bool Close() {
        Json done = std::move(open_.back());
        open_.pop_back();
        return Add(std::move(done));
    }

    std::string_view text_;
    Json root_;
    std::vector<Json> open_;
    std::vector<std::string> keys_;
    std::string error_;
};

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

Json::ParseResult JsonParser::Parse(std::string_view text) {
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        text.remove_prefix(kByteOrderMark.size());
        // The parser would skip a second mark too; only one may open a text.
        if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
            return {std::nullopt, "JSON parse error at line 1, column 1: a second byte-order mark"};
    }
    Builder builder(text);
    bool ok = false;
    try {
        ok = Ordered::sax_parse(text.begin(), text.end(), &builder);
    } catch (const std::exception& e) {
        // The parser reports through parse_error; this only guards against the unexpected.
        return {std::nullopt, std::string("JSON parse error: ") + e.what()};
    }
    if (!ok) {
        const std::string& error = builder.error();
        return {std::nullopt, error.empty() ? "JSON parse error" : error};
    }
    return {builder.TakeRoot(), {}};
}

}  // namespace sup
