// Per-control event handlers on a control that has children of its own (a line
// edit keeps an internal line-control object among its children).
#include "platform/control_events.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <vector>

TEST(ControlEvents, KeyHandlersOfALineEditRunInOrderAndCanSwallow) {
    QLineEdit box;
    std::vector<int> order;
    platform::On_Key_Press(&box, [&](QKeyEvent& key) {
        order.push_back(1);
        return key.key() == Qt::Key_X;
    });
    platform::On_Key_Press(&box, [&](QKeyEvent&) {
        order.push_back(2);
        return false;
    });
    QKeyEvent x(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
    QApplication::sendEvent(&box, &x);
    EXPECT_EQ(order, std::vector<int>({1}));
    EXPECT_EQ(box.text(), "");  // swallowed
    QKeyEvent y(QEvent::KeyPress, Qt::Key_Y, Qt::NoModifier, "y");
    QApplication::sendEvent(&box, &y);
    EXPECT_EQ(order, std::vector<int>({1, 1, 2}));
    EXPECT_EQ(box.text(), "y");
}
