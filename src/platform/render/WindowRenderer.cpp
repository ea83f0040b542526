#include "platform/render/WindowRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <string_view>

namespace felt {

namespace {
// Without a display SDL falls back to drivers that draw nowhere; a window there would run unseen
// until stopped. They are taken only when asked for by name (tests ask for "dummy").
bool DrawsNowhere(std::string_view driver) {
    return (driver == "offscreen" || driver == "dummy") && std::getenv("SDL_VIDEODRIVER") == nullptr;
}

// The window surface of a software renderer is its own pixels; by default SDL would route them
// through a texture of an accelerated renderer each frame. A hint from the environment still wins.
SDL_Renderer* CreateSoftwareRenderer(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

bool SoftwareAsked() {
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return driver != nullptr && std::string_view(driver) == "software";
}

constexpr int kDefaultRefreshRate = 60;
}  // namespace

WindowRenderer::WindowRenderer(Resources& resources, const std::string& title, int width, int height)
    : Renderer(resources) {
    videoStarted_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (videoStarted_ && DrawsNowhere(SDL_GetCurrentVideoDriver())) {
        error_ = "no display to show it on (set DISPLAY, or use --screenshot or --headless)";
        return;
    }
    if (videoStarted_)
        window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                   height, SDL_WINDOW_SHOWN);
    if (window_ == nullptr) {
        error_ = SDL_GetError();
        return;
    }
    SDL_Renderer* native = SoftwareAsked() ? CreateSoftwareRenderer(window_)
                                           : SDL_CreateRenderer(window_, -1,
                                                                SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (native == nullptr) native = CreateSoftwareRenderer(window_);
    if (native == nullptr) {
        error_ = SDL_GetError();
        return;
    }
    int w = width, h = height;
    SDL_GetRendererOutputSize(native, &w, &h);
    // A software window's surface is often 32-bit RGB without alpha: pictures with the same colour
    // layout (plus alpha) are copied onto it without converting each pixel.
    const Uint32 surface = SDL_GetWindowPixelFormat(window_);
    const bool rgb = surface == SDL_PIXELFORMAT_RGB888 || surface == SDL_PIXELFORMAT_ARGB8888;
    Attach(native, w, h, rgb ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32);
    SDL_AddEventWatch(&WindowRenderer::WatchEvent, this);
    watching_ = true;
}

WindowRenderer::~WindowRenderer() {
    if (watching_) SDL_DelEventWatch(&WindowRenderer::WatchEvent, this);
    Release();
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SDL_Surface* WindowRenderer::FrameSurface() const {
    SDL_RendererInfo info{};
    if (window_ == nullptr || Native() == nullptr || SDL_GetRendererInfo(Native(), &info) != 0 ||
        (info.flags & SDL_RENDERER_SOFTWARE) == 0)
        return nullptr;
    return SDL_GetWindowSurface(window_);
}

void WindowRenderer::Present() {
    if (Native() != nullptr) SDL_RenderPresent(Native());
}

int WindowRenderer::WatchEvent(void* self, SDL_Event* event) {
    auto& window = *static_cast<WindowRenderer*>(self);
    if (event->type != SDL_WINDOWEVENT || event->window.windowID != SDL_GetWindowID(window.window_)) return 0;
    switch (event->window.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            window.lost_ = true;
            break;
        default:
            break;
    }
    return 0;
}

bool WindowRenderer::TakeLost() {
    const bool lost = lost_;
    lost_ = false;
    return lost;
}

int WindowRenderer::RefreshRate() const {
    SDL_DisplayMode mode{};
    if (window_ == nullptr || SDL_GetWindowDisplayMode(window_, &mode) != 0 || mode.refresh_rate <= 0)
        return kDefaultRefreshRate;
    return mode.refresh_rate;
}

float WindowRenderer::DisplayDpi() const {
    if (window_ == nullptr) return 0;
    const int display = SDL_GetWindowDisplayIndex(window_);
    float diagonal = 0;
    if (display < 0 || SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) != 0) return 0;
    return diagonal > 0 ? diagonal : 0;
}

bool WindowRenderer::SavePng(const std::string& file) const {
    if (Native() == nullptr) return false;
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, Width(), Height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (picture == nullptr) return false;
    const bool saved = SDL_RenderReadPixels(Native(), nullptr, SDL_PIXELFORMAT_RGBA32, picture->pixels,
                                            picture->pitch) == 0 &&
                       IMG_SavePNG(picture, file.c_str()) == 0;
    SDL_FreeSurface(picture);
    return saved;
}

}  // namespace felt
