/*
 * Checks that a text has the wrapper's shape before FromJson reads records from it, so a damaged
 * text ends in one error instead of a list of default records.
 */
#include "save/JsonHelper.h"

namespace sup {

Json::ParseResult JsonHelper::ParseWrapper(std::string_view json, std::string& error) {
    Json::ParseResult parsed = Json::Parse(json);
    if (!parsed) {
        error = parsed.error;
        return parsed;
    }
    const Json* items = parsed.value->Find("Items");
    if (!parsed.value->IsObject())
        error = "the list is not a JSON object";
    else if (!items)
        error = "the list has no \"Items\"";
    else if (!items->IsArray())
        error = "\"Items\" of the list is not an array";
    else
        for (std::size_t i = 0; i < items->Size() && error.empty(); ++i)
            if (!(*items->AsArray())[i].IsObject())
                error = "Items[" + std::to_string(i) + "] of the list is not an object";
    // The caller passes error in empty: any text in it, even from before the call, drops the
    // parsed value here.
    if (!error.empty()) parsed.value.reset();
    return parsed;
}

}  // namespace sup
