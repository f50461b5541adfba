#pragma once
// Multi-line text box whose text uses CR LF line breaks, as the report and the
// data file do; the editor itself works with LF.

#include <QPlainTextEdit>

class ReportBox : public QPlainTextEdit {
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;

    QString text() const;
    void setText(const QString& text);
};
