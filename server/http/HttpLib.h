#pragma once

// Debian's cpp-httplib is the split build: the header declares, libcpp-httplib.so defines. The
// classes must be seen with the options the library was built with, or their layout differs.
// (The game's platform layer has the same few lines; the server does not include the platform.)
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#ifndef CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#endif
#ifndef CPPHTTPLIB_BROTLI_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#endif
#include <httplib.h>
