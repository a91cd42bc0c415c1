/*
 * Opens an OpenGL ES 3 context that needs no window. Create picks a display, a configuration and a
 * context in turn, makes the context current on the calling thread and reports the first failure
 * through error. Each handle goes into Impl as soon as it exists, so the destructor can clean up
 * after a partial start as well as a full one.
 */
#include "engine/render/EglContext.h"

#include <epoxy/egl.h>

#include <cstring>

namespace sup {

struct EglContext::Impl {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLSurface surface = EGL_NO_SURFACE;
    EGLContext context = EGL_NO_CONTEXT;
};

namespace {

// Matches whole names in a space-separated list. A search for EGL_EXT_platform in
// EGL_EXT_platform_base finds the text, but the next character is an underscore, so it moves on.
// The p == list check keeps p[-1] from reading before the string.
bool HasExtension(const char* list, const char* name) {
    if (!list) return false;
    const std::size_t n = std::strlen(name);
    for (const char* p = std::strstr(list, name); p; p = std::strstr(p + 1, name))
        if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
    return false;
}

// Surfaceless first: it needs neither a display server nor a device node.
EGLDisplay OpenDisplay() {
    // Without a display this asks for the client extensions. EGL returns null where it does not
    // support that, which HasExtension takes as an empty list.
    const char* client = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (HasExtension(client, "EGL_MESA_platform_surfaceless") &&
        HasExtension(client, "EGL_EXT_platform_base")) {
        EGLDisplay d =
            eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        EGLint major = 0, minor = 0;
        if (d != EGL_NO_DISPLAY && eglInitialize(d, &major, &minor)) return d;
    }
    // Also reached when the surfaceless display exists but fails to initialise.
    EGLDisplay d = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    EGLint major = 0, minor = 0;
    if (d != EGL_NO_DISPLAY && eglInitialize(d, &major, &minor)) return d;
    return EGL_NO_DISPLAY;
}

}  // namespace

EglContext::EglContext() : impl_(std::make_unique<Impl>()) {}

std::unique_ptr<EglContext> EglContext::Create(std::string& error) {
    // Owned from the start, so every early return below runs the destructor and releases what was
    // made so far.
    auto ctx = std::unique_ptr<EglContext>(new EglContext());
    Impl& s = *ctx->impl_;
    s.display = OpenDisplay();
    if (s.display == EGL_NO_DISPLAY) {
        error = "no EGL display can be opened (EGL error " + std::to_string(eglGetError()) + ")";
        return nullptr;
    }
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        error = "EGL cannot bind the OpenGL ES API";
        return nullptr;
    }
    const EGLint configAttribs[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE,
                                    EGL_PBUFFER_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // The return value is not needed: count starts at 0, so a failed call looks like one that
    // found no configuration.
    eglChooseConfig(s.display, configAttribs, &config, 1, &count);
    const char* ext = eglQueryString(s.display, EGL_EXTENSIONS);
    const bool surfaceless = HasExtension(ext, "EGL_KHR_surfaceless_context");
    if (count == 0 && !(surfaceless && HasExtension(ext, "EGL_KHR_no_config_context"))) {
        error = "EGL offers no GLES 3 configuration";
        return nullptr;
    }
    const EGLint contextAttribs[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0,
                                     EGL_NONE};
    // A count of 0 gets this far only if the driver can make a context without a configuration.
    s.context = eglCreateContext(s.display, count ? config : EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT,
                                 contextAttribs);
    if (s.context == EGL_NO_CONTEXT) {
        error =
            "EGL cannot create a GLES 3 context (EGL error " + std::to_string(eglGetError()) + ")";
        return nullptr;
    }
    // The renderer draws into its own framebuffer; a tiny pbuffer only serves drivers that
    // cannot make a context current without a surface.
    if (!surfaceless && count) {
        // If this fails, the surface stays EGL_NO_SURFACE and the eglMakeCurrent below reports the
        // error.
        const EGLint pbufferAttribs[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        s.surface = eglCreatePbufferSurface(s.display, config, pbufferAttribs);
    }
    if (!eglMakeCurrent(s.display, s.surface, s.surface, s.context)) {
        error = "EGL cannot make the GLES 3 context current (EGL error " +
                std::to_string(eglGetError()) + ")";
        return nullptr;
    }
    return ctx;
}

EglContext::~EglContext() {
    Impl& s = *impl_;
    if (s.display == EGL_NO_DISPLAY) return;
    // EGL puts off destroying a context while it is current, so it is released first.
    eglMakeCurrent(s.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (s.context != EGL_NO_CONTEXT) eglDestroyContext(s.display, s.context);
    if (s.surface != EGL_NO_SURFACE) eglDestroySurface(s.display, s.surface);
    // The display stays initialised: EGL shares it process-wide, and other contexts may use it.
}

// A context is current per thread, so this is needed after another context was bound or before
// drawing from another thread. EGL refuses if the context is still current elsewhere.
void EglContext::MakeCurrent() const {
    eglMakeCurrent(impl_->display, impl_->surface, impl_->surface, impl_->context);
}

}  // namespace sup
