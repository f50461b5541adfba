// The floor quelmar is compared against: one Qt Widgets window with a single
// Japanese label in the same font.

#include <QApplication>
#include <QFont>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"), {QStringLiteral("Noto Sans CJK JP")});
    QLabel label(QStringLiteral("円形配管内の圧力損失計算"));
    label.setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    label.setWindowTitle(QStringLiteral("baseline"));
    label.resize(382, 358);
    label.show();
    return application.exec();
}
