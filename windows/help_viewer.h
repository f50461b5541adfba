#pragma once
// A small window that shows the HTML help file.

#include <QWidget>

class QTextBrowser;

namespace windows {

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);
    // Loads the file; false when it cannot be read.
    bool load(const QString& path);

private:
    QTextBrowser* browser_;
};

}  // namespace windows
