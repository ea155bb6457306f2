# The libraries that the game and its tools call. scripts/packages.txt names their packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)

pkg_check_modules(Window REQUIRED IMPORTED_TARGET sdl2 SDL2_image glesv2)
pkg_check_modules(PictureFiles REQUIRED IMPORTED_TARGET libpng libjpeg)
pkg_check_modules(Fonts REQUIRED IMPORTED_TARGET freetype2 harfbuzz libutf8proc)
pkg_check_modules(Sound REQUIRED IMPORTED_TARGET openal sndfile)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Drawing REQUIRED IMPORTED_TARGET librsvg-2.0 cairo libxml-2.0)
pkg_check_modules(Service REQUIRED IMPORTED_TARGET cpp-httplib sqlite3 libutf8proc)
find_library(CSOUND_LIBRARY csound64 REQUIRED)
