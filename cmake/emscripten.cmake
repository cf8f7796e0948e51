# Without this flag Emscripten compiles every `catch` away. WebAssembly's own exceptions (every phone browser
# since 2022 has them) make the program a fifth smaller than exceptions through JavaScript.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# The host's include folder would hide Emscripten's C library, so the JSON headers get a folder of their own.
find_path(JSON_INCLUDE_DIR nlohmann/json.hpp PATHS /usr/include /usr/local/include /opt/homebrew/include
  NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/include)
file(CREATE_LINK ${JSON_INCLUDE_DIR}/nlohmann ${PROJECT_BINARY_DIR}/include/nlohmann SYMBOLIC)
include_directories(SYSTEM ${PROJECT_BINARY_DIR}/include)

# A phone fetches the whole program before its first frame.
add_compile_options($<$<CONFIG:MinSizeRel>:-Oz> $<$<CONFIG:MinSizeRel>:-flto>)
add_link_options($<$<CONFIG:MinSizeRel>:-Oz> $<$<CONFIG:MinSizeRel>:-flto>)

# The game asks no object its type at run time; without the type tables the program is smaller.
add_compile_options($<$<CONFIG:MinSizeRel>:-fno-rtti> $<$<CONFIG:MinSizeRel>:-DEMSCRIPTEN_HAS_UNBOUND_TYPE_NAMES=0>)
add_link_options($<$<CONFIG:MinSizeRel>:-fno-rtti>)
