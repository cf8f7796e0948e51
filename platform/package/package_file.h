#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>

#include "platform/package/package.h"

namespace brellik {

struct PackageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A package file is a magic word, a checksum, and blocks that each begin with their length: the package in
/// CBOR, then its pictures and sounds, which the CBOR parser would copy a byte at a time.
Bytes encodePackage(const Package& package);

/// Throws PackageError unless the file is whole and every index and frame number in it is in range.
Package decodePackage(std::span<const std::uint8_t> file);

/// 64-bit FNV-1a.
std::uint64_t contentHash(std::span<const std::uint8_t> bytes);

}  // namespace brellik
