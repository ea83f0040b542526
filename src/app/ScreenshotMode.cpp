#include "app/ScreenshotMode.h"

#include <iostream>

#include "app/TableDemo.h"
#include "platform/render/FrameDrawer.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/resources/Resources.h"

namespace felt {

int ScreenshotMode::Run(const std::string& file, int width, int height, const std::filesystem::path& assets) {
    Resources resources(assets);
    OffscreenRenderer renderer(resources, width, height);
    if (!renderer.IsOpen()) {
        std::cerr << "felt: cannot draw offscreen at " << width << "x" << height << "\n";
        return 1;
    }
    TableDemo demo(width, height);
    demo.Play();
    FrameDrawer drawer;
    demo.HostView().Draw(renderer, drawer);
    renderer.Present();
    if (!renderer.SavePng(file)) {
        std::cerr << "felt: cannot write " << file << "\n";
        return 1;
    }
    if (resources.LoadedPictureCount() == 0)
        std::cerr << "felt: no pictures found under " << assets << "; the frame is drawn without them\n";
    return 0;
}

}  // namespace felt
