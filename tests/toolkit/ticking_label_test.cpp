// The ticking label shows what a label filling its background shows, through
// texts that change by digits, by shape, in size and look; a clock's seconds
// are drawn without drawing the whole text again.
#include "platform/ticking_label.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QLabel>

#include <functional>

namespace {

// Puts a ticking label and a plain QLabel through the same changes and compares their pictures.
// The changes go through QLabel&, so setText and the other non-virtual setters are QLabel's own,
// and the ticking label has to pick up the new state without an override of them.
struct Pair {
    platform::TickingLabel ticking;
    QLabel plain;

    // Without this the plain label would leave its background unfilled and could not serve as the
    // pattern.
    Pair() { plain.setAutoFillBackground(true); }
    void both(const std::function<void(QLabel&)>& change) {
        change(ticking);
        change(plain);
    }
    void show(const QString& text) {
        both([&](QLabel& l) { l.setText(text); });
    }
    // Grabbing paints both labels without showing a window, so a call here is also what makes the
    // ticking label draw its latest text. RGB32 drops the alpha channel, which leaves the visible
    // colours to be compared pixel by pixel.
    bool same() {
        const QImage a = ticking.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage b = plain.grab().toImage().convertToFormat(QImage::Format_RGB32);
        return a == b;
    }
};

struct Look {
    const char* name;
    QString family;
    int pointSize;
    Qt::Alignment alignment;
    QMargins margins;
    // -1 is QLabel's own default and lets it work out the indent itself.
    int indent;
    QFrame::Shape frame;
};

}  // namespace

TEST(TickingLabel, ShowsWhatALabelShowsThroughEveryChange) {
    const Look looks[] = {
        {"status bar clock", "DejaVu Sans", 9, Qt::AlignLeft | Qt::AlignVCenter, {6, 0, 6, 0}, -1, QFrame::NoFrame},
        {"large, centred", "Liberation Serif", 15, Qt::AlignCenter, {0, 0, 0, 0}, -1, QFrame::NoFrame},
        {"right, framed, indented", "DejaVu Sans Mono", 11, Qt::AlignRight | Qt::AlignTop, {2, 3, 2, 3}, 7,
         QFrame::Box},
        {"wider than the label", "DejaVu Sans", 14, Qt::AlignLeft | Qt::AlignVCenter, {0, 0, 0, 0}, -1,
         QFrame::NoFrame},
    };
    // The order matters: a text is drawn over what the one before left, so the list moves between
    // same-shaped, differently shaped, rich and empty texts.
    const QString texts[] = {
        "2024/12/31     23:59:58", "2024/12/31     23:59:59", "2025/01/01     00:00:00",  // digits
        "2025/01/01     00:00:01", "01/01/2025  12:00:01 AM", "01/01/2025  12:00:02 PM",   // shape
        "<b>12:00</b>",            "01/01/2025  1:00:02 PM",  "",                          // rich, shorter
        "Jan 1, 2025  1:00:03 PM",
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(look.name);
        Pair pair;
        pair.both([&](QLabel& l) {
            l.setFont(QFont(look.family, look.pointSize));
            l.setAlignment(look.alignment);
            l.setContentsMargins(look.margins);
            l.setIndent(look.indent);
            l.setFrameShape(look.frame);
            l.resize(QString(look.name) == "wider than the label" ? 120 : 260, 30);
        });
        for (const QString& text : texts) {
            SCOPED_TRACE(text.toStdString());
            pair.show(text);
            EXPECT_TRUE(pair.same());
        }
        // A new size with the same text: the old picture must not be reused.
        pair.both([](QLabel& l) { l.resize(l.width() + 13, l.height() + 4); });
        EXPECT_TRUE(pair.same());
        pair.both([](QLabel& l) {
            QPalette palette = l.palette();
            palette.setColor(QPalette::Window, QColor(20, 40, 90));
            palette.setColor(QPalette::WindowText, QColor(250, 230, 120));
            l.setPalette(palette);
        });
        // Two ticks after the new colours: the second changes a digit on a picture already drawn
        // in them.
        pair.show("2025/01/01     00:00:04");
        EXPECT_TRUE(pair.same());
        pair.show("2025/01/01     00:00:05");
        EXPECT_TRUE(pair.same());
        pair.both([](QLabel& l) { l.setEnabled(false); });
        pair.show("2025/01/01     00:00:06");
        EXPECT_TRUE(pair.same());
    }
}

// The clock's case: each second changes the picture by the digits that change
// and the characters they move (a font that sets "11" closer moves what follows),
// through the turn of a minute, an hour and a day.
TEST(TickingLabel, ClockSecondsDrawOnlyWhatChanged) {
    const char* families[] = {"DejaVu Sans", "Liberation Serif", "Liberation Sans", "DejaVu Sans Mono"};
    for (const char* family : families) {
        SCOPED_TRACE(family);
        Pair pair;
        pair.both([&](QLabel& l) {
            l.setFont(QFont(family, 9));
            l.setContentsMargins(6, 0, 6, 0);
            l.resize(180, 22);
        });
        // Starts at 23:58:50. Second 10 turns the minute to 23:59:00; at second 70 the sum is
        // 86330 + 70 = 86400, which wraps to 00:00:00 just as the date changes to 07/01.
        const auto clock = [](int second) {
            const int s = (23 * 3600 + 58 * 60 + 50 + second) % 86400;
            return QString::asprintf("2025/%s     %02d:%02d:%02d", second < 70 ? "06/30" : "07/01", s / 3600,
                                     s / 60 % 60, s % 60);
        };
        pair.show(clock(0));
        ASSERT_TRUE(pair.same());
        // Taken after the first comparison, which has already drawn the whole text once. From here
        // the count must stand still through 89 ticks, or some tick redrew everything.
        const int whole = pair.ticking.WholeDrawings();
        for (int second = 1; second < 90; ++second) {
            pair.show(clock(second));
            ASSERT_TRUE(pair.same()) << clock(second).toStdString();
        }
        EXPECT_EQ(pair.ticking.WholeDrawings(), whole);
    }
}
