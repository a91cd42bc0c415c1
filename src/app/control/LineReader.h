#pragma once
// Reads the control stream line by line with a cap on the length: a longer line is skipped
// as it arrives, never held whole, so no line can take more memory than the cap.

#include <cstddef>
#include <istream>
#include <string>

namespace sup {

class LineReader {
public:
    enum class Result { Line, TooLong, End };

    LineReader(std::istream& in, std::size_t maxBytes) : in_(in), maxBytes_(maxBytes) {}

    // The next line without its '\n' (a last line may lack one). TooLong leaves `line` empty
    // and the stream at the start of the line after it.
    Result Next(std::string& line);
    std::size_t maxBytes() const { return maxBytes_; }

private:
    std::istream& in_;
    const std::size_t maxBytes_;
};

}  // namespace sup
