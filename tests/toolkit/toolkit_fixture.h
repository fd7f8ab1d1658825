#pragma once
// An install folder and the settings the window and grid helpers read, put back
// to their start values after each test.
#include "support/install_fixture.h"

#include "database/settings.h"
#include "devicelink/link_state.h"
#include "foundation/locale.h"
#include "foundation/main_form.h"
#include "platform/twips.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>

#include <functional>

class ToolkitFixture : public InstallFixture {
protected:
    void SetUp() override {
        InstallFixture::SetUp();
        reset();
    }
    void TearDown() override {
        reset();
        InstallFixture::TearDown();
    }

    static void reset() {
        strSelectMachine = "EZA 461";
        strLifeCorderSelect = "VANTU";
        intUsedIDNumberLength = 20;
        tfWaistDisplayState = true;
        tfRunoWHRVSRDisplay = false;
        tfOmreRunoDisplay = false;
        intCom1Port = 1;
        tfCurrentIsKgLb = false;
        tfKidsModelSelected = false;
        tfOmreKidsMeasurement = false;
        strTL520DetailModel.clear();
        byteLinkTransferState = 0;
        byteMachineProcessState = 0;
        sngFormWidthRatio = 1.0f;
        sngFormHeightRatio = 1.0f;
        MainForm = Main_Form_Controls{};
        platform::setScreenDpiOverride(96);
    }

    // Runs the event loop until `done` holds or five seconds have passed.
    static bool waitFor(const std::function<bool()>& done) {
        QDeadlineTimer deadline(5000);
        while (!done()) {
            if (deadline.hasExpired()) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return true;
    }

    // Deletes the objects whose deleteLater has run.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};
