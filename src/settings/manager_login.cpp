/*
 * Checks the administrator login and the code of the hidden functions. The login is compared first
 * with the service login from the settings, then with the stored ID and hashes, and the first
 * wrong entry is reported.
 */
#include "settings/manager_login.h"

#include "database/settings.h"
#include "foundation/app_config.h"
#include "foundation/logs.h"
#include "foundation/password_hash.h"
#include "platform/msgbox.h"

#include <openssl/crypto.h>


QString Master_Manager_ID() { return App_Config_Value("MasterManagerID", "1"); }
QString Master_Manager_Password() { return App_Config_Value("MasterManagerPassword", "7"); }
QString Master_Manager_SN() { return App_Config_Value("MasterManagerSN", "38"); }
QString Service_Code() { return App_Config_Value("ServiceCode", "2580"); }

namespace {

// Equal texts, compared in a time that does not depend on where they differ.
bool sameSecret(const QString& typed, const QString& setting) {
    const QByteArray a = typed.toUtf8(), b = setting.toUtf8();
    // The sizes must be equal first, because CRYPTO_memcmp reads a.size() bytes from both texts.
    return a.size() == b.size() && CRYPTO_memcmp(a.constData(), b.constData(), static_cast<size_t>(a.size())) == 0;
}

bool refuse(const char* message, Manager_Login_Box box, Manager_Login_Box* wrongBox) {
    platform::MsgBox(message, platform::vbCritical);
    // wrongBox is optional and may be null.
    if (wrongBox) *wrongBox = box;
    return false;
}

}  // namespace

bool Manager_Login_Check_State(const QString& id, const QString& password, const QString& serial,
                               Manager_Login_Box* wrongBox) {
    Fill_LogSave("FUNCTIOM", "Manager_Login_Check_State", 4);
    if (wrongBox) *wrongBox = Manager_Login_Box::None;
    const QString masterId = Master_Manager_ID();
    // An empty master ID switches the service login off. If only part of it matches, the stored
    // credentials decide.
    if (!masterId.isEmpty() && id == masterId && sameSecret(password, Master_Manager_Password()) &&
        sameSecret(serial, Master_Manager_SN()))
        return true;
    if (id != strManagerID)
        return refuse("Not a valid Manager ID, Please Input Again", Manager_Login_Box::ID, wrongBox);
    // With a right ID but wrong password and serial number, only the password is reported.
    if (!Verify_Password(password, strManagerPassword))
        return refuse("Not a valid Manager Password, Please Input Again", Manager_Login_Box::Password, wrongBox);
    if (!Verify_Password(serial, strManagerSN))
        return refuse("Not a valid Manager SerialNo, Please Input Again", Manager_Login_Box::SerialNo, wrongBox);
    return true;
}

bool Manager_Password_Check_State(const QString& code, const QString& timeCode) {
    Fill_LogSave("FUNCTIOM", "Manager_Password_Check_State", 4);
    // Needed because an empty code would equal timeCode before the timer's first tick.
    if (code.isEmpty()) return false;
    return sameSecret(code, Service_Code()) || code == timeCode;
}
