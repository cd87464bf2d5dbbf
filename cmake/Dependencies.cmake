find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(ZLIB REQUIRED)
find_package(GIF 5 REQUIRED)
pkg_check_modules(MINIZIP REQUIRED IMPORTED_TARGET minizip)
pkg_check_modules(OPENJPEG REQUIRED IMPORTED_TARGET libopenjp2)
# Encodes the Ogg Vorbis sounds of the demo pack and of the sound tests.
pkg_check_modules(VORBISENC REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)

# Debian's AngelScript ships neither pkg-config nor a CMake file.
find_path(ANGELSCRIPT_INCLUDE_DIR angelscript.h REQUIRED)
find_library(ANGELSCRIPT_LIBRARY angelscript REQUIRED)
find_library(ANGELSCRIPT_ADDON_LIBRARY angelscript-addon REQUIRED)
add_library(AngelScript::AngelScript INTERFACE IMPORTED)
target_include_directories(AngelScript::AngelScript INTERFACE ${ANGELSCRIPT_INCLUDE_DIR})
target_compile_definitions(AngelScript::AngelScript INTERFACE AS_USE_NAMESPACE)
# The add-on library must come before the core on the link line.
target_link_libraries(AngelScript::AngelScript INTERFACE ${ANGELSCRIPT_ADDON_LIBRARY} ${ANGELSCRIPT_LIBRARY})
