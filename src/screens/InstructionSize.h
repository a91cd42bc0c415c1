#pragma once
// The four sizes of the tutorial bubble, indexing the tutorial record's size records.

namespace sup {

enum class InstructionSize { ultraSmall = 0, small = 1, medium = 2, large = 3 };

}  // namespace sup
