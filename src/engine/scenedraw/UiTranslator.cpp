/*
 * Walks the UI's commands in order and appends matching renderer commands to the draw list. Images
 * look up their sprite in the registry and become a picture, or a plain rectangle when there is
 * none. Text of one style goes out as a single command that the renderer lays out, while mixed
 * styles are measured, broken into lines and placed word by word here. Both text paths use the
 * fonts loaded by the constructor, and without the regular font no text is added.
 */
#include "engine/scenedraw/UiTranslator.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/scenedraw/SpriteRegistry.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer.h"

namespace sup {

namespace {

constexpr int kBaseFontPixels = 32;

TextAlignH AlignH(TextAnchor a) {
    // Cutting at 0.25 and 0.75 sorts the fraction without comparing floats for equality: 0.5 gives
    // Center.
    const float f = AnchorFractionX(a);
    return f < 0.25f ? TextAlignH::Left : (f < 0.75f ? TextAlignH::Center : TextAlignH::Right);
}

TextAlignV AlignV(TextAnchor a) {
    const float f = AnchorFractionFromTop(a);
    return f < 0.25f ? TextAlignV::Top : (f < 0.75f ? TextAlignV::Middle : TextAlignV::Bottom);
}

bool SameStyle(const TextRun& a, const TextRun& b) {
    return a.color == b.color && a.size == b.size && a.bold == b.bold;
}

std::string SpriteTag(int index) {
    return "<sprite=" + std::to_string(index) + ">";
}

// Fits a picture of `size` inside `box`, centred, keeping its proportions.
Rect FitInside(Rect box, Vec2 size) {
    // The smaller ratio wins so that neither side sticks out. A 64 x 64 picture in a 100 x 50 box
    // scales by 0.78125 to 50 x 50 and starts 25 in from the left.
    if (size.x <= 0 || size.y <= 0) return box;
    const float scale = std::min(box.width / size.x, box.height / size.y);
    const float w = size.x * scale, h = size.y * scale;
    return {box.x + (box.width - w) / 2, box.y + (box.height - h) / 2, w, h};
}

// One piece of a flowed text: a word with its trailing spaces, or an inline sprite.
struct Token {
    // Points into the command's own runs, so a token must not outlive the command it came from.
    const TextRun* run;
    std::string text;
    int sprite = -1;
    bool lineBreak = false;  // a hard break comes before this token
    Vec2 size;
    float trailing = 0;  // width of the trailing spaces
};

// Cuts the runs into pieces that may be moved to a new line. "Hi  all\nyou" gives "Hi  ", "all"
// and "you", the last with lineBreak set. A pending break carries over into the next run, so a
// newline that ends one run still moves the first piece of the next.
std::vector<Token> Tokenise(const std::vector<TextRun>& runs) {
    std::vector<Token> out;
    bool pendingBreak = false;
    for (const TextRun& run : runs) {
        if (run.sprite >= 0) {
            out.push_back({&run, {}, run.sprite, pendingBreak});
            pendingBreak = false;
            continue;
        }
        std::size_t i = 0;
        while (i < run.text.size()) {
            if (run.text[i] == '\n') {
                pendingBreak = true;
                ++i;
                continue;
            }
            // When the piece starts with a space, end equals i here, and the skip over spaces
            // below moves it on, so each pass consumes at least one character.
            std::size_t end = run.text.find_first_of(" \n", i);
            if (end == std::string::npos) end = run.text.size();
            while (end < run.text.size() && run.text[end] == ' ') ++end;
            out.push_back({&run, run.text.substr(i, end - i), -1, pendingBreak});
            pendingBreak = false;
            i = end;
        }
    }
    return out;
}

}  // namespace

UiTranslator::UiTranslator(Renderer& renderer, SpriteRegistry& sprites)
    : renderer_(renderer), sprites_(sprites) {
    regular_ = renderer_.LoadFont("DejaVuSans", kBaseFontPixels);
    bold_ = renderer_.LoadFont("DejaVuSans-Bold", kBaseFontPixels);
    if (!regular_.IsValid())
        log::Error("UI drawing: the UI font could not be loaded; no text will show");
    // Both handles may now name the same font, which the destructor checks so as not to destroy it
    // twice.
    if (!bold_.IsValid()) bold_ = regular_;
}

UiTranslator::~UiTranslator() {
    if (bold_.IsValid() && bold_ != regular_) renderer_.DestroyFont(bold_);
    if (regular_.IsValid()) renderer_.DestroyFont(regular_);
}

void UiTranslator::WarnOnce(const std::string& key, const std::string& text) {
    // The insert succeeds only for a new key, so a sprite missing on each frame is logged once.
    // The "sprite:" and "icon:" prefixes keep the two kinds of key apart.
    if (warned_.insert(key).second) log::Warning(text);
}

// The order of the commands is kept, since clips apply to what is added between push and pop. The
// last branch takes whatever is not an image, text or push as a pop, so a new command type needs
// its own branch before it.
void UiTranslator::Translate(const UiCommands& commands, UiDrawList& out) {
    for (const UiDrawCommand& command : commands.commands) {
        if (const auto* image = std::get_if<UiImageCommand>(&command))
            AddImage(*image, out);
        else if (const auto* text = std::get_if<UiTextCommand>(&command))
            AddText(*text, out);
        else if (const auto* clip = std::get_if<UiClipPush>(&command))
            out.PushClip(clip->rect);
        else
            out.PopClip();
    }
}

void UiTranslator::AddImage(const UiImageCommand& image, UiDrawList& out) {
    const Rect r = image.bounds;
    // Leaving before the lookup means an invisible image neither paints its sprite nor warns about
    // a missing one.
    if (r.width <= 0 || r.height <= 0 || image.color.a <= 0) return;
    const SpriteLook* look = image.sprite.empty() ? nullptr : sprites_.Find(image.sprite);
    if (!image.sprite.empty() && !look)
        WarnOnce("sprite:" + image.sprite, "UI drawing: no sprite named \"" + image.sprite +
                                               "\" (on \"" + image.element +
                                               "\"); drawing its colour instead");

    // Fills the renderer does itself go in the command; the others become a clip.
    UiFill fill;
    std::optional<Rect> clip;
    if (image.type == Image::Type::Filled) {
        const float a = maths::Clamp01(image.fillAmount);
        if (a <= 0) return;
        switch (image.fillMethod) {
            case Image::FillMethod::Horizontal:
                // Origin 1 keeps the right-hand part: with x 10, width 100 and an amount of 0.25,
                // the clip starts at 85 and is 25 wide.
                if (image.fillOrigin == 1)
                    clip = Rect{r.x + r.width * (1 - a), r.y, r.width * a, r.height};
                else
                    fill = {FillMethod::Horizontal, a};
                break;
            case Image::FillMethod::Vertical:
                // Origin 1 keeps the top part and other origins the bottom part. At height 40 and
                // amount 0.25, the bottom clip starts 30 below the top and is 10 high.
                if (image.fillOrigin == 1)
                    clip = Rect{r.x, r.y, r.width, r.height * a};
                else
                    clip = Rect{r.x, r.y + r.height * (1 - a), r.width, r.height * a};
                break;
            case Image::FillMethod::Radial360:
                fill = {FillMethod::Radial360, a};
                break;
        }
    }
    // Pushed only after the early returns above, so that it meets its pop at the end. A return
    // added between the two would leave the clip on the list.
    if (clip) out.PushClip(*clip);
    // A sprite whose texture could not be made takes the same path as an unknown one and is drawn
    // as a plain rectangle.
    if (look && look->texture.IsValid()) {
        const Rect drawn = image.preserveAspect ? FitInside(r, look->size) : r;
        UiImage picture;
        picture.rect = drawn;
        picture.texture = look->texture;
        picture.tint = image.color;
        picture.fill = fill;
        out.Add(picture);
        // The letter is sized and placed by the drawn picture, not the full bounds, so it follows
        // the aspect fit. For a picture 100 high it is 40 in size, centred in a band from 10 to
        // 95. It keeps its own ink and takes only the alpha of the image, so it fades along with
        // the picture.
        if (!look->letter.empty() && regular_.IsValid()) {
            UiText letter;
            letter.text = look->letter;
            letter.font = bold_;
            letter.size = drawn.height * 0.4f;
            letter.color = look->letterColor;
            letter.alpha = image.color.a;
            // The silhouettes keep their middle a little low (caps and necks on top).
            letter.rect = {drawn.x, drawn.y + drawn.height * 0.1f, drawn.width,
                           drawn.height * 0.85f};
            letter.alignH = TextAlignH::Center;
            letter.alignV = TextAlignV::Middle;
            letter.wrap = false;
            out.Add(letter);
        }
    } else {
        UiRect plain;
        plain.rect = r;
        plain.color = image.color;
        plain.cornerRadius = image.cornerRadius;
        plain.fill = fill;
        out.Add(plain);
    }
    if (clip) out.PopClip();
}

TextIcon UiTranslator::IconFor(int sprite) {
    if (sprite != 0)
        WarnOnce("icon:" + std::to_string(sprite),
                 "UI drawing: <sprite=" + std::to_string(sprite) +
                     "> has no picture of its own; drawing the cash icon");
    TextIcon icon;
    // The lookup may create the cash texture if nothing has drawn it yet.
    if (const SpriteLook* cash = sprites_.Find("cash")) icon.texture = cash->texture;
    icon.color = {0.98f, 0.76f, 0.18f, 1};
    return icon;
}

void UiTranslator::AddText(const UiTextCommand& text, UiDrawList& out) {
    if (!regular_.IsValid() || text.bounds.width <= 0 || text.bounds.height <= 0) return;
    // Sprite runs are left out of the comparison, so icons between words of one style do not force
    // the slower word layout. A text of icons alone counts as uniform too.
    const TextRun* first = nullptr;
    bool uniform = true;
    for (const TextRun& run : text.runs) {
        if (run.sprite >= 0) continue;
        if (!first)
            first = &run;
        else if (!SameStyle(*first, run))
            uniform = false;
    }
    if (uniform)
        UniformText(text, out);
    else
        FlowText(text, out);
}

void UiTranslator::UniformText(const UiTextCommand& text, UiDrawList& out) {
    UiText cmd;
    const TextRun* style = nullptr;
    // A tag's number picks its picture from the command's icon list, so the list is filled from 0
    // up to the highest number used. The runs "Pay " and sprite 2 give "Pay <sprite=2>" and three
    // icons.
    int maxSprite = -1;
    for (const TextRun& run : text.runs) {
        if (run.sprite >= 0) {
            cmd.text += SpriteTag(run.sprite);
            maxSprite = std::max(maxSprite, run.sprite);
            continue;
        }
        if (!style) style = &run;
        cmd.text += run.text;
    }
    // An empty run list also ends here, so front() below has a run to return.
    if (cmd.text.empty()) return;
    // A label of icons only takes its size from the first run.
    const TextRun& look = style ? *style : text.runs.front();
    cmd.font = font(look.bold);
    cmd.size = look.size;
    cmd.color = look.color;
    cmd.rect = text.bounds;
    cmd.alignH = AlignH(text.alignment);
    cmd.alignV = AlignV(text.alignment);
    cmd.wrap = text.wrap;
    for (int i = 0; i <= maxSprite; ++i) cmd.icons.push_back(IconFor(i));
    if (cmd.color.a > 0) out.Add(std::move(cmd));
}

// Works in three passes: measure the tokens, gather them into lines, then place the lines by the
// alignment. Positions are worked out here, so each piece goes out with wrapping off.
void UiTranslator::FlowText(const UiTextCommand& text, UiDrawList& out) {
    std::vector<Token> tokens = Tokenise(text.runs);
    for (Token& t : tokens) {
        const FontId f = font(t.run->bold);
        // The height of "Ag" stands for the whole line, with a tall letter and a descender, so
        // words without them are not given a lower box. Sprites become squares of that height.
        const float lineH = renderer_.MeasureText(f, t.run->size, "Ag").y;
        if (t.sprite >= 0) {
            t.size = {lineH, lineH};
            continue;
        }
        t.size = renderer_.MeasureText(f, t.run->size, t.text);
        t.size.y = std::max(t.size.y, lineH);
        std::size_t spaces = 0;
        while (spaces < t.text.size() && t.text[t.text.size() - 1 - spaces] == ' ') ++spaces;
        // The width of the spaces is the difference of two measurements: if "word " measures 56
        // and "word" 50, trailing is 6.
        if (spaces > 0)
            t.trailing =
                t.size.x -
                renderer_.MeasureText(f, t.run->size, t.text.substr(0, t.text.size() - spaces)).x;
    }

    struct Line {
        // Tokens from begin up to but not including end. The width leaves out the spaces after the
        // last word, so they do not shift centred or right-aligned lines.
        std::size_t begin, end;
        float width = 0, height = 0;
    };
    std::vector<Line> lines;
    Line line{0, 0};
    float x = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        // Trailing spaces may hang over the edge: with 60 used in a box of 100, a token 45 wide
        // with 5 trailing reaches exactly 100 and stays. The first token of a line is never an
        // overflow, so a word wider than the box gets a line to itself.
        const bool overflows =
            text.wrap && line.end > line.begin && x + t.size.x - t.trailing > text.bounds.width;
        if (t.lineBreak || overflows) {
            lines.push_back(line);
            line = {i, i};
            x = 0;
        }
        line.end = i + 1;
        line.width = x + t.size.x - t.trailing;
        line.height = std::max(line.height, t.size.y);
        // The pen moves by the full width, spaces included, unlike the line width above.
        x += t.size.x;
    }
    if (line.end > line.begin) lines.push_back(line);

    float total = 0;
    for (const Line& l : lines) total += l.height;
    const Rect& box = text.bounds;
    float y = box.y;
    // With a box 100 high and lines of 60 in total, Middle starts 20 down and Bottom 40 down.
    // Lines taller than the box make the offset negative and spill over its top.
    if (AlignV(text.alignment) == TextAlignV::Middle) y += (box.height - total) / 2;
    if (AlignV(text.alignment) == TextAlignV::Bottom) y += box.height - total;
    const float along = AnchorFractionX(text.alignment);
    for (const Line& l : lines) {
        // The fraction shares out the free width: a line of 120 in a box of 200 starts 40 in at
        // 0.5 and 80 in at 1.
        float left = box.x + (box.width - l.width) * along;
        for (std::size_t i = l.begin; i < l.end; ++i) {
            const Token& t = tokens[i];
            UiText piece;
            piece.font = font(t.run->bold);
            piece.size = t.run->size;
            piece.color = t.run->color;
            piece.wrap = false;
            // Pieces share the line's bottom, so a bigger word does not lift the small ones.
            piece.rect = {left, y + l.height - t.size.y, t.size.x + 1, t.size.y};
            // Each sprite piece carries a single icon of its own, so its tag is always number 0,
            // whatever the run's index was.
            if (t.sprite >= 0) {
                piece.text = SpriteTag(0);
                piece.icons.push_back(IconFor(t.sprite));
            } else {
                piece.text = t.text;
            }
            // A fully transparent word is skipped but still takes up its width below. Sprites are
            // added whatever their run's alpha.
            if (piece.color.a > 0 || t.sprite >= 0) out.Add(std::move(piece));
            left += t.size.x;
        }
        y += l.height;
    }
}

}  // namespace sup
