/*
 * Lists and resolves textual paths into a JSON tree, so that a test can visit, change or remove
 * each value in turn. AllPaths walks down from the root and writes the paths, while Locate and
 * Erase read them from the end, peeling off the last step and resolving the parent first. Both
 * sides must keep to the same syntax: dots between keys, brackets around indexes, and the empty
 * path for the root.
 */
#include "support/JsonPath.h"

#include <charconv>
#include <string>

namespace sup::test {

namespace {

// Splits "a.b[2]" into its last step and the path before it.
struct Step {
    std::string_view parent;
    std::string_view key;  // empty when the step is an index
    std::size_t index = 0;
};

// "a.b[2]" gives parent "a.b" and index 2, "a.b" gives parent "a" and key "b", and a lone "a" has
// an empty parent, which is the root.
Step LastStep(std::string_view path) {
    if (!path.empty() && path.back() == ']') {
        const std::size_t open = path.rfind('[');
        Step step{path.substr(0, open), {}, 0};
        const std::string_view digits = path.substr(open + 1, path.size() - open - 2);
        std::from_chars(digits.data(), digits.data() + digits.size(), step.index);
        return step;
    }
    const std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos) return {{}, path, 0};
    return {path.substr(0, dot), path.substr(dot + 1), 0};
}

// Adds each container before its contents: {"a": [5]} gives "a" and then "a[0]". The root's own
// empty path is not listed.
void CollectPaths(const Json& value, const std::string& path, std::vector<std::string>& out) {
    if (const Json::Object* object = value.AsObject()) {
        for (const auto& [key, member] : *object) {
            const std::string child = path.empty() ? key : path + "." + key;
            out.push_back(child);
            CollectPaths(member, child, out);
        }
    } else if (const Json::Array* array = value.AsArray()) {
        for (std::size_t i = 0; i < array->size(); ++i) {
            const std::string child = path + "[" + std::to_string(i) + "]";
            out.push_back(child);
            CollectPaths((*array)[i], child, out);
        }
    }
}

}  // namespace

std::vector<std::string> AllPaths(const Json& root) {
    std::vector<std::string> paths;
    CollectPaths(root, "", paths);
    return paths;
}

// Recurses until the path is empty, then steps back down. Null when a step is missing, the index
// is past the end, or an index is applied to something that is not an array.
Json* Locate(Json& root, std::string_view path) {
    if (path.empty()) return &root;
    const Step step = LastStep(path);
    Json* parent = Locate(root, step.parent);
    if (parent == nullptr) return nullptr;
    if (!step.key.empty()) return parent->Find(step.key);
    Json::Array* array = parent->AsArray();
    if (array == nullptr || step.index >= array->size()) return nullptr;
    return &(*array)[step.index];
}

bool Erase(Json& root, std::string_view path) {
    const Step step = LastStep(path);
    Json* parent = Locate(root, step.parent);
    if (parent == nullptr) return false;
    if (step.key.empty()) {
        Json::Array* array = parent->AsArray();
        if (array == nullptr || step.index >= array->size()) return false;
        // Later elements move down by one, so index paths collected before the removal may now
        // name a different element.
        array->erase(array->begin() + static_cast<std::ptrdiff_t>(step.index));
        return true;
    }
    Json::Object* object = parent->AsObject();
    if (object == nullptr) return false;
    for (auto it = object->begin(); it != object->end(); ++it) {
        if (it->first == step.key) {
            // Returns straight after erasing, because the iterator is no longer valid for the
            // loop.
            object->erase(it);
            return true;
        }
    }
    return false;
}

}  // namespace sup::test
