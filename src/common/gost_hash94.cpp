#include "common/gost_hash94.h"

#include <cstring>

namespace gost_hash94 {

// One 64-bit block enciphered under the key (32 rounds, key words 0..7 three times,
// then 7..0); returns the two words exchanged, as the cipher's output.
void Encrypt(const GostSubstitution& s, const uint32_t key[8], uint32_t& low, uint32_t& high) {
  uint32_t r = low, l = high;
  auto f = [&s](uint32_t x) {
    return s.t[0][x & 0xFF] ^ s.t[1][(x >> 8) & 0xFF] ^ s.t[2][(x >> 16) & 0xFF] ^ s.t[3][x >> 24];
  };
  for (int round = 0; round < 32; round += 2) {
    const int k = round < 24 ? round % 8 : 7 - round % 8;
    const int k2 = round < 24 ? k + 1 : k - 1;
    l ^= f(key[k] + r);
    r ^= f(key[k2] + l);
  }
  low = l;
  high = r;
}

// P: the byte permutation of the key generation.
void Permute(const uint32_t w[8], uint32_t key[8]) {
  uint8_t in[32], out[32];
  for (int i = 0; i < 8; ++i)
    for (int b = 0; b < 4; ++b) in[4 * i + b] = static_cast<uint8_t>(w[i] >> (8 * b));
  for (int i = 0; i < 4; ++i)
    for (int k = 0; k < 8; ++k) out[i + 4 * k] = in[8 * i + k];
  for (int i = 0; i < 8; ++i)
    key[i] = out[4 * i] | (out[4 * i + 1] << 8) | (out[4 * i + 2] << 16) | (static_cast<uint32_t>(out[4 * i + 3]) << 24);
}

// A: (y1 ^ y2, y4, y3, y2) of the four 64-bit parts, y1 least significant.
void TransformA(uint32_t y[8]) {
  const uint32_t l = y[0] ^ y[2], r = y[1] ^ y[3];
  for (int i = 0; i < 6; ++i) y[i] = y[i + 2];
  y[6] = l;
  y[7] = r;
}

// ψ^n: ψ moves the sixteen 16-bit words one place down and puts
// η1 ^ η2 ^ η3 ^ η4 ^ η13 ^ η16 on top; n steps run along a longer sequence.
void PsiTimes(uint16_t x[16], int n) {
  uint16_t run[16 + 61];
  memcpy(run, x, 16 * sizeof(uint16_t));
  for (int k = 0; k < n; ++k)
    run[k + 16] = run[k] ^ run[k + 1] ^ run[k + 2] ^ run[k + 3] ^ run[k + 12] ^ run[k + 15];
  memcpy(x, run + n, 16 * sizeof(uint16_t));
}

void ToHalves(const uint32_t w[8], uint16_t x[16]) {
  for (int i = 0; i < 8; ++i) {
    x[2 * i] = static_cast<uint16_t>(w[i]);
    x[2 * i + 1] = static_cast<uint16_t>(w[i] >> 16);
  }
}

void FromHalves(const uint16_t x[16], uint32_t w[8]) {
  for (int i = 0; i < 8; ++i) w[i] = x[2 * i] | (static_cast<uint32_t>(x[2 * i + 1]) << 16);
}

// C3 of the key generation, as eight words, word 0 least significant.
constexpr uint32_t kC3[8] = {0xff00ff00, 0xff00ff00, 0x00ff00ff, 0x00ff00ff,
                             0x00ffff00, 0xff0000ff, 0x000000ff, 0xff00ffff};

}  // namespace gost_hash94

GostSubstitution MakeGostSubstitution(const uint8_t nodes[8][16]) {
  GostSubstitution s;
  auto rotl11 = [](uint32_t x) { return (x << 11) | (x >> 21); };
  for (int table = 0; table < 4; ++table)
    for (int x = 0; x < 256; ++x) {
      const uint32_t low = nodes[2 * table][x & 0x0F], high = nodes[2 * table + 1][x >> 4];
      s.t[table][x] = rotl11((low | (high << 4)) << (8 * table));
    }
  return s;
}

const GostSubstitution& ZeroGostSubstitution() {
  static const GostSubstitution zero;
  return zero;
}

void GostHash94::Reset() {
  const GostSubstitution* keep = tables;
  *this = GostHash94();
  tables = keep;
}

void GostHash94::Compress(uint32_t h[8], const uint32_t m[8]) const {
  using namespace gost_hash94;
  uint32_t u[8], v[8], w[8], key[8], s[8];
  if (tables == &ZeroGostSubstitution()) {
    // With zero tables every cipher step only exchanges the words of its block.
    for (int i = 0; i < 8; i += 2) {
      s[i] = h[i + 1];
      s[i + 1] = h[i];
    }
  } else {
    memcpy(u, h, sizeof u);
    memcpy(v, m, sizeof v);
    for (int i = 0; i < 8; i += 2) {
      for (int j = 0; j < 8; ++j) w[j] = u[j] ^ v[j];
      Permute(w, key);
      s[i] = h[i];
      s[i + 1] = h[i + 1];
      Encrypt(*tables, key, s[i], s[i + 1]);
      if (i == 6) break;
      TransformA(u);
      if (i == 2)
        for (int j = 0; j < 8; ++j) u[j] ^= kC3[j];
      TransformA(v);
      TransformA(v);
    }
  }
  // H' = ψ^61(H ^ ψ(M ^ ψ^12(S)))
  uint16_t x[16], y[16];
  ToHalves(s, x);
  PsiTimes(x, 12);
  ToHalves(m, y);
  for (int j = 0; j < 16; ++j) x[j] ^= y[j];
  PsiTimes(x, 1);
  ToHalves(h, y);
  for (int j = 0; j < 16; ++j) x[j] ^= y[j];
  PsiTimes(x, 61);
  FromHalves(x, h);
}

void GostHash94::ProcessBlock(const uint8_t block[32], uint32_t bits) {
  uint32_t m[8];
  for (int i = 0; i < 8; ++i)
    m[i] = block[4 * i] | (block[4 * i + 1] << 8) | (block[4 * i + 2] << 16) |
           (static_cast<uint32_t>(block[4 * i + 3]) << 24);
  uint64_t carry = 0;
  for (int i = 0; i < 8; ++i) {
    carry += static_cast<uint64_t>(sum[i]) + m[i];
    sum[i] = static_cast<uint32_t>(carry);
    carry >>= 32;
  }
  Compress(hash, m);
  const uint32_t before = length[0];
  length[0] += bits;
  if (length[0] < before) ++length[1];
}

void GostHash94::Update(const void* bytes, size_t count) {
  const uint8_t* in = static_cast<const uint8_t*>(bytes);
  while (partial_count < 32 && count > 0) {
    partial[partial_count++] = *in++;
    --count;
  }
  if (partial_count < 32) return;
  if (count == 0) return;  // a full block waits for more input or Final
  ProcessBlock(partial, 256);
  while (count > 32) {
    ProcessBlock(in, 256);
    in += 32;
    count -= 32;
  }
  memcpy(partial, in, count);
  partial_count = static_cast<unsigned>(count);
}

void GostHash94::Final(uint8_t digest[32]) {
  if (partial_count > 0) {
    memset(partial + partial_count, 0, 32 - partial_count);
    ProcessBlock(partial, 8 * partial_count);
  }
  Compress(hash, length);
  Compress(hash, sum);
  for (int i = 0; i < 8; ++i)
    for (int b = 0; b < 4; ++b) digest[4 * i + b] = static_cast<uint8_t>(hash[i] >> (8 * b));
}
