#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace assetgen {

// A zlib stream (header, one deflate block with the fixed Huffman codes,
// Adler-32) of `data`. Repeats are found greedily in a 32 KiB window. The
// output depends only on the input, so generated files stay byte-identical
// whatever compression library a machine has.
std::vector<std::uint8_t> zlib_compress(std::span<const std::uint8_t> data);

}  // namespace assetgen
