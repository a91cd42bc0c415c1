#pragma once
// The outcome of a file operation that has nothing to return: an empty error means it worked;
// the error names the path.

#include "platform/core/Result.h"

namespace sup {

using FileResult = Result<>;

}  // namespace sup
