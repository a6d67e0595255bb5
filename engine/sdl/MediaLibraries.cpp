// The display, sound, font and picture libraries, opened on their first call (see
// SharedLibrary.h). Each failure value is what the library itself returns when it fails.
#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <cairo.h>
#include <librsvg/rsvg.h>

#include "engine/sdl/SharedLibrary.h"

namespace dusk::engine {

constinit SharedLibrary gSdlLibrary("libSDL2-2.0.so.0");
constinit SharedLibrary gSdlTtfLibrary("libSDL2_ttf-2.0.so.0");
constinit SharedLibrary gSdlMixerLibrary("libSDL2_mixer-2.0.so.0");
constinit SharedLibrary gRsvgLibrary("librsvg-2.so.2");
constinit SharedLibrary gCairoLibrary("libcairo.so.2");
constinit SharedLibrary gGlibLibrary("libglib-2.0.so.0");
constinit SharedLibrary gGobjectLibrary("libgobject-2.0.so.0");

}  // namespace dusk::engine

using dusk::engine::gCairoLibrary;
using dusk::engine::gGlibLibrary;
using dusk::engine::gGobjectLibrary;
using dusk::engine::gRsvgLibrary;
using dusk::engine::gSdlLibrary;
using dusk::engine::gSdlMixerLibrary;
using dusk::engine::gSdlTtfLibrary;

// SDL2. Without it SDL_GetError says which library is missing, so the callers' messages do.
extern "C" const char*(SDL_GetError)(void) {
    using Fn = const char* (*)();
    static const Fn real = reinterpret_cast<Fn>(gSdlLibrary.Find("SDL_GetError"));
    return real ? real() : gSdlLibrary.Error();
}
DUSK_FORWARD(gSdlLibrary, -1, int, SDL_InitSubSystem, (Uint32 flags), (flags))
DUSK_FORWARD(gSdlLibrary, void(), void, SDL_QuitSubSystem, (Uint32 flags), (flags))
DUSK_FORWARD(gSdlLibrary, SDL_FALSE, SDL_bool, SDL_SetHint, (const char* name, const char* value),
             (name, value))
DUSK_FORWARD(gSdlLibrary, nullptr, const char*, SDL_GetCurrentVideoDriver, (void), ())
DUSK_FORWARD(gSdlLibrary, 0, Uint64, SDL_GetPerformanceCounter, (void), ())
DUSK_FORWARD(gSdlLibrary, 1, Uint64, SDL_GetPerformanceFrequency, (void), ())
DUSK_FORWARD(gSdlLibrary, 0, int, SDL_PollEvent, (SDL_Event * event), (event))
DUSK_FORWARD(gSdlLibrary, void(), void, SDL_StartTextInput, (void), ())
DUSK_FORWARD(gSdlLibrary, nullptr, SDL_Window*, SDL_CreateWindow,
             (const char* title, int x, int y, int w, int h, Uint32 flags),
             (title, x, y, w, h, flags))
DUSK_FORWARD(gSdlLibrary, void(), void, SDL_DestroyWindow, (SDL_Window * window), (window))
DUSK_FORWARD(gSdlLibrary, -1, int, SDL_GetWindowDisplayMode,
             (SDL_Window * window, SDL_DisplayMode* mode), (window, mode))
DUSK_FORWARD(gSdlLibrary, nullptr, SDL_Renderer*, SDL_CreateRenderer,
             (SDL_Window * window, int index, Uint32 flags), (window, index, flags))
DUSK_FORWARD(gSdlLibrary, nullptr, SDL_Renderer*, SDL_CreateSoftwareRenderer,
             (SDL_Surface * surface), (surface))
DUSK_FORWARD(gSdlLibrary, void(), void, SDL_DestroyRenderer, (SDL_Renderer * renderer), (renderer))
DUSK_FORWARD(gSdlLibrary, -1, int, SDL_GetRendererInfo,
             (SDL_Renderer * renderer, SDL_RendererInfo* info), (renderer, info))
DUSK_FORWARD(gSdlLibrary, -1, int, SDL_RenderSetLogicalSize,
             (SDL_Renderer * renderer, int w, int h), (renderer, w, h))
DUSK_FORWARD(gSdlLibrary, -1, int, SDL_RenderSetClipRect,
             (SDL_Renderer * renderer, const SDL_Rect* rect), (renderer, rect))
DUSK_FORWARD(gSdlLibrary, -1, int, SDL_SetRenderDrawBlendMode,
             (SDL_Renderer * renderer, SDL_BlendMode mode), (renderer, mode))
DUSK_FORWARD(gSdlLibrary, -1, int, SDL_SetRenderDrawColor,
             (SDL_Renderer * renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a), (renderer, r, g, b, a))
DUSK_FORWARD(gSdlLibrary, -1, int, SDL_RenderClear, (SDL_Renderer * renderer), (renderer))
DUSK_FORWARD(gSdlLibrary, -1, int, SDL_RenderFillRect,
             (SDL_Renderer * renderer, const SDL_Rect* rect), (renderer, rect))
DUSK_FORWARD(gSdlLibrary, -1, int, SDL_RenderCopy,
             (SDL_Renderer * renderer, SDL_Texture* texture, const SDL_Rect* src,
              const SDL_Rect* dst),
             (renderer, texture, src, dst))
DUSK_FORWARD(gSdlLibrary, -1, int, SDL_RenderGeometry,
             (SDL_Renderer * renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
              int numVertices, const int* indices, int numIndices),
             (renderer, texture, vertices, numVertices, indices, numIndices))
DUSK_FORWARD(gSdlLibrary, void(), void, SDL_RenderPresent, (SDL_Renderer * renderer), (renderer))
DUSK_FORWARD(gSdlLibrary, nullptr, SDL_Texture*, SDL_CreateTexture,
             (SDL_Renderer * renderer, Uint32 format, int access, int w, int h),
             (renderer, format, access, w, h))
DUSK_FORWARD(gSdlLibrary, void(), void, SDL_DestroyTexture, (SDL_Texture * texture), (texture))
DUSK_FORWARD(gSdlLibrary, -1, int, SDL_UpdateTexture,
             (SDL_Texture * texture, const SDL_Rect* rect, const void* pixels, int pitch),
             (texture, rect, pixels, pitch))
DUSK_FORWARD(gSdlLibrary, -1, int, SDL_SetTextureAlphaMod, (SDL_Texture * texture, Uint8 alpha),
             (texture, alpha))
DUSK_FORWARD(gSdlLibrary, -1, int, SDL_SetTextureColorMod,
             (SDL_Texture * texture, Uint8 r, Uint8 g, Uint8 b), (texture, r, g, b))
DUSK_FORWARD(gSdlLibrary, -1, int, SDL_SetTextureBlendMode,
             (SDL_Texture * texture, SDL_BlendMode mode), (texture, mode))
DUSK_FORWARD(gSdlLibrary, -1, int, SDL_SetTextureScaleMode,
             (SDL_Texture * texture, SDL_ScaleMode mode), (texture, mode))
DUSK_FORWARD(gSdlLibrary, nullptr, SDL_Surface*, SDL_CreateRGBSurfaceWithFormat,
             (Uint32 flags, int width, int height, int depth, Uint32 format),
             (flags, width, height, depth, format))
DUSK_FORWARD(gSdlLibrary, nullptr, SDL_Surface*, SDL_ConvertSurfaceFormat,
             (SDL_Surface * src, Uint32 format, Uint32 flags), (src, format, flags))
DUSK_FORWARD(gSdlLibrary, void(), void, SDL_FreeSurface, (SDL_Surface * surface), (surface))
DUSK_FORWARD(gSdlLibrary, -1, int, SDL_BuildAudioCVT,
             (SDL_AudioCVT * cvt, SDL_AudioFormat srcFormat, Uint8 srcChannels, int srcRate,
              SDL_AudioFormat dstFormat, Uint8 dstChannels, int dstRate),
             (cvt, srcFormat, srcChannels, srcRate, dstFormat, dstChannels, dstRate))
DUSK_FORWARD(gSdlLibrary, -1, int, SDL_ConvertAudio, (SDL_AudioCVT * cvt), (cvt))

// SDL2_ttf: without it the fonts' estimated metrics are used.
DUSK_FORWARD(gSdlTtfLibrary, 0, int, TTF_WasInit, (void), ())
DUSK_FORWARD(gSdlTtfLibrary, -1, int, TTF_Init, (void), ())
DUSK_FORWARD(gSdlTtfLibrary, nullptr, TTF_Font*, TTF_OpenFont, (const char* file, int size),
             (file, size))
DUSK_FORWARD(gSdlTtfLibrary, void(), void, TTF_CloseFont, (TTF_Font * font), (font))
DUSK_FORWARD(gSdlTtfLibrary, 0, int, TTF_FontAscent, (const TTF_Font* font), (font))
DUSK_FORWARD(gSdlTtfLibrary, 0, int, TTF_FontDescent, (const TTF_Font* font), (font))
DUSK_FORWARD(gSdlTtfLibrary, 0, int, TTF_FontLineSkip, (const TTF_Font* font), (font))
DUSK_FORWARD(gSdlTtfLibrary, -1, int, TTF_GlyphMetrics32,
             (TTF_Font * font, Uint32 ch, int* minx, int* maxx, int* miny, int* maxy, int* advance),
             (font, ch, minx, maxx, miny, maxy, advance))
DUSK_FORWARD(gSdlTtfLibrary, nullptr, SDL_Surface*, TTF_RenderGlyph32_Blended,
             (TTF_Font * font, Uint32 ch, SDL_Color fg), (font, ch, fg))

// SDL2_mixer: without it the game plays silently.
DUSK_FORWARD(gSdlMixerLibrary, -1, int, Mix_OpenAudio,
             (int frequency, Uint16 format, int channels, int chunkSize),
             (frequency, format, channels, chunkSize))
DUSK_FORWARD(gSdlMixerLibrary, 0, int, Mix_AllocateChannels, (int channels), (channels))
DUSK_FORWARD(gSdlMixerLibrary, 0, int, Mix_QuerySpec,
             (int* frequency, Uint16* format, int* channels), (frequency, format, channels))
DUSK_FORWARD(gSdlMixerLibrary, nullptr, Mix_Chunk*, Mix_QuickLoad_RAW, (Uint8 * mem, Uint32 len),
             (mem, len))
DUSK_FORWARD(gSdlMixerLibrary, -1, int, Mix_PlayChannel, (int channel, Mix_Chunk* chunk, int loops),
             (channel, chunk, loops))
DUSK_FORWARD(gSdlMixerLibrary, 0, int, Mix_Volume, (int channel, int volume), (channel, volume))
DUSK_FORWARD(gSdlMixerLibrary, 0, int, Mix_HaltChannel, (int channel), (channel))

// cairo and librsvg: icons and screenshots. Without them icons draw their placeholders and a
// screenshot fails with cairo's message.
DUSK_FORWARD(gCairoLibrary, nullptr, cairo_surface_t*, cairo_image_surface_create,
             (cairo_format_t format, int width, int height), (format, width, height))
DUSK_FORWARD(gCairoLibrary, nullptr, cairo_surface_t*, cairo_image_surface_create_for_data,
             (unsigned char* data, cairo_format_t format, int width, int height, int stride),
             (data, format, width, height, stride))
DUSK_FORWARD(gCairoLibrary, nullptr, unsigned char*, cairo_image_surface_get_data,
             (cairo_surface_t * surface), (surface))
DUSK_FORWARD(gCairoLibrary, 0, int, cairo_image_surface_get_stride, (cairo_surface_t * surface),
             (surface))
DUSK_FORWARD(gCairoLibrary, void(), void, cairo_surface_flush, (cairo_surface_t * surface),
             (surface))
DUSK_FORWARD(gCairoLibrary, void(), void, cairo_surface_destroy, (cairo_surface_t * surface),
             (surface))
DUSK_FORWARD(gCairoLibrary, CAIRO_STATUS_NULL_POINTER, cairo_status_t, cairo_surface_write_to_png,
             (cairo_surface_t * surface, const char* filename), (surface, filename))
extern "C" const char*(cairo_status_to_string)(cairo_status_t status) {
    using Fn = const char* (*)(cairo_status_t);
    static const Fn real = reinterpret_cast<Fn>(gCairoLibrary.Find("cairo_status_to_string"));
    return real ? real(status) : gCairoLibrary.Error();
}
DUSK_FORWARD(gCairoLibrary, nullptr, cairo_t*, cairo_create, (cairo_surface_t * target), (target))
DUSK_FORWARD(gCairoLibrary, void(), void, cairo_destroy, (cairo_t * cr), (cr))
DUSK_FORWARD(gRsvgLibrary, nullptr, RsvgHandle*, rsvg_handle_new_from_data,
             (const guint8* data, gsize length, GError** error), (data, length, error))
DUSK_FORWARD(gRsvgLibrary, FALSE, gboolean, rsvg_handle_render_document,
             (RsvgHandle * handle, cairo_t* cr, const RsvgRectangle* viewport, GError** error),
             (handle, cr, viewport, error))

// GLib's objects and errors, which librsvg and libnotify hand out.
DUSK_FORWARD(gGlibLibrary, void(), void, g_error_free, (GError * error), (error))
DUSK_FORWARD(gGobjectLibrary, void(), void, g_object_unref, (gpointer object), (object))
DUSK_FORWARD(gGobjectLibrary, instance, GTypeInstance*, g_type_check_instance_cast,
             (GTypeInstance * instance, GType type), (instance, type))
