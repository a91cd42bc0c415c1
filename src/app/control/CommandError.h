#pragma once
// A command of the control protocol that cannot be carried out; its text is the answer's error.

#include <stdexcept>
#include <string>

namespace sup {

class CommandError : public std::runtime_error {
public:
    explicit CommandError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace sup
