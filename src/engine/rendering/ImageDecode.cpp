/*
 * Turns the bytes of a picture file into a texture, choosing the PNG or JPEG path by the signature
 * at the front. Both paths read the header, check the size against the caps before allocating
 * pixels, decode to top-first RGBA rows and end in one shared step that flips them. Failures come
 * back as null. The JPEG path also has to turn libjpeg's callback errors into a return, which it
 * does with a jump.
 */
#include "engine/rendering/ImageDecode.h"

#include <png.h>
// jpeglib.h needs the standard types first.
#include <cstddef>
#include <cstdio>
#include <csetjmp>
#include <jpeglib.h>

#include <memory>
#include <vector>

namespace engine {
namespace {

// The caps are inclusive: with the defaults 4096 by 4096 passes and 4097 by 1 does not.
bool Fits(uint64_t width, uint64_t height, const ImageLimits& limits) {
  return width > 0 && height > 0 && width <= static_cast<uint64_t>(limits.max_width) &&
         height <= static_cast<uint64_t>(limits.max_height);
}

// Rows of RGBA bytes, top row first, into a texture whose row 0 is the bottom.
std::shared_ptr<Texture2D> ToTexture(const std::vector<uint8_t>& rgba, int width, int height) {
  auto texture = std::make_shared<Texture2D>(width, height, false);
  std::vector<Color32> texels(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    // With a height of 3, y = 0 reads source row 2 and y = 2 reads source row 0.
    const uint8_t* row = rgba.data() + static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) * 4;
    for (int x = 0; x < width; ++x) {
      const uint8_t* p = row + static_cast<size_t>(x) * 4;
      texels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = Color32{p[0], p[1], p[2], p[3]};
    }
  }
  texture->SetPixels32(texels);
  texture->Apply();
  return texture;
}

std::shared_ptr<Texture2D> DecodePng(std::span<const uint8_t> bytes, const ImageLimits& limits) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return nullptr;
  // Only the header has been read here, so an oversized picture is refused before its pixel buffer
  // exists.
  if (!Fits(image.width, image.height, limits)) {
    png_image_free(&image);
    return nullptr;
  }
  // Set before PNG_IMAGE_SIZE, which depends on it: RGBA takes 4 bytes a pixel, so 100 by 50 needs
  // 20000 bytes.
  image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
    png_image_free(&image);
    return nullptr;
  }
  return ToTexture(rgba, static_cast<int>(image.width), static_cast<int>(image.height));
}

// The manager must stay the first member, because the callbacks cast libjpeg's pointer to it back
// to the whole struct.
struct JpegError {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  // libjpeg goes on over corrupt or missing data with a warning; such a
  // picture is not whole.
  bool corrupt = false;
};

// libjpeg requires that error_exit never returns, so this jumps back to the setjmp in DecodeJpeg.
void OnJpegError(j_common_ptr info) {
  auto* error = reinterpret_cast<JpegError*>(info->err);
  std::longjmp(error->jump, 1);
}

void OnJpegMessage(j_common_ptr info, int level) {
  // Warnings have level -1; trace messages start at 0 and are dropped.
  if (level < 0) reinterpret_cast<JpegError*>(info->err)->corrupt = true;
}

std::shared_ptr<Texture2D> DecodeJpeg(std::span<const uint8_t> bytes, const ImageLimits& limits) {
  jpeg_decompress_struct info{};
  JpegError error{};
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = &OnJpegError;
  error.manager.emit_message = &OnJpegMessage;
  // The buffers live behind a pointer set before the jump point, so that
  // the error path frees them whatever the decoder had done.
  struct Buffers {
    std::vector<uint8_t> rgb;
    std::vector<uint8_t> rgba;
  };
  auto buffers = std::make_unique<Buffers>();
  std::vector<uint8_t>& rgb = buffers->rgb;
  std::vector<uint8_t>& rgba = buffers->rgba;
  if (setjmp(error.jump) != 0) {
    jpeg_destroy_decompress(&info);
    return nullptr;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || !Fits(info.image_width, info.image_height, limits)) {
    jpeg_destroy_decompress(&info);
    return nullptr;
  }
  // Goes after the header read, which sets the defaults, and before the start, which fixes the
  // output format.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  const int width = static_cast<int>(info.output_width);
  const int height = static_cast<int>(info.output_height);
  rgb.resize(static_cast<size_t>(width) * 3);
  rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = rgb.data();
    // Taken before the read, which advances output_scanline.
    size_t y = info.output_scanline;
    if (jpeg_read_scanlines(&info, &row, 1) != 1) break;
    for (int x = 0; x < width; ++x) {
      uint8_t* p = rgba.data() + (y * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
      p[0] = rgb[static_cast<size_t>(x) * 3];
      p[1] = rgb[static_cast<size_t>(x) * 3 + 1];
      p[2] = rgb[static_cast<size_t>(x) * 3 + 2];
      p[3] = 255;
    }
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  // Tested last, since warnings can arrive up to the end of decoding.
  if (error.corrupt) return nullptr;
  return ToTexture(rgba, width, height);
}

}  // namespace

std::shared_ptr<Texture2D> DecodeImage(std::span<const uint8_t> bytes, const ImageLimits& limits) {
  // The length test comes first because the signature check reads 8 bytes.
  if (bytes.size() >= 8 && png_sig_cmp(bytes.data(), 0, 8) == 0) return DecodePng(bytes, limits);
  if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return DecodeJpeg(bytes, limits);
  return nullptr;
}

}  // namespace engine
