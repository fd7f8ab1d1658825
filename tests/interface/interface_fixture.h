#pragma once
// Ground of the export tests: a prepared install folder with its databases
// open, the export settings at their defaults (write folder of the install,
// default file names, comma separator) and every global the tests change put
// back afterwards.
#include "support/install_fixture.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

#include <functional>
#include <vector>

class InterfaceFixture : public InstallFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Registers a member with that ID and birthday ("" for Null); its pindex.
    double addMember(const QString& id, const QString& name, const QString& birthday);
    // The write folder and the names of the files in it, sorted.
    QString writeFolder() const;
    QStringList writtenFiles() const;
    QByteArray readWritten(const QString& name) const;

private:
    std::vector<std::function<void()>> restore_;
    template <class T>
    void keep(T& global) {
        restore_.push_back([&global, saved = global] { global = saved; });
    }
};
