#pragma once
// Reads and checks data/tutorial.json: four item lists of shelf 0 and two stock-taking lists.
// Whether the lists fit the stock the tutorial orders is TutorialPlan's check.

#include "platform/storage/Json.h"
#include "content/ContentReader.h"
#include "content/TutorialContent.h"

namespace sup {

TutorialContent ReadTutorial(const Json& root, ContentReader& in);

}  // namespace sup
