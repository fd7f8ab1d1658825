#include "foundation/password_hash.h"

#include <QByteArray>
#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace {

constexpr int kIterations = 200000;
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;
constexpr const char* kScheme = "pbkdf2-sha256";

QByteArray derive(const QString& password, const QByteArray& salt, int iterations, int length) {
    QByteArray utf8 = password.toUtf8();
    QByteArray out(length, '\0');
    const int ok = PKCS5_PBKDF2_HMAC(utf8.constData(), static_cast<int>(utf8.size()),
                                     reinterpret_cast<const unsigned char*>(salt.constData()),
                                     static_cast<int>(salt.size()), iterations, EVP_sha256(), length,
                                     reinterpret_cast<unsigned char*>(out.data()));
    OPENSSL_cleanse(utf8.data(), static_cast<size_t>(utf8.size()));
    return ok == 1 ? out : QByteArray();
}

}  // namespace

QString Hash_Password(const QString& password) {
    QByteArray salt(kSaltBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), kSaltBytes) != 1) return QString();
    const QByteArray hash = derive(password, salt, kIterations, kHashBytes);
    if (hash.isEmpty()) return QString();
    return QString(kScheme) + "$" + QString::number(kIterations) + "$" + QString::fromLatin1(salt.toBase64()) + "$" +
           QString::fromLatin1(hash.toBase64());
}

bool Verify_Password(const QString& password, const QString& stored) {
    const QStringList parts = stored.split('$');
    if (parts.size() != 4 || parts[0] != kScheme) return false;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    if (!ok || iterations < 1 || iterations > 10000000) return false;
    const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
    const QByteArray expected = QByteArray::fromBase64(parts[3].toLatin1());
    if (salt.isEmpty() || expected.isEmpty()) return false;
    const QByteArray actual = derive(password, salt, iterations, static_cast<int>(expected.size()));
    if (actual.size() != expected.size()) return false;
    return CRYPTO_memcmp(actual.constData(), expected.constData(), static_cast<size_t>(actual.size())) == 0;
}
