/*
 * Draws frames into a memory surface and turns surfaces into PNG files. Create builds the surface,
 * the software renderer on it and then the drawing context; the destructor takes them down in
 * reverse, since each depends on the one before. Saving encodes the whole PNG into a string
 * through a small SDL stream first, so an encoding error leaves the file untouched.
 */
#include "engine/draw/Screenshot.h"

#include <SDL_image.h>

#include "engine/storage/AtomicFile.h"
#include "engine/Engine.h"

namespace engine {
namespace {

// An SDL stream that appends what is written to a string.
size_t AppendToString(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  auto* out = static_cast<std::string*>(rw->hidden.unknown.data1);
  out->append(static_cast<const char*>(data), size * count);
  // SDL expects the number of items written, not of bytes.
  return count;
}

Sint64 StringSize(SDL_RWops* rw) { return static_cast<Sint64>(static_cast<std::string*>(rw->hidden.unknown.data1)->size()); }

// PNG writing only appends; a seek that asks for anything but the end is refused.
Sint64 SeekEnd(SDL_RWops* rw, Sint64 offset, int whence) {
  // With 100 bytes written, a seek to absolute 100 or by 0 from the current position or the end
  // returns 100; a seek to absolute 0 returns -1.
  const Sint64 end = StringSize(rw);
  if ((whence == RW_SEEK_CUR || whence == RW_SEEK_END) && offset == 0) return end;
  if (whence == RW_SEEK_SET && offset == end) return end;
  return -1;
}

int CloseString(SDL_RWops* rw) {
  // Frees the stream alone; the string belongs to EncodePng's caller.
  SDL_FreeRW(rw);
  return 0;
}

}  // namespace

bool EncodePng(SDL_Surface* surface, std::string& bytes, std::string& error) {
  // The stream appends, so old contents would end up in front of the PNG. After a failure the
  // string may hold part of a picture.
  bytes.clear();
  SDL_RWops* rw = SDL_AllocRW();
  if (rw == nullptr) {
    error = SDL_GetError();
    return false;
  }
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &bytes;
  rw->write = &AppendToString;
  rw->size = &StringSize;
  rw->seek = &SeekEnd;
  rw->read = nullptr;
  rw->close = &CloseString;
  // The final 1 passes the closing of the stream to SDL_image, which is why rw is not freed here
  // on either path.
  const int result = IMG_SavePNG_RW(surface, rw, 1);
  if (result != 0) {
    error = std::string("PNG encoding failed: ") + IMG_GetError();
    return false;
  }
  return true;
}

bool SavePng(SDL_Surface* surface, const std::filesystem::path& file, std::string& error) {
  std::string bytes;
  if (!EncodePng(surface, bytes, error)) return false;
  if (!WriteFileAtomically(file, bytes, &error)) return false;
  // The atomic write keeps its temporary file private; a picture is for
  // anyone to look at.
  namespace fs = std::filesystem;
  // The error code is not looked at: the picture is already written, so a failure to change its
  // permissions still counts as saved.
  std::error_code ec;
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read,
                  fs::perm_options::replace, ec);
  return true;
}

uint32_t SurfaceRgbAt(SDL_Surface* surface, int x, int y) {
  // A point outside the surface reads as 0, the same value as black.
  if (x < 0 || y < 0 || x >= surface->w || y >= surface->h) return 0;
  const int bpp = surface->format->BytesPerPixel;
  const auto* row = static_cast<const uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
  uint32_t value = 0;
  SDL_memcpy(&value, row + static_cast<ptrdiff_t>(x) * bpp, static_cast<size_t>(bpp));
  Uint8 r = 0, g = 0, b = 0;
  SDL_GetRGB(value, surface->format, &r, &g, &b);
  return (uint32_t{r} << 16) | (uint32_t{g} << 8) | b;
}

std::unique_ptr<Screenshot> Screenshot::Create(const Engine& engine, const DrawOptions& options,
                                               std::string& error) {
  // From here an early return runs the destructor, which copes with a partly built object.
  std::unique_ptr<Screenshot> shot(new Screenshot());
  const int w = FrameDrawer::PixelsOf(engine.screen().width, options.scale);
  const int h = FrameDrawer::PixelsOf(engine.screen().height, options.scale);
  shot->surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (shot->surface_ != nullptr) shot->renderer_ = SDL_CreateSoftwareRenderer(shot->surface_);
  // Without a surface the renderer was never made, so this one check covers both failures.
  if (shot->renderer_ == nullptr) {
    error = std::string("no offscreen surface: ") + SDL_GetError();
    return nullptr;
  }
  shot->context_ = DrawContext::Create(shot->renderer_, options, error);
  if (shot->context_ == nullptr) return nullptr;
  return shot;
}

Screenshot::~Screenshot() {
  context_.reset();  // its textures belong to the renderer
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

void Screenshot::Capture(Engine& engine) {
  context_->Draw(engine);
  // SDL may queue drawing commands; presenting carries them out, so the surface holds the finished
  // frame before it is read or saved.
  SDL_RenderPresent(renderer_);
}

bool Screenshot::Save(const std::filesystem::path& file, std::string& error) const {
  return SavePng(surface_, file, error);
}

uint32_t Screenshot::RgbAt(int x, int y) const { return SurfaceRgbAt(surface_, x, y); }

}  // namespace engine
