# cmake -DINPUT=<file> -DOUTPUT=<file.cpp> -DSYMBOL=<name> -P EmbedFile.cmake
#
# Writes the bytes of INPUT as a C++ array, `extern const unsigned char
# SYMBOL[]` with `extern const std::size_t SYMBOL_size`. Plain C++, so every
# compiler and target takes it (no assembler directives); a string literal of
# escapes rather than a list of numbers, which compilers read many times faster.
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
# 64 bytes a line, each line a literal of its own; every byte becomes \xNN.
string(REPEAT "[0-9a-f]" 128 line_of_digits)
string(REGEX REPLACE "(${line_of_digits})" "\\1\n" lines "${hex}")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" lines "${lines}")
string(REPLACE "\n" "\"\n    \"" lines "${lines}")
file(WRITE "${OUTPUT}.new"
"// Generated from ${INPUT} by EmbedFile.cmake; do not edit.
#include <cstddef>

// The file's bytes; the literal's closing zero is not counted in the size.
extern const unsigned char ${SYMBOL}[];
extern const std::size_t ${SYMBOL}_size;
alignas(16) const unsigned char ${SYMBOL}[] =
    \"${lines}\";
const std::size_t ${SYMBOL}_size = ${size};
")
# Only a changed file touches the output, so nothing else rebuilds.
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
