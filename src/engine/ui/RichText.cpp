/*
 * Splits marked-up text into runs of one colour, size and boldness, with sprites as runs of their
 * own. Characters gather in pending_, and an accepted tag flushes them in the old style before it
 * changes anything. Colours and sizes are stacks with the base style at the bottom, while bold is
 * a nesting count. An unknown or malformed tag is not an error and stays in the text as typed.
 * PlainText uses the same parser, so both agree on what counts as a tag.
 */
#include "platform/ui/RichText.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

namespace sup {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Unquote(std::string_view v) {
    // Strips only a matching pair; the length check keeps a lone quote from serving as both ends.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

std::optional<int> Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return std::nullopt;
}

// #RRGGBB keeps the label's alpha (so fading a label still fades its coloured words);
// #RRGGBBAA multiplies it.
std::optional<Color> ParseColor(std::string_view v, float baseAlpha) {
    v = Unquote(v);
    if (!v.empty() && v[0] == '#') {
        v.remove_prefix(1);
        if (v.size() != 6 && v.size() != 8) return std::nullopt;
        float channel[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < v.size(); i += 2) {
            const auto hi = Hex(v[i]), lo = Hex(v[i + 1]);
            if (!hi || !lo) return std::nullopt;
            // Two digits make one channel: 80 is 8 * 16 + 0 = 128, or about 0.502. With six digits
            // the fourth channel stays 1, so baseAlpha passes through unchanged.
            channel[i / 2] = float(*hi * 16 + *lo) / 255.0f;
        }
        return Color{channel[0], channel[1], channel[2], baseAlpha * channel[3]};
    }
    struct Named {
        const char* name;
        Color color;
    };
    static constexpr Named kNames[] = {
        {"white", {1, 1, 1, 1}},         {"black", {0, 0, 0, 1}},
        {"red", {1, 0, 0, 1}},           {"green", {0, 1, 0, 1}},
        {"blue", {0, 0, 1, 1}},          {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.5f, 0, 1}},     {"purple", {0.63f, 0.13f, 0.94f, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
    };
    const std::string name = Lower(v);
    for (const Named& n : kNames)
        if (name == n.name) return Color{n.color.r, n.color.g, n.color.b, baseAlpha};
    return std::nullopt;
}

std::optional<float> ParseNumber(std::string_view v) {
    v = Unquote(v);
    float out = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    // The whole string must be used up, so 12px is refused instead of read as 12. Infinity and
    // NaN, which from_chars accepts, are refused as well.
    if (ec != std::errc() || end != v.data() + v.size() || !std::isfinite(out)) return std::nullopt;
    return out;
}

std::optional<int> ParseIndex(std::string_view v) {
    v = Unquote(v);
    int out = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    // Negative numbers must not get through, because Flush takes a sprite below 0 to mean a text
    // run.
    if (ec != std::errc() || end != v.data() + v.size() || out < 0) return std::nullopt;
    return out;
}

class Parser {
  public:
    explicit Parser(const TextStyle& base) : base_(base), colors_{base.color}, sizes_{base.size} {}

    std::vector<TextRun> Run(std::string_view text) {
        std::size_t i = 0;
        while (i < text.size()) {
            if (text[i] == '<') {
                // When Tag refuses, only the '<' becomes text and scanning goes on with the next
                // character, so a stray '<' does not swallow a real tag that follows it.
                const std::size_t close = text.find('>', i + 1);
                if (close != std::string_view::npos && Tag(text.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            pending_ += text[i++];
        }
        Flush();
        return std::move(runs_);
    }

  private:
    // Applies a tag; false leaves it to be read as literal text.
    bool Tag(std::string_view tag) {
        // Names are matched on the lowercased copy and values cut from the original. Both have the
        // same length, so the offsets fit either.
        const std::string lower = Lower(tag);
        if (lower == "b") {
            Flush();
            ++bold_;
            return true;
        }
        if (lower == "/b") {
            if (bold_ == 0) return false;
            Flush();
            --bold_;
            return true;
        }
        if (lower == "/color") return PopStack(colors_);
        if (lower == "/size") return PopStack(sizes_);
        if (lower.starts_with("color=")) {
            // The alpha comes from the base style, not the enclosing colour, so nested translucent
            // colours do not multiply up.
            const auto c = ParseColor(tag.substr(6), base_.color.a);
            if (!c) return false;
            Flush();
            colors_.push_back(*c);
            return true;
        }
        if (lower.starts_with("size=")) {
            std::string_view v = Unquote(tag.substr(5));
            const bool percent = !v.empty() && v.back() == '%';
            if (percent) v.remove_suffix(1);
            const auto n = ParseNumber(v);
            if (!n || *n <= 0) return false;
            Flush();
            // A percentage refers to the base size, not the enclosing one: 50% inside 200% with a
            // base of 20 gives 10.
            sizes_.push_back(percent ? base_.size * *n / 100.0f : *n);
            return true;
        }
        std::optional<int> sprite;
        if (lower.starts_with("sprite="))
            sprite = ParseIndex(tag.substr(7));
        else if (lower.starts_with("sprite index="))
            sprite = ParseIndex(tag.substr(13));
        else
            return false;
        if (!sprite) return false;
        Flush();
        TextRun run = Style();
        run.sprite = *sprite;
        runs_.push_back(run);
        return true;
    }

    template <class T>
    bool PopStack(std::vector<T>& stack) {
        // The base entry must stay, since Style() reads back() without a check. A closing tag with
        // nothing open is therefore refused and ends up as literal text.
        if (stack.size() < 2) return false;
        Flush();
        stack.pop_back();
        return true;
    }

    TextRun Style() const {
        TextRun r;
        r.color = colors_.back();
        r.size = sizes_.back();
        r.bold = bold_ > 0;
        return r;
    }

    void Flush() {
        if (pending_.empty()) return;
        TextRun run = Style();
        // Joins text to the previous run if the style is the same, for example after a colour was
        // opened and closed with nothing in between. Sprite runs are not extended.
        if (!runs_.empty()) {
            TextRun& last = runs_.back();
            if (last.sprite < 0 && last.color == run.color && last.size == run.size &&
                last.bold == run.bold) {
                last.text += pending_;
                pending_.clear();
                return;
            }
        }
        run.text = std::move(pending_);
        // A moved-from string is left in an unspecified state, so it is emptied before more
        // characters are added.
        pending_.clear();
        runs_.push_back(std::move(run));
    }

    TextStyle base_;
    std::vector<Color> colors_;
    std::vector<float> sizes_;
    int bold_ = 0;
    std::string pending_;
    std::vector<TextRun> runs_;
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& base) {
    return Parser(base).Run(text);
}

std::string PlainText(std::string_view text) {
    std::string out;
    // Sprite runs are given no text, so sprites drop out of the result along with the tags.
    for (const TextRun& run : ParseRichText(text, TextStyle{})) out += run.text;
    return out;
}

}  // namespace sup
