# Builds picture files into the program: writes a header that declares one
# byte array for each file (its name from the file name, dots to underscores)
# and a source file that defines them.
#
# Script mode: cmake -DOUTPUT_DIR=... -DFILES="a.ico|b.gif" -P EmbedResources.cmake
string(REPLACE "|" ";" FILES "${FILES}")

set(header "${OUTPUT_DIR}/lanling_resources.h")
set(source "${OUTPUT_DIR}/lanling_resources.cpp")

set(declarations "")
set(definitions "")
foreach(path IN LISTS FILES)
  get_filename_component(file_name "${path}" NAME)
  string(MAKE_C_IDENTIFIER "${file_name}" symbol)
  file(SIZE "${path}" size)
  file(READ "${path}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "((0x..,){24})" "\\1\n    " bytes "${bytes}")
  string(APPEND declarations "extern const std::uint8_t ${symbol}[${size}];  // ${file_name}\n")
  string(APPEND definitions "const std::uint8_t ${symbol}[${size}] = {\n    ${bytes}\n};\n\n")
endforeach()

file(WRITE "${header}.new"
"// Generated at build time from the files in resources/; do not edit.
#pragma once

#include <cstdint>

namespace lanling::resources {

${declarations}
}  // namespace lanling::resources
")
file(WRITE "${source}.new"
"// Generated at build time from the files in resources/; do not edit.
#include \"lanling_resources.h\"

namespace lanling::resources {

${definitions}}  // namespace lanling::resources
")
# Replace only what changed, so that an unchanged header rebuilds nothing.
file(COPY_FILE "${header}.new" "${header}" ONLY_IF_DIFFERENT)
file(COPY_FILE "${source}.new" "${source}" ONLY_IF_DIFFERENT)
file(REMOVE "${header}.new" "${source}.new")
