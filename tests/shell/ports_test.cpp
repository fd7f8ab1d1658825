// The ports through which the lower layers reach the higher ones are all filled
// by Connect_Ports, and a window registered by name opens by that name.
#include "support/install_fixture.h"

#include "database/database_files.h"
#include "devicelink/store/after_save.h"
#include "foundation/logs.h"
#include "foundation/main_window.h"
#include "foundation/pedometer_port.h"
#include "foundation/window_registry.h"
#include "pedometer/frm_vuvi_data.h"
#include "platform/commport.h"
#include "sheets/engine/frm_member_result_page.h"
#include "sheets/engine/pedometer_day.h"
#include "shell/startup.h"

#include <gtest/gtest.h>

namespace {

// The ports are global callbacks, empty until Connect_Ports assigns them. Both tests work on such
// process-wide state, so each also has to leave it fit for the tests that follow.
class Ports : public InstallFixture {};

TEST_F(Ports, ConnectPortsFillsEveryPort) {
    // Every port is emptied first, so one found filled afterwards can only have been filled by the
    // call below. That call also restores them for later tests.
    MainWindowPort = {};
    PedometerPort = {};
    Measure_List_View = {};
    Database_Software_Terminate = nullptr;
    Error_Log_Row_Writer = {};
    platform::Comm_Config_Value = nullptr;
    Measure_Export_Queue = nullptr;
    Measure_Export_Ahead = nullptr;
    Sheet_Pedometer_Average_DEE = nullptr;
    LifeCorder_Sheets_Export = nullptr;

    Connect_Ports();

    const Main_Window_Port& m = MainWindowPort;
    // An empty callback converts to false, so a single unfilled member fails the whole chain. The
    // failure message does not tell which one it was.
    EXPECT_TRUE(m.Show_frmTorvanel && m.Current_Member_Name_Gender_Machine_Display_SQL && m.fuWeight_DesplaySetting &&
                m.All_Grid_Display && m.All_Clear_Measure_Info_Grid && m.DisPlay_TempGrid_Member_Info &&
                m.Change_Display_Member_Info_Grid && m.Memeber_IDNumber_Check_Exist && m.cmdProgramExit_Click &&
                m.Set_Control_Click && m.Main_Window_Country_Change &&
                m.Main_Window_Menus_Wait_For_Start);
    EXPECT_TRUE(PedometerPort.Simple_LifeCorder_Connect && PedometerPort.Device_Member_ID &&
                PedometerPort.Lifecorder_Write_Member_Info);
    EXPECT_TRUE(Measure_List_View.measureListCell && Measure_List_View.measureListMemberIndex &&
                Measure_List_View.measureListMemberID);
    EXPECT_TRUE(Database_Software_Terminate);
    EXPECT_TRUE(Error_Log_Row_Writer.insertRow && Error_Log_Row_Writer.countRow);
    EXPECT_TRUE(platform::Comm_Config_Value);
    EXPECT_TRUE(Measure_Export_Queue);
    EXPECT_TRUE(Measure_Export_Ahead);
    EXPECT_TRUE(Sheet_Pedometer_Average_DEE);
    EXPECT_TRUE(LifeCorder_Sheets_Export);
}

TEST_F(Ports, AWindowOpensAndUnloadsByItsRegisteredName) {
    int shown = 0, unloaded = 0;
    // Opening a name that nobody has registered reports false and runs nothing.
    EXPECT_FALSE(Show_Window("frmPortsTestWindow"));
    Register_Window("frmPortsTestWindow", [&] { ++shown; });
    EXPECT_TRUE(Show_Window("frmPortsTestWindow"));
    EXPECT_FALSE(Unload_Window("frmPortsTestWindow"));  // registered without a closer
    // Registering a name again replaces its opener. The first adds 1 and the second 10, so the
    // total of 11 shows that each ran once: 12 would mean the old one ran again.
    Register_Window("frmPortsTestWindow", [&] { shown += 10; }, [&] { ++unloaded; });
    EXPECT_TRUE(Show_Window("frmPortsTestWindow"));
    EXPECT_TRUE(Unload_Window("frmPortsTestWindow"));
    EXPECT_EQ(shown, 11);
    EXPECT_EQ(unloaded, 1);
    EXPECT_FALSE(Show_Window("frmPortsTestOtherWindow"));
    // The registered callbacks hold references to shown and unloaded, which end with this test.
    // Replacing them with an empty opener keeps a later Show_Window from calling into variables
    // that no longer exist.
    Register_Window("frmPortsTestWindow", {});
}

}  // namespace
