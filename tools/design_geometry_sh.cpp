// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the window's designed geometry, in screen pixels, and the plot view's world scale as shell
// variables, for the scripts of the end-to-end tests and the benchmarks, which have no other way to
// read the model's definitions. Run at build time; usage: design_geometry_sh OUTPUT_FILE.

#include "design_size.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

using namespace zavrelo;

template <typename Number>
std::string text(Number value)
{
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return std::string(digits, end);
}

void variable(std::string& out, const char* name, const std::string& value)
{
    out += name;
    out += '=';
    out += value;
    out += '\n';
}

// NAME_LEFT, NAME_TOP, NAME_WIDTH, NAME_HEIGHT and NAME_AREA, the place as ImageMagick's WxH+X+Y.
void place(std::string& out, const std::string& name, const PixelRect& p)
{
    variable(out, (name + "_LEFT").c_str(), text(p.left));
    variable(out, (name + "_TOP").c_str(), text(p.top));
    variable(out, (name + "_WIDTH").c_str(), text(p.width));
    variable(out, (name + "_HEIGHT").c_str(), text(p.height));
    variable(out, (name + "_AREA").c_str(),
             text(p.width) + 'x' + text(p.height) + '+' + text(p.left) + '+' + text(p.top));
}

std::string geometry()
{
    std::string out = "# Generated at build time from the model's designed geometry; do not edit.\n"
                      "# Places on the screen of a window at (0,0), in pixels.\n";
    place(out, "WINDOW", pixelsFromTwips(windowTwips));
    place(out, "MONITOR", pixelsFromTwips(monitorTwips));
    place(out, "STATUS_BAR", pixelsFromTwips(statusBarTwips));
    out += "# The plot view with its border, and the inner area that shows the world.\n";
    const PixelRect view = pixelsFromTwips(viewTwips);
    place(out, "VIEW", view);
    place(out, "VIEW_INNER",
          {view.left + viewBorderPixels, view.top + viewBorderPixels, designedViewInnerWidth(),
           designedViewInnerHeight()});
    out += "# The world coordinates of the inner area's top-left and bottom-right corners.\n";
    variable(out, "WORLD_LEFT", text(worldScale.left));
    variable(out, "WORLD_TOP", text(worldScale.top));
    variable(out, "WORLD_RIGHT", text(worldScale.right));
    variable(out, "WORLD_BOTTOM", text(worldScale.bottom));
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: design_geometry_sh OUTPUT_FILE\n");
        return 2;
    }
    const std::string out = geometry();
    std::FILE* file = std::fopen(argv[1], "wb");
    if (!file || std::fwrite(out.data(), 1, out.size(), file) != out.size() || std::fclose(file) != 0) {
        std::fprintf(stderr, "design_geometry_sh: cannot write %s: %s\n", argv[1], std::strerror(errno));
        return 1;
    }
    return 0;
}
