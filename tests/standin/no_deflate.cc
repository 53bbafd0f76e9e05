// Linked with -Wl,--wrap=deflateInit2_: a zlib that cannot start a
// compression, as when it has no memory left.
#include <zlib.h>

extern "C" int __wrap_deflateInit2_(z_streamp, int, int, int, int, int,
                                    const char*, int) {
  return Z_MEM_ERROR;
}
