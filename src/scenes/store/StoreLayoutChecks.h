#pragma once
// Checks of the store layout as a whole, after every field has been read: every place a person
// walks to is on the floor and clear of the obstacles, the scanning positions agree with the
// counter's volume, and the counter and bag have room for the biggest customer's products.

#include "content/ContentError.h"
#include "content/GameContent.h"
#include "scenes/store/StoreLayout.h"

namespace sup {

class ContentReader;

void CheckStoreGeometry(const StoreLayout& layout, ContentReader& in);
ContentErrors CheckLayoutAgainstContent(const StoreLayout& layout, const GameContent& content);

}  // namespace sup
