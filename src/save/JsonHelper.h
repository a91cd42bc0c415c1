#pragma once
// The array wrapper of the save files: a list of records is stored as {"Items":[...]}.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/storage/Json.h"
#include "save/JsonFields.h"

namespace sup {

class JsonHelper {
public:
    // The stored form of a list: one object whose "Items" holds the records in list order.
    template <class T>
    struct Wrapper {
        std::vector<T> Items;
        template <class V>
        void Fields(V& v) {
            v("Items", Items);
        }
    };

    // What FromJson gives: the records, or why the text is not a wrapper.
    template <class T>
    struct Parsed {
        std::vector<T> Items;
        std::string error;       // not JSON, or not an object with an "Items" array of objects
        FieldProblems problems;  // fields that kept their default; the records are still usable
        bool ok() const { return error.empty(); }
    };

    // The compact JSON of a Wrapper whose Items is the array; an empty array gives {"Items":[]}.
    template <JsonRecord T>
    static std::string ToJson(const std::vector<T>& array) {
        Json wrapper = Json::MakeObject();
        wrapper.Set("Items", json_fields::ToValue(array));
        return wrapper.Dump();
    }

    // Parses a wrapper text and returns its "Items" records in order.
    template <JsonRecord T>
    static Parsed<T> FromJson(std::string_view json) {
        Parsed<T> result;
        const Json::ParseResult parsed = ParseWrapper(json, result.error);
        if (!result.error.empty()) return result;
        Wrapper<T> wrapper;
        result.problems = sup::FromJson(*parsed.value, wrapper);
        result.Items = std::move(wrapper.Items);
        return result;
    }

private:
    // Parses the text and checks its shape: an object with an "Items" array of objects. On
    // failure sets error and returns the failed parse.
    static Json::ParseResult ParseWrapper(std::string_view json, std::string& error);
};

}  // namespace sup
