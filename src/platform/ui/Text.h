#pragma once
// A text label: the words, their size, colour, alignment and wrapping, with rich-text tags
// (see RichText.h) when richText is on.

#include <string>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextAnchor.h"

namespace sup {

class Text : public Graphic {
  public:
    std::string text;
    float fontSize = 36;  // canvas units
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool richText = true;
    bool bold = false;

    // The runs to draw (one run of the raw text when rich text is off).
    std::vector<TextRun> Runs() const;

  private:
    // The last parse, kept while the words and their style stay the same: a label is drawn
    // every frame and seldom changes.
    mutable std::vector<TextRun> runs_;
    mutable std::string parsedText_;
    mutable TextStyle parsedStyle_;
    mutable bool parsedRich_ = false;
    mutable bool parsed_ = false;
};

}  // namespace sup
