#pragma once
// Multi-line text box whose text uses CR LF line breaks, as the report and the
// data file do; the editor itself works with LF. Its lines are set closer than
// the Japanese font's own spacing, so that the seven report lines fit the box.

#include <QTextEdit>

namespace windows {

class ReportBox : public QTextEdit {
    Q_OBJECT
public:
    explicit ReportBox(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);

private:
    void tightenLines();
};

}  // namespace windows
