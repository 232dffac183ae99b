// Control arrays keep the program's own indexes, gaps included.
#include "ui/control_array.h"
#include "ui/frame.h"
#include "ui/label.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Indexes 0–6 and 100–106 leave a gap from 7 to 99. Count is the 14 members added, while LBound
// and UBound are the smallest and largest index present, 0 and 106.
TEST(ControlArray, SparseIndexesAreKeptAsGiven)
{
    QWidget window;
    ControlArray<Label> Label4;
    for (int i : {0, 1, 2, 3, 4, 5, 6, 100, 101, 102, 103, 104, 105, 106})
        Label4.Add(i, &window).SetCaption("L" + std::to_string(i));

    EXPECT_EQ(Label4.Count(), 14);
    EXPECT_EQ(Label4.LBound(), 0);
    EXPECT_EQ(Label4.UBound(), 106);
    EXPECT_EQ(Label4[103].Caption(), "L103");
    EXPECT_TRUE(Label4.Exists(6));
    EXPECT_FALSE(Label4.Exists(7));
    EXPECT_THROW(Label4[50], std::out_of_range);

    std::vector<int> order;
    // Iteration yields index/control pairs in ascending index order, the same sequence Indexes()
    // returns, with the control reached through a pointer-like value.
    for (auto& [index, label] : Label4) {
        order.push_back(index);
        EXPECT_EQ(label->Caption(), "L" + std::to_string(index));
    }
    EXPECT_EQ(order, Label4.Indexes());
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
}

TEST(ControlArray, ArrayStartingAboveZero)
{
    QWidget window;
    ControlArray<Frame> Frame3;
    for (int i = 2; i <= 9; ++i)
        Frame3.Add(i, &window);
    EXPECT_EQ(Frame3.LBound(), 2);
    EXPECT_EQ(Frame3.UBound(), 9);
    EXPECT_THROW(Frame3[0], std::out_of_range);
    // Adding index 5 a second time throws std::logic_error rather than replacing the frame already
    // there.
    EXPECT_THROW(Frame3.Add(5, &window), std::logic_error);

    // Removing the top index 9 drops UBound to the next largest index, 8, and Count from 8 to 7.
    Frame3.Remove(9);
    EXPECT_EQ(Frame3.UBound(), 8);
    EXPECT_EQ(Frame3.Count(), 7);
}

TEST(ControlArray, RemovingAnElementDestroysItsWidget)
{
    QWidget window;
    ControlArray<Label> labels;
    labels.Add(3, &window);
    // The label's widget is the window's only child, and Remove deletes it, leaving no children.
    EXPECT_EQ(window.findChildren<QWidget*>().size(), 1);
    labels.Remove(3);
    EXPECT_TRUE(window.findChildren<QWidget*>().isEmpty());
}

} // namespace
