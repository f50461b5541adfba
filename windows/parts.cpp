#include "windows/parts.h"

#include "calc/numeric_text.h"
#include "windows/controls/spinner.h"
#include "windows/controls/text_box.h"
#include "windows/parts_layout.h"
#include "windows/tool_window.h"

#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace {

QString spinnerName(int row) { return ArrayName("VScroll1", row); }

}  // namespace

Parts::Parts(QWidget* owner) : QWidget(owner, ToolWindowFlags)
{
    setObjectName(QStringLiteral("parts"));
    setWindowTitle(QStringLiteral("有効管長の計算"));
    SetUpFixedWindow(this, PartsWidth, PartsHeight);
    move(TwipsToPixels(PartsLeft), TwipsToPixels(PartsTop));
    controls_ = BuildControls(this, PartsLayout());
    controls_.get<QPushButton>(QStringLiteral("Command2"))->setEnabled(false);

    QWidget* previous = nullptr;
    for (const char* name : {"VScroll1_0", "VScroll1_1", "VScroll1_2", "VScroll1_3", "VScroll1_4", "VScroll1_5",
                             "VScroll1_6", "VScroll1_7", "VScroll1_8", "Command2", "Command3", "Text9"}) {
        QWidget* next = controls_.widget(QLatin1String(name));
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    }

    // Handlers are connected only now, so that building the window runs none.
    for (int row = 0; row <= StraightLengthRow; ++row)
        connect(controls_.get<Spinner>(spinnerName(row)), &QScrollBar::valueChanged, this,
                [this, row] { spinnerChanged(row); });
    connect(controls_.get<TextBox>(QStringLiteral("Text9")), &QLineEdit::textChanged, this,
            &Parts::straightLengthEdited);
    connect(controls_.get<QPushButton>(QStringLiteral("Command2")), &QPushButton::clicked, this, &Parts::enter);
    connect(controls_.get<QPushButton>(QStringLiteral("Command3")), &QPushButton::clicked, this, &Parts::cancel);
}

std::array<QString, calc::FittingCount> Parts::fittingCounts() const
{
    std::array<QString, calc::FittingCount> counts;
    for (int i = 0; i < calc::FittingCount; ++i)
        counts[static_cast<std::size_t>(i)] = controls_.get<QLabel>(ArrayName("Label2", i))->text();
    return counts;
}

QString Parts::straightLength() const { return controls_.get<TextBox>(QStringLiteral("Text9"))->text(); }

void Parts::setLengthDisplay(const QString& text) { controls_.get<QLabel>(QStringLiteral("Label12"))->setText(text); }

void Parts::enableButtons()
{
    controls_.get<QPushButton>(QStringLiteral("Command2"))->setEnabled(true);
    controls_.get<QPushButton>(QStringLiteral("Command3"))->setEnabled(true);
}

void Parts::spinnerChanged(int row)
{
    const auto value = static_cast<std::int16_t>(controls_.get<Spinner>(spinnerName(row))->value());
    if (row == StraightLengthRow)
        controls_.get<TextBox>(QStringLiteral("Text9"))->setText(calc::NumberText(value));
    else
        controls_.get<QLabel>(ArrayName("Label2", row))->setText(calc::NumberText(value));
    emit inputsChanged();
    enableButtons();
}

void Parts::straightLengthEdited()
{
    auto* text9 = controls_.get<TextBox>(QStringLiteral("Text9"));
    if (text9->text().isEmpty())
        text9->setText(QStringLiteral("0"));  // runs this handler again, which recomputes
    else
        emit inputsChanged();
    enableButtons();
}

void Parts::enter()
{
    for (int i = 0; i < calc::FittingCount; ++i)
        savedCounts_[static_cast<std::size_t>(i)] = static_cast<float>(controls_.get<Spinner>(spinnerName(i))->value());
    savedCounts_[StraightLengthRow] = static_cast<float>(calc::ReadNumber(straightLength()));
    savedStraightText_ = straightLength();
    entered_ = true;
    controls_.get<QPushButton>(QStringLiteral("Command2"))->setEnabled(false);
    hide();
}

void Parts::cancel()
{
    for (int i = 0; i < calc::FittingCount; ++i) {
        auto* spinner = controls_.get<Spinner>(spinnerName(i));
        const int saved = calc::RoundToInteger(savedCounts_[static_cast<std::size_t>(i)]).value_or(0);
        (void)spinner->trySetValue(spinner->clampToRange(saved));
    }
    // The straight length comes back exactly; its spinner takes the nearest
    // whole value in range, whose handler would write the rounded number, so
    // the exact text is written after it.
    const float length = savedCounts_[StraightLengthRow];
    auto* text9 = controls_.get<TextBox>(QStringLiteral("Text9"));
    auto* lengthSpinner = controls_.get<Spinner>(spinnerName(StraightLengthRow));
    const double wholeLength = std::nearbyint(static_cast<double>(length));
    const int spinnerValue = wholeLength < lengthSpinner->minimum() ? lengthSpinner->minimum()
                             : wholeLength > lengthSpinner->maximum() ? lengthSpinner->maximum()
                                                                      : static_cast<int>(wholeLength);
    // The number text stands for the length unless the length is beyond the
    // float range ("1e39" would come back as "Inf") or its text outgrows the
    // field ("1.23456e30" gives "1.23456E+30", cut to "1.23456E+3"): then
    // the text entered comes back.
    QString lengthText = calc::NumberText(length);
    if (!std::isfinite(length) || lengthText.size() > text9->maxLength())
        lengthText = savedStraightText_;
    text9->setText(lengthText);
    (void)lengthSpinner->trySetValue(spinnerValue);
    text9->setText(lengthText);
    // Recompute rather than restore the old caption, so that this window's
    // display, Text9 and the main window's length agree after cancel.
    emit inputsChanged();
    // Before any enter there is no length to go back to: the display is
    // left empty, as it was when the window was made.
    if (!entered_)
        setLengthDisplay(QString());
    controls_.get<QPushButton>(QStringLiteral("Command2"))->setEnabled(false);
    hide();
}

void Parts::closeEvent(QCloseEvent* event)
{
    CloseAsCancel(event, controls_.get<QPushButton>(QStringLiteral("Command3")));
}
