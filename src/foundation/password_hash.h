#pragma once
// Stored passwords: a salted slow hash (PBKDF2-HMAC-SHA256), never a reversible
// form, checked with a constant-time comparison.
#include <QString>

// "pbkdf2-sha256$<iterations>$<salt, base64>$<hash, base64>" of `password`
// with a fresh random salt; empty when no random salt could be made.
QString Hash_Password(const QString& password);

// Starts Hash_Password of `password` on a thread of its own (a start that makes
// new files hashes its default credentials while it goes on); the next
// Hash_Password of the same password returns that hash, waiting for it if need
// be. Each hash made ahead, with its own salt, is handed out once.
void Hash_Password_Ahead(const QString& password);

// The stored hash of a default credential: `shippedHash` (a hash of
// `shippedPassword` made once, with a salt of its own) while `password` is still
// that shipped default, which everyone who has the program knows, so a fresh
// hash on each new installation would hide nothing and only hold the first start
// up; any other password (a default set in Torvanel.conf) gets Hash_Password.
QString Default_Credential_Hash(const QString& password, const char* shippedPassword, const char* shippedHash);
// Hash_Password_Ahead of a default credential that will need a fresh hash.
void Default_Credential_Hash_Ahead(const QString& password, const char* shippedPassword);

// True when `password` hashes to `stored` (a text made by Hash_Password).
bool Verify_Password(const QString& password, const QString& stored);
