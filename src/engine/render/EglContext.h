#pragma once
// A GLES 3 context with no window: EGL on Mesa's surfaceless platform, or a pbuffer on the
// default display. Current on the creating thread while it lives.

#include <memory>
#include <string>

namespace sup {

class EglContext {
  public:
    // nullptr, with the reason in `error`, when no display or no GLES 3 context is available.
    static std::unique_ptr<EglContext> Create(std::string& error);
    ~EglContext();
    EglContext(const EglContext&) = delete;
    EglContext& operator=(const EglContext&) = delete;

    void MakeCurrent() const;

  private:
    EglContext();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace sup
