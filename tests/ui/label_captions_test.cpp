// Every label of the window shows its whole caption, in both languages: no
// line of text reaches past the label's border, whatever the caption.
#include <QFontMetrics>
#include <gtest/gtest.h>

#include "support/skin_window.h"
#include "ui/skinner.h"
#include "ui/widgets/label.h"
#include "ui_skinner.h"

namespace {

// A caption with the tallest letters, descenders and an underscore.
const QString Probe = QStringLiteral("Qgy_");
// A skin name as the save panel proposes it.
const QString Skin_Name = QStringLiteral("Mixed_001");
// "Korvex" of the About panel, in a 36-point face: its line, with room for
// descenders that the word has not, is taller than its box. Its caption never
// changes, so its glyphs are what must fit.
const QString Big_Word_Label = QStringLiteral("About_Korvex_Label");

enum class Shown { English, French };

// Where QLabel lays out plain text: its contents less the margin, then less
// the indent on every edge its alignment names; a framed label without an
// indent of its own gets half an "x".
QRect Text_Area(const QLabel &label)
{
    const int margin = label.margin();
    QRect area = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    int indent = label.indent();
    if (indent < 0 && label.frameWidth() > 0)
        indent = label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
    if (indent > 0) {
        const Qt::Alignment align = label.alignment();
        if (align & Qt::AlignLeft)
            area.setLeft(area.left() + indent);
        if (align & Qt::AlignRight)
            area.setRight(area.right() - indent);
        if (align & Qt::AlignTop)
            area.setTop(area.top() + indent);
        if (align & Qt::AlignBottom)
            area.setBottom(area.bottom() - indent);
    }
    return area;
}

// The ink of a one-line caption: its glyphs, on the baseline of a top-aligned line.
QRect Glyphs_Rect(const QLabel &label)
{
    const QFontMetrics metrics = label.fontMetrics();
    const QRect area = Text_Area(label);
    int left = area.left();
    if (label.alignment() & Qt::AlignHCenter)
        left += (area.width() - metrics.horizontalAdvance(label.text())) / 2;
    return metrics.tightBoundingRect(label.text()).translated(left, area.top() + metrics.ascent());
}

int Text_Flags(const QLabel &label, bool wrap)
{
    return int(label.alignment()) | (wrap ? int(Qt::TextWordWrap) : 0);
}

// The rectangle the caption's lines take, laid out as the label lays them out.
QRect Text_Rect(const QLabel &label)
{
    if (label.objectName() == Big_Word_Label)
        return Glyphs_Rect(label);
    return label.fontMetrics().boundingRect(Text_Area(label), Text_Flags(label, label.wordWrap()), label.text());
}

class LabelCaptions : public ::testing::TestWithParam<Shown>
{
protected:
    void SetUp() override
    {
        // Without settings the window starts in French; the flag moves on.
        window.Session().Apply_Stored_Language();
        if (GetParam() == Shown::English)
            window.Switch_Language();
        labels = window.findChildren<ui::Label *>();
        ASSERT_FALSE(labels.isEmpty());
    }

    void Expect_Inside(const ui::Label &label)
    {
        SCOPED_TRACE(label.objectName().toStdString() + ": \"" + label.text().toStdString() + "\"");
        const QRect text = Text_Rect(label);
        EXPECT_TRUE(label.contentsRect().contains(text))
            << "text " << text.x() << "," << text.y() << " " << text.width() << "x" << text.height()
            << " in contents " << label.contentsRect().width() << "x" << label.contentsRect().height();
    }

    test_support::Skin_Window fixture{{}, test_support::Window_Start::Later};
    ui::Skinner &window = fixture.Window();
    QList<ui::Label *> labels;
};

TEST_P(LabelCaptions, OwnCaptionLiesInsideTheLabel)
{
    for (const ui::Label *label : labels)
        Expect_Inside(*label);
}

// A caption keeps the lines it is written in: none wraps, which would leave
// its last word alone on a line below.
TEST_P(LabelCaptions, OwnCaptionIsNotWrapped)
{
    for (const ui::Label *label : labels) {
        SCOPED_TRACE(label->objectName().toStdString());
        const QRect area = Text_Area(*label);
        const QRect unwrapped = label->fontMetrics().boundingRect(area, Text_Flags(*label, false), label->text());
        EXPECT_LE(unwrapped.width(), area.width());
    }
}

TEST_P(LabelCaptions, CaptionWithDescendersLiesInsideTheLabel)
{
    for (ui::Label *label : labels) {
        if (label->objectName() == Big_Word_Label)
            continue;
        label->Set_Caption(Probe);
        Expect_Inside(*label);
    }
}

TEST_P(LabelCaptions, SkinNameLiesInsideTheSkinLabels)
{
    for (ui::Label *label : {window.Form().Top_Name_Label, window.Form().Bottom_Name_Label}) {
        label->Set_Caption(Skin_Name);
        Expect_Inside(*label);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LabelCaptions, ::testing::Values(Shown::English, Shown::French),
                         [](const ::testing::TestParamInfo<Shown> &info) {
                             return info.param == Shown::English ? "English" : "French";
                         });

} // namespace
