#include "FittedLabel.h"
#include "WindowLabels.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

namespace {

// Only the texts an operation changed reach their labels, and a text is
// measured as its label measures it.
TEST(WindowLabels, HandChangedTextsToTheirLabelsAndMeasureAsTheyDo) {
    FittedLabel flow(QStringLiteral("Label9"));
    FittedLabel caption(QStringLiteral("Label13"));
    WindowLabels labels;
    labels.attach("Label9", &flow);
    labels.attach("Label13", &caption);
    LabelTexts texts;
    texts.setLabelText("Label9", "495m3/h");
    caption.setText(QStringLiteral("set elsewhere"));
    labels.show(texts);
    EXPECT_EQ(flow.text(), "495m3/h");
    EXPECT_EQ(caption.text(), "set elsewhere");  // unchanged: left alone

    texts.settle();
    flow.setText(QStringLiteral("set elsewhere"));
    labels.show(texts);
    EXPECT_EQ(flow.text(), "set elsewhere");

    QFont big = flow.font();
    big.setPixelSize(32);
    flow.setFont(big);
    EXPECT_EQ(labels.textWidth("Label9", "-1932m3/h"), QFontMetrics(big).horizontalAdvance("-1932m3/h"));
    flow.setFittedText(QStringLiteral("-1932m3/h"));
    flow.show();
    EXPECT_EQ(flow.width(), labels.textWidth("Label9", "-1932m3/h"));
}

}  // namespace
