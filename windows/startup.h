#pragma once
// What the program sets up once before its first window.

class QApplication;

namespace windows {

// Maps the Windows fonts the layout names onto installed Japanese fonts.
void InstallFontSubstitutions();
// Loads Qt's own Japanese texts so that dialog buttons read はい / いいえ / キャンセル.
void InstallJapaneseTranslations(QApplication& application);

}  // namespace windows
