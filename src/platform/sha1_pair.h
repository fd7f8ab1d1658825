#pragma once
// The rounds of the database key's PBKDF2-HMAC-SHA1 two blocks at a time with
// the processor's SHA-1 instructions, where it has them (platform/dao derives
// the key; the crypto library's block steps serve the other processors).
#include <openssl/sha.h>

namespace platform {

// Whether this processor has the SHA-1 instructions (and SSE4.1 beside them).
bool Sha1_Steps_Available();

// The rounds after the first of two blocks side by side on this thread: `inner`
// and `outer` the HMAC key's states, u1 and u2 the blocks' first rounds, out1
// and out2 receive the blocks (the XOR of all their rounds). Only where
// Sha1_Steps_Available().
void Pbkdf2_Sha1_Rounds_Pair(const SHA_CTX& inner, const SHA_CTX& outer, int iterations, const unsigned char* u1,
                             unsigned char* out1, const unsigned char* u2, unsigned char* out2);

}  // namespace platform
