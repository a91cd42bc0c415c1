/*
 * Takes characters straight from the stream's buffer and reports each line as whole, too long or
 * the end of input.
 */
#include "app/control/LineReader.h"

namespace sup {

LineReader::Result LineReader::Next(std::string& line) {
    line.clear();
    std::streambuf* buffer = in_.rdbuf();
    if (!buffer) return Result::End;
    using Traits = std::char_traits<char>;
    bool readAny = false;
    for (int c = buffer->sbumpc(); c != Traits::eof(); c = buffer->sbumpc()) {
        readAny = true;
        if (c == '\n') return Result::Line;
        // Tested before the append: with a cap of 4, "abcd" passes and "abcde" is TooLong at the
        // 'e'.
        if (line.size() == maxBytes_) {
            line.clear();
            line.shrink_to_fit();
            for (c = buffer->sbumpc(); c != Traits::eof() && c != '\n'; c = buffer->sbumpc()) {
            }
            return Result::TooLong;
        }
        line.push_back(Traits::to_char_type(c));
    }
    // Reading from the buffer sets no stream flags, so the end is recorded here.
    in_.setstate(std::ios::eofbit);
    return readAny ? Result::Line : Result::End;
}

}  // namespace sup
