/*
 * Checks how passwords are hashed and verified. Known results and one derived by OpenSSL are put
 * into the stored text form by stored() and given to Verify_Password, which must accept them and
 * refuse altered ones. Hash_Password is then tested against Verify_Password, and
 * Default_Credential_Hash for its choice between the shipped hash and a fresh one.
 */
#include "foundation/password_hash.h"

#include <QByteArray>
#include <gtest/gtest.h>

#include <openssl/evp.h>

namespace {

// Builds the four fields that Verify_Password reads, separated by "$". Base64 never contains that
// character, so the fields cannot run into each other.
QString stored(int iterations, const QByteArray& salt, const QByteArray& hash) {
    return "pbkdf2-sha256$" + QString::number(iterations) + "$" + QString::fromLatin1(salt.toBase64()) + "$" +
           QString::fromLatin1(hash.toBase64());
}

// Published PBKDF2-HMAC-SHA256 vectors (RFC 7914 and the common RFC 6070-style set).
TEST(PasswordHash, KnownVectorsVerify) {
    struct Case { const char* password; const char* salt; int iterations; const char* hex; };
    const Case cases[] = {
        {"password", "salt", 1, "1205e6fc161dddfb14f8287977a37bcd63783cab6d92f937beb974ae29ac28af"},
        {"password", "salt", 2, "ae47278a53b4057655595c429dcdabb20d3bd8ece4dcaa1d80193424c1e15c69"},
        {"password", "salt", 4096, "c5e99f135ad1f1ab1a7a8b1647f2e6c444cbc2788dc83cdd2b05aa5405d79f43"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
         "348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1c635518c7dac47e9"},  // 40 bytes: two blocks
        {"passwd", "salt", 1,
         "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"},
    };
    for (const Case& c : cases) {
        // The hashes are 32, 40 and 64 bytes long, so the verification has to derive as many bytes
        // as the stored hash has, not a fixed number.
        const QByteArray hash = QByteArray::fromHex(c.hex);
        EXPECT_TRUE(Verify_Password(c.password, stored(c.iterations, c.salt, hash))) << c.password << " " << c.iterations;
        QByteArray wrong = hash;
        // Changes a single bit, so even the nearest wrong hash must be refused.
        wrong[0] = static_cast<char>(wrong[0] ^ 1);
        EXPECT_FALSE(Verify_Password(c.password, stored(c.iterations, c.salt, wrong))) << c.password;
    }
}

// A password longer than the hash block is hashed first, as HMAC requires.
TEST(PasswordHash, LongPasswordMatchesTheLibraryDerivation) {
    // 102 bytes, more than the 64-byte block of SHA-256. The last two are one letter in UTF-8; the
    // results agree only if Verify_Password also turns its text into UTF-8.
    const QByteArray password = QByteArray(100, 'p') + "\xc3\xa4";
    const QByteArray salt = "0123456789abcdef";
    QByteArray expected(32, '\0');
    ASSERT_EQ(PKCS5_PBKDF2_HMAC(password.constData(), static_cast<int>(password.size()),
                                reinterpret_cast<const unsigned char*>(salt.constData()), static_cast<int>(salt.size()),
                                1000, EVP_sha256(), 32, reinterpret_cast<unsigned char*>(expected.data())),
              1);
    EXPECT_TRUE(Verify_Password(QString::fromUtf8(password), stored(1000, salt, expected)));
}

TEST(PasswordHash, FreshHashVerifiesOnlyItsPassword) {
    const QString a = Hash_Password("s3cret!");
    const QString b = Hash_Password("s3cret!");
    EXPECT_NE(a, b);  // a fresh salt each time
    EXPECT_TRUE(Verify_Password("s3cret!", a));
    EXPECT_FALSE(Verify_Password("s3cret", a));
    // Text without the expected fields is refused like a wrong password.
    EXPECT_FALSE(Verify_Password("s3cret!", "plain text"));
}

// A default credential still as shipped takes the shipped hash; one set in the
// settings gets a fresh hash of its own.
TEST(PasswordHash, DefaultCredentialTakesTheShippedHashOnlyWhileShipped) {
    const char* shippedHash = "pbkdf2-sha256$1$c2FsdA==$Eg+2z/z4syxD5yJSVsT4N6hlSMkszDVICAWYfLcL4Xs=";
    EXPECT_TRUE(Verify_Password("password", shippedHash));
    EXPECT_EQ(Default_Credential_Hash("password", "password", shippedHash), shippedHash);
    // Differs from the shipped password only in the case of one letter, which is enough to count
    // as changed.
    const QString own = Default_Credential_Hash("Password", "password", shippedHash);
    EXPECT_NE(own, shippedHash);
    EXPECT_TRUE(Verify_Password("Password", own));
}

}  // namespace
