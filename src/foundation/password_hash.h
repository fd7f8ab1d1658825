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

// True when `password` hashes to `stored` (a text made by Hash_Password).
bool Verify_Password(const QString& password, const QString& stored);
