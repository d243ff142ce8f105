#pragma once
// GostHash94: the hash of GOST R 34.11-94 (step function, control sum, length block,
// zero start vector), its block cipher rounds taking their substitution tables as a
// parameter. The document archive runs it with every table entry 0, so each cipher
// step only exchanges the two words of its block: the hashes its group indexes hold
// are values of that function, not of any published parameter set.

#include <array>
#include <cstddef>
#include <cstdint>

// The four look-up tables of a round: for each byte of the round's input, the two
// substitution nodes' outputs already rotated left by 11 bits.
struct GostSubstitution {
  uint32_t t[4][256] = {};
};

// Tables built from eight 4-bit substitution nodes (node 1 first).
GostSubstitution MakeGostSubstitution(const uint8_t nodes[8][16]);
// The archive's tables: all zero.
const GostSubstitution& ZeroGostSubstitution();

struct GostHash94 {
  uint32_t sum[8] = {};     // control sum, word 0 least significant
  uint32_t hash[8] = {};    // chaining value
  uint32_t length[8] = {};  // bits processed, words 0 and 1
  uint8_t partial[32] = {};
  unsigned partial_count = 0;
  const GostSubstitution* tables = &ZeroGostSubstitution();

  void Reset();
  void Update(const void* bytes, size_t count);
  void Final(uint8_t digest[32]);
  // The step function: h := f(h, m).
  void Compress(uint32_t h[8], const uint32_t m[8]) const;

 private:
  void ProcessBlock(const uint8_t block[32], uint32_t bits);
};
