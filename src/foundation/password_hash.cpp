/*
 * Turns passwords into self-describing hash texts and checks passwords against them. A new hash
 * draws a random salt, runs the derivation and joins scheme, round count, salt and hash with "$";
 * checking splits that text and repeats the derivation with the values found in it. Because the
 * derivation is slow, a hash can be started early on another thread and waits in a list, guarded
 * by a mutex, until the same password is asked for.
 */
#include "foundation/password_hash.h"

#include <QByteArray>
#include <QStringList>

// The SHA-256 block functions are marked deprecated in favour of the EVP
// interface, whose contexts are allocated afresh for each of the many rounds.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <cstring>
#include <future>
#include <mutex>
#include <utility>
#include <vector>

namespace {

// Applies to new hashes only: the count is written into each text and Verify_Password reads it
// from there, so changing it leaves stored hashes valid.
constexpr int kIterations = 200000;
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;
constexpr const char* kScheme = "pbkdf2-sha256";

// HMAC-SHA256 with the key's inner and outer states computed once.
struct Hmac_Sha256 {
    SHA256_CTX inner{}, outer{};

    explicit Hmac_Sha256(const QByteArray& key) {
        unsigned char block[SHA256_CBLOCK] = {};
        // HMAC needs a key of exactly one 64-byte block: a longer key is replaced by its 32-byte
        // digest, and the zeroed array pads a shorter one.
        if (key.size() > SHA256_CBLOCK) SHA256(reinterpret_cast<const unsigned char*>(key.constData()),
                                               static_cast<size_t>(key.size()), block);
        else std::memcpy(block, key.constData(), static_cast<size_t>(key.size()));
        unsigned char pad[SHA256_CBLOCK];
        for (int i = 0; i < SHA256_CBLOCK; ++i) pad[i] = block[i] ^ 0x36;
        SHA256_Init(&inner);
        SHA256_Update(&inner, pad, sizeof pad);
        for (int i = 0; i < SHA256_CBLOCK; ++i) pad[i] = block[i] ^ 0x5c;
        SHA256_Init(&outer);
        SHA256_Update(&outer, pad, sizeof pad);
        OPENSSL_cleanse(block, sizeof block);
        OPENSSL_cleanse(pad, sizeof pad);
    }
    ~Hmac_Sha256() {
        OPENSSL_cleanse(&inner, sizeof inner);
        OPENSSL_cleanse(&outer, sizeof outer);
    }
    void mac(const unsigned char* data, size_t size, unsigned char* out) const {
        // Working on copies leaves both prepared states intact for the next round. The data is
        // absorbed before `out` is written, so both may be the same buffer, as derive uses it.
        SHA256_CTX c = inner;
        SHA256_Update(&c, data, size);
        SHA256_Final(out, &c);
        c = outer;
        SHA256_Update(&c, out, SHA256_DIGEST_LENGTH);
        SHA256_Final(out, &c);
        OPENSSL_cleanse(&c, sizeof c);
    }
};

// PBKDF2-HMAC-SHA256 (RFC 8018).
QByteArray derive(const QString& password, const QByteArray& salt, int iterations, int length) {
    QByteArray utf8 = password.toUtf8();
    const Hmac_Sha256 hmac(utf8);
    OPENSSL_cleanse(utf8.data(), static_cast<size_t>(utf8.size()));
    QByteArray out;
    QByteArray first = salt + QByteArray(4, '\0');
    // Each pass yields 32 bytes, with the block number, counted from 1, appended to the salt in
    // big-endian order. A length of 32 takes one pass; 40 would take two and be cut from 64 bytes.
    for (uint32_t block = 1; out.size() < length; ++block) {
        first[salt.size()] = static_cast<char>(block >> 24);
        first[salt.size() + 1] = static_cast<char>(block >> 16);
        first[salt.size() + 2] = static_cast<char>(block >> 8);
        first[salt.size() + 3] = static_cast<char>(block);
        unsigned char u[SHA256_DIGEST_LENGTH], t[SHA256_DIGEST_LENGTH];
        hmac.mac(reinterpret_cast<const unsigned char*>(first.constData()), static_cast<size_t>(first.size()), u);
        std::memcpy(t, u, sizeof t);
        // Starts at 1 because the mac over salt and block number above was already the first
        // round.
        for (int i = 1; i < iterations; ++i) {
            hmac.mac(u, sizeof u, u);
            for (size_t k = 0; k < sizeof t; ++k) t[k] ^= u[k];
        }
        out.append(reinterpret_cast<const char*>(t), sizeof t);
        OPENSSL_cleanse(u, sizeof u);
        OPENSSL_cleanse(t, sizeof t);
    }
    out.truncate(length);
    return out;
}

}  // namespace

namespace {

QString hashNow(const QString& password) {
    QByteArray salt(kSaltBytes, '\0');
    // Without a random salt the result is empty, a text Verify_Password rejects because it has one
    // part instead of four.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), kSaltBytes) != 1) return QString();
    const QByteArray hash = derive(password, salt, kIterations, kHashBytes);
    if (hash.isEmpty()) return QString();
    return QString(kScheme) + "$" + QString::number(kIterations) + "$" + QString::fromLatin1(salt.toBase64()) + "$" +
           QString::fromLatin1(hash.toBase64());
}

// The hashes begun ahead and not yet handed out, by their password.
std::mutex aheadMutex;
std::vector<std::pair<QString, std::shared_future<QString>>> ahead;

}  // namespace

void Hash_Password_Ahead(const QString& password) {
    // The last future of a std::async task waits for its thread when destroyed; keeping it in
    // `ahead` lets this function return at once.
    std::shared_future<QString> hash = std::async(std::launch::async, hashNow, password).share();
    const std::lock_guard<std::mutex> lock(aheadMutex);
    ahead.emplace_back(password, std::move(hash));
}

QString Hash_Password(const QString& password) {
    std::shared_future<QString> begun;
    {
        const std::lock_guard<std::mutex> lock(aheadMutex);
        for (auto it = ahead.begin(); it != ahead.end(); ++it) {
            if (it->first != password) continue;
            begun = std::move(it->second);
            // Removed under the lock, so no second caller gets the same salt and hash. The loop
            // must end here, as erase invalidates the iterator.
            ahead.erase(it);
            break;
        }
    }
    // Waits after the lock is released, so other threads can use the list meanwhile.
    return begun.valid() ? begun.get() : hashNow(password);
}

QString Default_Credential_Hash(const QString& password, const char* shippedPassword, const char* shippedHash) {
    return password == QLatin1String(shippedPassword) ? QString::fromLatin1(shippedHash) : Hash_Password(password);
}

void Default_Credential_Hash_Ahead(const QString& password, const char* shippedPassword) {
    // The condition mirrors Default_Credential_Hash; a hash started for the shipped default would
    // not be collected there.
    if (password != QLatin1String(shippedPassword)) Hash_Password_Ahead(password);
}

bool Verify_Password(const QString& password, const QString& stored) {
    const QStringList parts = stored.split('$');
    if (parts.size() != 4 || parts[0] != kScheme) return false;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    // The upper bound keeps a damaged count from tying up the caller for a very long time.
    if (!ok || iterations < 1 || iterations > 10000000) return false;
    const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
    const QByteArray expected = QByteArray::fromBase64(parts[3].toLatin1());
    if (salt.isEmpty() || expected.isEmpty()) return false;
    const QByteArray actual = derive(password, salt, iterations, static_cast<int>(expected.size()));
    // CRYPTO_memcmp compares one given number of bytes, so the lengths must agree first.
    if (actual.size() != expected.size()) return false;
    return CRYPTO_memcmp(actual.constData(), expected.constData(), static_cast<size_t>(actual.size())) == 0;
}
