// The PYRANO comment viewer: the grid filled from omre414_comment (growing past
// its five rows), the chosen row's text in the label, the length test's text,
// and the comment database closed again with the window.
#include "pyrano_fixture.h"

#include "platform/flexgrid.h"
#include "sheets/pyrano/frm_pyrano_comment_view.h"
#include "support/modal_answer.h"

#include <QDialog>
#include <QLabel>

namespace {

using PyranoCommentView = PyranoFixture;

// The comment database with omre414_comment rows (index, level, text), closed.
void commentTable(const std::vector<std::tuple<int, QVariant, QVariant>>& rows) {
    while (dbPyranoComment.IsOpen()) Pyrano_Comment_DataBase_Close();
    // The loop above closes the global handle first, because an earlier test may have left it open
    // on this same path. Deleting the file then lets the create below begin with no old rows.
    const QString path = Pyrano_Comment_DataBase_Path();
    QFile::remove(path);
    platform::Database db = platform::CreateDatabase(path, Database_Password());
    db.Execute(platform::Jet_Create_Table_SQL(
        "omre414_comment", {{"comment_index", "SHORT"}, {"comment_number", "MEMO"}, {"comment_string", "MEMO"}}));
    for (const auto& [index, number, text] : rows)
        db.Execute("INSERT INTO omre414_comment VALUES (?, ?, ?)", {index, number, text});
    db.Close();
    platform::Database_Forget(path);
}

}  // namespace

TEST_F(PyranoCommentView, GridLabelAndDatabase) {
    // Comment 6 goes in first although the grid is expected in index order, so the expectations
    // below fail if rows follow insertion. Comment 2 has Null in both texts, and the blanks around
    // six test the trimming.
    commentTable({{6, "LEVEL 6", "  six  "}, {1, "LEVEL 1", "one"}, {2, QVariant(), QVariant()}, {3, "3", "three"},
                  {4, "4", "four"}, {5, "5", "five"}});
    const int answered = Answer_Modals(
        {{"frmPyranoCommentView",
          [](QWidget* w) {
              EXPECT_EQ(w->windowTitle(), "PYRANO COMMENT");
              EXPECT_TRUE(dbPyranoComment.IsOpen());
              auto* grid = w->findChild<platform::FlexGrid*>("GridPyranoCommentData");
              auto* label = w->findChild<QLabel*>("lblPyranoComment");
              EXPECT_EQ(label->text(), " PYRANO DORE \n\n ACCORDING TO MVF LEVEL \n\n DISPLAY COMMENT");
              EXPECT_EQ(grid->TextMatrix(0, 1), "MVF LEVEL");
              // Six comments and the heading row make 7.
              EXPECT_EQ(grid->Rows(), 7) << "a row added for the sixth comment";
              EXPECT_EQ(grid->TextMatrix(1, 1), "LEVEL 1");
              EXPECT_EQ(grid->TextMatrix(2, 1), "") << "Null shows empty";
              EXPECT_EQ(grid->TextMatrix(6, 2), "six");
              EXPECT_EQ(grid->ColWidth(0), 0);
              EXPECT_EQ(grid->ColWidth(1), 3000);
              EXPECT_EQ(grid->ColWidth(2), 0);
              // The signal is emitted by hand after the row is set, so the label check does not
              // depend on setRow raising it.
              grid->setRow(6);
              emit grid->RowColChange();
              EXPECT_EQ(label->text(), "six");
              w->close();
          }}},
        [] { Show_frmPyranoCommentView(); });
    // The expectations inside the answer run only if the window comes up; this count keeps the
    // test from passing without them.
    EXPECT_EQ(answered, 1);
    EXPECT_FALSE(Pyrano_Comment_View_Window());
    EXPECT_FALSE(dbPyranoComment.IsOpen()) << "closed with the window";
}

TEST(PyranoCommentLengthTest, LengthAndCutText) {
    // The length is taken after trimming: " abcdef " has eight characters but reports 6, and
    // cutting at 3 leaves abc.
    EXPECT_EQ(Pyrano_Comment_Length_Test_Text(" abcdef ", "3"), "String Length :6\n\nCut String    :abc");
    // An empty cut length gives the same empty cut as "0", while 10, past the end, returns all six
    // characters.
    EXPECT_EQ(Pyrano_Comment_Length_Test_Text("abcdef", ""), "String Length :6\n\nCut String    :");
    EXPECT_EQ(Pyrano_Comment_Length_Test_Text("abcdef", "0"), "String Length :6\n\nCut String    :");
    EXPECT_EQ(Pyrano_Comment_Length_Test_Text("abcdef", "10"), "String Length :6\n\nCut String    :abcdef");
}
