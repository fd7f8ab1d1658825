#include "platform/sha1_pair.h"

#include <cstdint>
#include <cstring>
#include <utility>
#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#include <immintrin.h>
#endif

// Built with the optimiser in every build type (src/CMakeLists.txt): the steps
// are intrinsics a debug build would keep in memory, some ten times slower than
// the crypto library's own block steps, and every database opening waits for them.
namespace platform {

#if defined(__x86_64__) || defined(__i386__)
// The rounds of two of the key's blocks with the processor's SHA-1 instructions.
// A chain's steps each wait for the one before; two chains side by side on one
// processor fill each other's waits, as fast as two processors each with one.
#define SHA1_STEPS __attribute__((target("sha,sse4.1")))

// Whether the processor has the SHA-1 instructions (and SSE4.1 beside them).
bool Sha1_Steps_Available() {
    static const bool has = [] {
        unsigned a = 0, b = 0, c = 0, d = 0;
        if (!__get_cpuid(1, &a, &b, &c, &d) || !(c & bit_SSE4_1) || !(c & bit_SSSE3)) return false;
        return __get_cpuid_count(7, 0, &a, &b, &c, &d) && (b & bit_SHA);
    }();
    return has;
}

namespace {

// A SHA-1 state in registers: A to D in one (A in its top lane, the order of the
// instructions, which is also the order of a message's first four words), E in
// the top lane of another whose other lanes are 0.
struct Sha1_Lanes {
    __m128i abcd;
    __m128i e;
};

// Rounds 4G to 4G+3 of a block, with the message schedule's steps for later
// groups; w holds the message words by groups of four, e the two E values that
// take turns.
template <int G>
SHA1_STEPS inline __attribute__((always_inline)) void sha1Group(Sha1_Lanes& s, __m128i (&w)[4], __m128i (&e)[2]) {
    if constexpr (G == 0) e[0] = _mm_add_epi32(e[0], w[0]);
    else e[G % 2] = _mm_sha1nexte_epu32(e[G % 2], w[G % 4]);
    e[(G + 1) % 2] = s.abcd;
    s.abcd = _mm_sha1rnds4_epu32(s.abcd, e[G % 2], G / 5);
    if constexpr (G >= 1 && G <= 16) w[(G + 3) % 4] = _mm_sha1msg1_epu32(w[(G + 3) % 4], w[G % 4]);
    if constexpr (G >= 2 && G <= 17) w[(G + 2) % 4] = _mm_xor_si128(w[(G + 2) % 4], w[G % 4]);
    if constexpr (G >= 3 && G <= 18) w[(G + 1) % 4] = _mm_sha1msg2_epu32(w[(G + 1) % 4], w[G % 4]);
}

template <int... G>
SHA1_STEPS inline __attribute__((always_inline)) void sha1Groups(Sha1_Lanes& s, __m128i (&w)[4], __m128i (&e)[2],
                                                                 std::integer_sequence<int, G...>) {
    (sha1Group<G>(s, w, e), ...);
}

// The state after the 64-byte block w0..w3 (each four words, the first in the top lane).
SHA1_STEPS inline __attribute__((always_inline)) Sha1_Lanes sha1Block(const Sha1_Lanes& from, __m128i w0, __m128i w1,
                                                                      __m128i w2, __m128i w3) {
    Sha1_Lanes s = from;
    __m128i w[4] = {w0, w1, w2, w3};
    __m128i e[2] = {from.e, from.e};
    sha1Groups(s, w, e, std::make_integer_sequence<int, 20>{});
    // e[0] holds the state before the last group, whose A gives the new E.
    s.e = _mm_sha1nexte_epu32(e[0], from.e);
    s.abcd = _mm_add_epi32(s.abcd, from.abcd);
    return s;
}

// The hash, from an HMAC key's state, of a 20-byte digest: one block of the
// digest, its padding and the length of the key block and the digest.
SHA1_STEPS inline __attribute__((always_inline)) Sha1_Lanes sha1OfDigest(const Sha1_Lanes& state, const Sha1_Lanes& d) {
    const __m128i padding = _mm_set_epi32(0, static_cast<int>(0x80000000u), 0, 0);
    const __m128i bits = _mm_set_epi32(0, 0, 0, (SHA_CBLOCK + SHA_DIGEST_LENGTH) * 8);
    return sha1Block(state, d.abcd, _mm_or_si128(d.e, padding), _mm_setzero_si128(), bits);
}

SHA1_STEPS inline __m128i byteOrderSwap() { return _mm_set_epi64x(0x0001020304050607LL, 0x08090a0b0c0d0e0fLL); }

SHA1_STEPS Sha1_Lanes lanesOfState(const SHA_CTX& c) {
    return {_mm_set_epi32(static_cast<int>(c.h0), static_cast<int>(c.h1), static_cast<int>(c.h2), static_cast<int>(c.h3)),
            _mm_set_epi32(static_cast<int>(c.h4), 0, 0, 0)};
}

SHA1_STEPS Sha1_Lanes lanesOfDigest(const unsigned char* digest) {
    uint32_t e = 0;
    std::memcpy(&e, digest + 16, 4);
    return {_mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(digest)), byteOrderSwap()),
            _mm_set_epi32(static_cast<int>(__builtin_bswap32(e)), 0, 0, 0)};
}

SHA1_STEPS void storeDigest(const Sha1_Lanes& s, unsigned char* to) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_shuffle_epi8(s.abcd, byteOrderSwap()));
    const uint32_t e = __builtin_bswap32(static_cast<uint32_t>(_mm_extract_epi32(s.e, 3)));
    std::memcpy(to + 16, &e, 4);
}

}  // namespace

// The rounds after the first of two blocks at once: u1 and u2 their first
// round's digests, out1 and out2 receive the blocks.
SHA1_STEPS void Pbkdf2_Sha1_Rounds_Pair(const SHA_CTX& inner, const SHA_CTX& outer, int iterations, const unsigned char* u1,
                                     unsigned char* out1, const unsigned char* u2, unsigned char* out2) {
    const Sha1_Lanes in = lanesOfState(inner), out = lanesOfState(outer);
    Sha1_Lanes a = lanesOfDigest(u1), b = lanesOfDigest(u2);
    Sha1_Lanes sumA = a, sumB = b;
    for (int i = 1; i < iterations; ++i) {
        const Sha1_Lanes innerA = sha1OfDigest(in, a), innerB = sha1OfDigest(in, b);
        a = sha1OfDigest(out, innerA);
        b = sha1OfDigest(out, innerB);
        sumA = {_mm_xor_si128(sumA.abcd, a.abcd), _mm_xor_si128(sumA.e, a.e)};
        sumB = {_mm_xor_si128(sumB.abcd, b.abcd), _mm_xor_si128(sumB.e, b.e)};
    }
    storeDigest(sumA, out1);
    storeDigest(sumB, out2);
}
#undef SHA1_STEPS
#else
bool Sha1_Steps_Available() { return false; }
void Pbkdf2_Sha1_Rounds_Pair(const SHA_CTX&, const SHA_CTX&, int, const unsigned char*, unsigned char*, const unsigned char*,
                          unsigned char*) {}
#endif

}  // namespace platform
