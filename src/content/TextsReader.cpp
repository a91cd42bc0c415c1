/*
 * Fills a UiTexts from the parsed texts JSON, one helper per section, each appending to its own
 * list and reporting to the shared ContentReader, so a fault in one section does not keep the
 * others from being read. Instructions and alerts may have more entries than required, while the
 * bubble sizes must match their count exactly. Lists that are too short are reported but kept, so
 * later lookups by fixed id test the size again.
 */
#include "content/TextsReader.h"

#include <string>

namespace sup {

namespace {

// Counter instructions the game shows: products on the counter, a cart bought before the
// first shelf, a product scanned during the tutorial.
constexpr std::size_t kShownInstructions[] = {0, 2, 5};
constexpr std::size_t kInstructionCount = 6;
// Alerts whose body is followed by a level number.
constexpr std::size_t kNumberedAlerts[] = {2, 3};

void ReadInstructions(const Json& root, UiTexts& texts, ContentReader& in) {
    const Json::Array* list = in.Array(root, "", "instructionsText");
    if (list == nullptr) return;
    if (list->size() < kInstructionCount) {
        in.Fail("instructionsText", "at least " + std::to_string(kInstructionCount) +
                                        " texts expected, found " + std::to_string(list->size()));
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string* text = (*list)[i].AsString();
        if (text == nullptr) {
            in.Fail(ContentReader::Item("instructionsText", i), "must be a text");
            // The empty placeholder keeps the following texts at their own ids: if entry 1 is a
            // number, entry 2 must still land at index 2.
            texts.instructionsText.emplace_back();
            continue;
        }
        texts.instructionsText.push_back(*text);
    }
    // Only the ids on display must have text, so entry 1 may be empty. The size test covers a list
    // already reported as too short.
    for (std::size_t id : kShownInstructions) {
        if (id < texts.instructionsText.size() && texts.instructionsText[id].empty()) {
            in.Fail(ContentReader::Item("instructionsText", id),
                    "must not be empty: the counter bubble shows it");
        }
    }
}

void ReadAlerts(const Json& root, UiTexts& texts, ContentReader& in) {
    const Json::Array* list = in.Array(root, "", "alertData");
    if (list == nullptr) return;
    const std::size_t count = UiTexts::kAlertCount;
    if (list->size() < count) {
        in.Fail("alertData", "at least " + std::to_string(count) + " alerts expected, found " +
                                 std::to_string(list->size()));
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string item = ContentReader::Item("alertData", i);
        if (!in.ExpectObject((*list)[i], item)) continue;
        AlertData alert;
        alert.AlertTitleText = in.String((*list)[i], item, "AlertTitleText");
        alert.AlertBodyText = in.String((*list)[i], item, "AlertBodyText");
        texts.alertData.push_back(std::move(alert));
    }
    for (std::size_t id : kNumberedAlerts) {
        if (id >= texts.alertData.size()) continue;
        const std::string& body = texts.alertData[id].AlertBodyText;
        // The emptiness test comes first because back() on an empty string is undefined. "Reach
        // level " passes, while "Reach level" fails because the number would stick to the last
        // word.
        if (!body.empty() && body.back() != ' ') {
            in.Fail(ContentReader::Field(ContentReader::Item("alertData", id), "AlertBodyText"),
                    "must end with a space: a level number follows it");
        }
    }
}

void ReadBubbleSizes(const Json& root, UiTexts& texts, ContentReader& in) {
    const Json::Array* list = in.Array(root, "", "instructionPanel");
    if (list == nullptr) return;
    const std::size_t count = UiTexts::kInstructionSizes;
    // The position of an entry stands for its size name, so a surplus entry is as wrong as a
    // missing one.
    if (list->size() != count) {
        in.Fail("instructionPanel",
                std::to_string(count) +
                    " sizes expected (ultraSmall, small, medium, large), found " +
                    std::to_string(list->size()));
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string item = ContentReader::Item("instructionPanel", i);
        if (!in.ExpectObject((*list)[i], item)) continue;
        // Braced initialisers are evaluated left to right, so a width message comes before the
        // height message of the same entry.
        texts.instructionPanel.push_back({in.Int((*list)[i], item, "width", IntRange{1, 10000}),
                                          in.Int((*list)[i], item, "height", IntRange{1, 10000})});
    }
}

}  // namespace

UiTexts ReadTexts(const Json& root, ContentReader& in) {
    UiTexts texts;
    ReadInstructions(root, texts, in);
    ReadAlerts(root, texts, in);
    ReadBubbleSizes(root, texts, in);
    // Black fills in when no colour could be read, which lets the function still return a complete
    // object.
    texts.itemNameColor = in.HexColor(root, "", "itemNameColor").value_or(Color::Black());
    return texts;
}

}  // namespace sup
