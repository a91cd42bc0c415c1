/*
 * Checks that ParseRichText splits marked-up text into runs of one style each, with sprites as
 * runs of their own, and that a Text label hands out matching runs. The table rows build their
 * expected runs with small helpers on top of one base style, and the parameterised test compares
 * them field by field. The later tests cover stripping tags, labels with rich text off, and a
 * label whose text and style change between calls to Runs().
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

using namespace sup;

namespace {

// The half alpha is deliberate input: a colour tag's own alpha is multiplied with it, which a base
// alpha of 1 could not show.
const TextStyle kBase{Color{1, 1, 1, 0.5f}, 40, false};

// A sprite index of -1 marks a run of text; a sprite run carries its index and leaves the text
// empty.
TextRun Plain(std::string text) {
    return {std::move(text), -1, kBase.color, 40, false};
}
TextRun Bold(std::string text) {
    return {std::move(text), -1, kBase.color, 40, true};
}
TextRun Sprite(int index) {
    return {"", index, kBase.color, 40, false};
}
TextRun Colored(std::string text, Color c, bool bold = false) {
    return {std::move(text), -1, c, 40, bold};
}
TextRun Sized(std::string text, float size) {
    return {std::move(text), -1, kBase.color, size, false};
}

struct RichCase {
    const char* name;
    const char* text;
    std::vector<TextRun> runs;
};

// Tags that are unknown, malformed, unclosed or unmatched stay in the text as typed and join the
// plain text around them, so such rows expect a single run. Derived values: an alpha of 80 hex is
// 128, giving 0.5 * 128 / 255, about 0.251, and 50% of the base size 40 is 20.
const RichCase kRichCases[] = {
    {"empty", "", {}},
    {"plain", "Wait for customer.", {Plain("Wait for customer.")}},
    {"cash_icon", "Pay <sprite=0> 120", {Plain("Pay "), Sprite(0), Plain(" 120")}},
    {"sprite_index_form", "<sprite index=3>", {Sprite(3)}},
    {"bold", "<b>Hi</b> there", {Bold("Hi"), Plain(" there")}},
    {"colour_keeps_label_alpha",
     "<color=#FF0000>red</color>!",
     {Colored("red", {1, 0, 0, 0.5f}), Plain("!")}},
    {"colour_with_alpha", "<color=#00FF0080>g", {Colored("g", {0, 1, 0, 0.5f * 128 / 255.0f})}},
    {"named_colour_nested_in_bold",
     "<b><color=red>A</color>B</b>",
     {Colored("A", {1, 0, 0, 0.5f}, true), Bold("B")}},
    {"size", "<size=50>big</size>x", {Sized("big", 50), Plain("x")}},
    {"size_percent", "<size=50%>half", {Sized("half", 20)}},
    {"less_than_sign", "a < b", {Plain("a < b")}},
    {"unknown_tag_is_literal", "<i>x</i>", {Plain("<i>x</i>")}},
    {"unmatched_close_is_literal", "</b>x</color>", {Plain("</b>x</color>")}},
    {"bad_colour_is_literal", "<color=#GG0000>x", {Plain("<color=#GG0000>x")}},
    {"bad_sprite_is_literal", "<sprite=-1><sprite=a>", {Plain("<sprite=-1><sprite=a>")}},
    {"unclosed_tag_is_literal", "Get <sprite=0", {Plain("Get <sprite=0")}},
    {"same_style_runs_merge", "a<b></b>c", {Plain("ac")}},
    {"case_insensitive", "<B>x</B>", {Bold("x")}},
};

class RichTextParse : public ::testing::TestWithParam<RichCase> {};

}  // namespace

TEST_P(RichTextParse, SplitsIntoStyledRuns) {
    const RichCase& c = GetParam();
    const std::vector<TextRun> runs = ParseRichText(c.text, kBase);
    // Fatal on purpose: the loop indexes both vectors by the length of the first.
    ASSERT_EQ(runs.size(), c.runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(runs[i].text, c.runs[i].text);
        EXPECT_EQ(runs[i].sprite, c.runs[i].sprite);
        EXPECT_EQ(runs[i].bold, c.runs[i].bold);
        EXPECT_FLOAT_EQ(runs[i].size, c.runs[i].size);
        EXPECT_NEAR(runs[i].color.r, c.runs[i].color.r, 1e-4);
        EXPECT_NEAR(runs[i].color.g, c.runs[i].color.g, 1e-4);
        EXPECT_NEAR(runs[i].color.b, c.runs[i].color.b, 1e-4);
        EXPECT_NEAR(runs[i].color.a, c.runs[i].color.a, 1e-4);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RichTextParse, ::testing::ValuesIn(kRichCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RichText, PlainTextDropsTagsAndSprites) {
    // Two spaces remain between the words because the sprite vanishes but the spaces on both sides
    // of it stay.
    EXPECT_EQ(PlainText("You need <sprite=0> <b>100</b> more"), "You need  100 more");
}

TEST(RichText, LabelWithRichTextOffShowsTheTagsAsTyped) {
    Text label;
    label.text = "<b>5</b>";
    label.richText = false;
    const auto runs = label.Runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "<b>5</b>");
    EXPECT_FALSE(runs[0].bold);
}

TEST(RichText, LabelRunsFollowEveryChangeOfWordsAndStyle) {
    // The label keeps its last parse; each change must still show in the very next runs.
    struct Case {
        const char* name;
        void (*change)(Text&);
        bool comparesUnequal;  // -0 equals 0 as a float: only its sign bit tells them apart
    };
    // The changes pile up on one label, so their order matters. Bold is switched on while rich
    // text is off, where it surely shows in the runs, and negative zero must directly follow zero,
    // since that pair compares equal. Emptying the text comes last, as the other rows need runs to
    // look at.
    const Case cases[] = {
        {"text", [](Text& t) { t.text = "<b>7</b> left"; }, true},
        {"colour",
         [](Text& t) {
             t.color = Color{0.2f, 0.4f, 0.6f, 1};
         },
         true},
        {"alpha", [](Text& t) { t.color.a = 0.25f; }, true},
        {"size", [](Text& t) { t.fontSize = 18; }, true},
        {"rich_text_off", [](Text& t) { t.richText = false; }, true},
        {"bold", [](Text& t) { t.bold = true; }, true},  // tags set boldness when rich text is on
        {"rich_text_on", [](Text& t) { t.richText = true; }, true},
        {"zero_alpha", [](Text& t) { t.color.a = 0.0f; }, true},
        {"negative_zero_alpha", [](Text& t) { t.color.a = -0.0f; }, false},
        {"emptied", [](Text& t) { t.text.clear(); }, true},
    };
    Text label;
    label.text = "<sprite=0> <b>25</b>";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<TextRun> before = label.Runs();
        c.change(label);
        const TextStyle style{label.color, label.fontSize, label.bold};
        // Built from scratch for the label's present state: a fresh parse with rich text on, one
        // literal run with it off, and no run at all for empty literal text.
        std::vector<TextRun> expected;
        if (label.richText)
            expected = ParseRichText(label.text, style);
        else if (!label.text.empty())
            expected = {{label.text, -1, label.color, label.fontSize, label.bold}};
        const std::vector<TextRun> after = label.Runs();
        EXPECT_EQ(after, expected);
        // Shows that the change really altered the runs; otherwise a stale parse could match the
        // expected runs by chance.
        if (c.comparesUnequal) {
            EXPECT_NE(after, before);
        }
        // Equality cannot tell -0 from 0, so a label that kept its parse after comparing alphas
        // with == would pass the checks above and fail here.
        for (const TextRun& run : after) {
            EXPECT_EQ(std::signbit(run.color.a), std::signbit(label.color.a));
        }
        EXPECT_EQ(label.Runs(), after) << "asked again without a change";
    }
}
