/*
 * Runs tables of renderer and driver names through the two functions that choose between OpenGL
 * and software drawing. `drawsOnProcessor` judges an OpenGL renderer by its name, and
 * `prefersSoftware` adds the driver in use and any renderer asked for by name.
 */
#include "engine/Window.h"

#include <gtest/gtest.h>

namespace zq {
namespace {

// One telltale word is not enough. "LLVM" stands in the llvmpipe names but also in those of the
// AMD and SVGA3D drivers, which must give false, while a layered name such as zink's must give
// true for the llvmpipe inside it.
TEST(RendererChoice, TellsARasteriserOnTheProcessorFromAGpu) {
    struct Case {
        std::string_view glRenderer;
        bool onProcessor;
    };
    for (const auto& [glRenderer, onProcessor] : {
             Case{"llvmpipe (LLVM 15.0.6, 256 bits)", true},
             Case{"softpipe", true},
             Case{"Google SwiftShader", true},
             Case{"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero) (0x0000C0DE)), SwiftShader driver)", true},
             Case{"Software Rasterizer", true},
             Case{"Mesa DRI Software Rasterizer (swrast)", true},
             Case{"zink Vulkan 1.3(llvmpipe (LLVM 15.0.6, 256 bits) (MESA_LLVMPIPE))", true},
             Case{"Apple Software Renderer", true},
             Case{"GDI Generic", true},
             Case{"D3D12 (Microsoft Basic Render Driver)", true},
             Case{"Mesa X11", true},
             // A GPU's driver may be compiled with LLVM too.
             Case{"AMD Radeon RX 6800 (navi21, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false},
             Case{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
             Case{"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
             Case{"virgl (NVIDIA GeForce RTX 3060)", false},
             Case{"SVGA3D; build: RELEASE;  LLVM;", false},
             Case{"Apple M1", false},
             // Not OpenGL at all.
             Case{"", false},
         })
        EXPECT_EQ(drawsOnProcessor(glRenderer), onProcessor) << glRenderer;
}

// True needs three things at once: no renderer named, a driver of the OpenGL family, and a
// renderer on the processor. So llvmpipe under "opengl" gives true with nothing named, yet false
// once "opengl" is named, and a driver that is "software" already gives false.
TEST(RendererChoice, SoftwareTakesThePlaceOfAnyOpenGlOnTheProcessorUnlessARendererIsNamed) {
    struct Case {
        std::string_view named, driver, glRenderer;
        bool software;
    };
    constexpr std::string_view kLlvmpipe = "llvmpipe (LLVM 15.0.6, 256 bits)";
    for (const auto& [named, driver, glRenderer, software] : {
             Case{"", "opengl", kLlvmpipe, true},
             Case{"", "opengles2", kLlvmpipe, true},
             Case{"", "opengles", "Software Rasterizer", true},
             Case{"", "opengl", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
             Case{"", "opengles2", "Mali-G78", false},
             Case{"", "software", "", false},
             Case{"opengl", "opengl", kLlvmpipe, false},
             Case{"opengles2", "opengles2", kLlvmpipe, false},
             Case{"software", "software", "", false},
         })
        EXPECT_EQ(prefersSoftware(named, driver, glRenderer), software) << named << ' ' << driver << ' ' << glRenderer;
}

} // namespace
} // namespace zq
