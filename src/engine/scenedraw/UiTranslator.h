#pragma once
// Turns the UI's drawing commands (UiCommands.h) into the renderer's screen draw list: plain
// and rounded rectangles, sprites from the registry, fills, clips and text with its rich-text
// runs and inline icons.

#include <string>
#include <unordered_set>

#include "platform/render/RenderHandles.h"
#include "platform/render/UiDrawList.h"
#include "platform/ui/UiCommands.h"

namespace sup {

class Renderer;
class SpriteRegistry;

class UiTranslator {
  public:
    // Loads the regular and bold UI fonts; text draws nothing (logged) if they cannot be had.
    UiTranslator(Renderer& renderer, SpriteRegistry& sprites);
    ~UiTranslator();
    UiTranslator(const UiTranslator&) = delete;
    UiTranslator& operator=(const UiTranslator&) = delete;

    void Translate(const UiCommands& commands, UiDrawList& out);

    FontId font(bool bold) const { return bold ? bold_ : regular_; }

  private:
    void AddImage(const UiImageCommand& image, UiDrawList& out);
    void AddText(const UiTextCommand& text, UiDrawList& out);
    // Runs of one style: one text command, sprites inline.
    void UniformText(const UiTextCommand& text, UiDrawList& out);
    // Runs of several styles: laid out word by word here.
    void FlowText(const UiTextCommand& text, UiDrawList& out);
    TextIcon IconFor(int sprite);
    void WarnOnce(const std::string& key, const std::string& text);

    Renderer& renderer_;
    SpriteRegistry& sprites_;
    FontId regular_;
    FontId bold_;
    std::unordered_set<std::string> warned_;
};

}  // namespace sup
