// The screen read with XGetImage and written with libpng, as 8-bit RGB.
#include "window_screenshot.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <vector>

// The folder is "test-artefacts" beside the directory holding ORVANE_BINARY, so screenshots land
// in the build tree next to the tested program.
std::string test_artefact_folder() {
  const std::filesystem::path folder =
      std::filesystem::path(ORVANE_BINARY).parent_path() / "test-artefacts";
  std::error_code ignored;
  // Errors are swallowed, so the path is returned even when it could not be created; that failure
  // surfaces later as write_png failing to open the file.
  std::filesystem::create_directories(folder, ignored);
  return folder.string();
}

namespace {

// Expects rgb to hold width * height * 3 bytes, row after row, with each pixel stored as red,
// green, blue.
bool write_png(const std::string& path, int width, int height,
               const std::vector<unsigned char>& rgb) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png == nullptr ? nullptr : png_create_info_struct(png);
  // libpng reports errors by jumping back to this setjmp, so this branch frees the write structs
  // and closes the file both on setup failure and on any later write error.
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y)
    png_write_row(png, rgb.data() + static_cast<size_t>(y) * width * 3);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // The result of fclose is returned as well, because buffered bytes are only written on close and
  // can still fail there.
  return std::fclose(file) == 0;
}

}  // namespace

std::string save_screenshot(const std::string& display_name,
                            const std::string& stem) {
  Display* display = XOpenDisplay(display_name.c_str());
  if (display == nullptr) return std::string();
  const Window root = DefaultRootWindow(display);
  XWindowAttributes attributes{};
  XGetWindowAttributes(display, root, &attributes);
  // Reads the whole root window from (0, 0) at its full size, which captures every window on the
  // display.
  XImage* image = XGetImage(display, root, 0, 0, attributes.width,
                            attributes.height, AllPlanes, ZPixmap);
  std::string path;
  if (image != nullptr) {
    std::vector<unsigned char> rgb(static_cast<size_t>(attributes.width) *
                                   attributes.height * 3);
    size_t at = 0;
    for (int y = 0; y < attributes.height; ++y)
      for (int x = 0; x < attributes.width; ++x) {
        const unsigned long pixel = XGetPixel(image, x, y);
        // Each channel is masked and then shifted by 16, 8 or 0 into one byte; for example, pixel
        // 0x336699 with masks 0xff0000, 0xff00 and 0xff gives 0x33, 0x66, 0x99.
        rgb[at++] = static_cast<unsigned char>((pixel & image->red_mask) >> 16);
        rgb[at++] =
            static_cast<unsigned char>((pixel & image->green_mask) >> 8);
        rgb[at++] = static_cast<unsigned char>(pixel & image->blue_mask);
      }
    // The image can be freed here because rgb already holds its own copy of every pixel.
    XDestroyImage(image);
    path = test_artefact_folder() + "/" + stem + ".png";
    if (!write_png(path, attributes.width, attributes.height, rgb))
      path.clear();
  }
  XCloseDisplay(display);
  return path;
}
