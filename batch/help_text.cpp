#include "batch/help_text.h"

namespace batch {

QString HelpText()
{
    return QString::fromUtf8(R"(使い方: quelmar-calc [--csv] データファイル...
Usage: quelmar-calc [--csv] FILE...  - computes quelmar data files without a window.

quelmar のデータファイルを読み、「計算」と同じ計算をウィンドウなしで行います。
ファイルごとに [ファイル名] の行を書き、続けて計算結果の 7 行（画面の計算結果と
同じ文字）か、計算しなかった理由のメッセージを書きます。ファイルの間は空行です。
出力は UTF-8 で、行末は LF です（画面とデータファイルの中では CR LF）。

計算する値:
  ファイルを開いて「計算」を押したときと同じです。入力欄にはファイルの値が
  そのまま入り、多管式本数 N は整数に丸めた値、チェックボックスはファイルの値です。
  ただし、スタティックミキサー（13 行目）がオンのときは、スタティックミキサー設定で
  「入力」を押したものとします。管内径 D は内径（38 行目）、有効管長 L は
  モジュール長さ（39 行目）になります。「入力」が受け付けない値（0 と読める値、
  数値でない係数）のときは、その画面と同じメッセージを書き、計算しません。

オプション:
  --csv      見出しの行と、ファイルごとに 1 行の CSV（RFC 4180、行末 CR LF）を書きます。
             列: file, route, u (m/s), Re, E (J/kg), E (kgf・m/kg), P (kPa),
             P (kgf/cm2), message
             route は plain, multi-tube, mixer, multi-tube+mixer のどれかです。
             数値は 32 ビットの値そのもので、9 桁あれば元の値に読み戻せます。
             計算しなかったファイルは route と数値が空で、message に理由
             （改行は空白）が入ります。
  -h, --help この説明を表示します。
  --version  バージョンを表示します。
  --         これより後はすべてデータファイル名とします（「-」も名前です）。
  -          データファイル名の代わりに 1 つだけ指定すると、名前を標準入力から 1 行に
             1 つずつ読みます。空の行は読み飛ばします。
  -0         名前を標準入力から NUL 区切りで読みます（find -print0、xargs -0 の形式）。
             名前に改行があっても構いません。名前はいくつでも、少ないメモリで読めます。

ファイル名と制御文字:
  ファイル名はバイト列のまま開くので、UTF-8 でない名前（Shift_JIS など）も開けます。
  出力とメッセージでは、名前のうち UTF-8 でないバイトを \x83 のように、名前と
  データファイルの値にある制御文字（U+0000～U+001F と DEL）を \x1B のように、
  \x と 16 進 2 桁で書きます。バックスラッシュそのものはそのまま書きます。

終了コード:
  0  すべてのファイルを計算した
  1  計算しなかったファイル、読めないファイルがあった。または、出力を書き込めなかった
     （標準エラー出力に理由を書きます）
  2  使い方の誤り（データファイルの指定がない、不明なオプション）
)");
}

QString VersionText() { return QStringLiteral("quelmar-calc " QUELMAR_VERSION "\n"); }

QString WrongUsageText(const QString& problem)
{
    return QStringLiteral("quelmar-calc: ") + problem + QLatin1Char('\n')
        + QStringLiteral("使い方は quelmar-calc --help で表示されます。\n");
}

}  // namespace batch
