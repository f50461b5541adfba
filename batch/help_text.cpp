#include "batch/help_text.h"

namespace batch {

QString HelpText()
{
    return QString::fromUtf8(R"(使い方: quelmar-calc [--csv] データファイル...
        quelmar-calc [--csv] [--check] [--report レポート.html] データファイル...
Usage: quelmar-calc [--csv] FILE...  - computes quelmar data files without a window.
       quelmar-calc [--csv] [--check] [--report FILE.html] FILE...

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
             P (kgf/cm2), message, f (Fanning)
             route は plain, multi-tube, mixer, multi-tube+mixer のどれかです。
             数値は 32 ビットの値そのもので、9 桁あれば元の値に読み戻せます。
             f (Fanning) はファニングの摩擦係数です（ダルシーの摩擦係数の 1/4。
             乱流ではコールブルックの式の解、層流では 16/Re）。
             計算しなかったファイルは route と数値が空で、message に理由
             （改行は空白）が入ります。
  --check    妥当性の確認をします。計算を断ることはありません。確認するのは、
             遷移域（2300 < Re < 4000）、相対粗度 e/D が 0.05 を超える乱流、
             層流での継手・弁の相当長さ、呼び径（2 行目）と管内径の不一致、
             多管式がオフなのに 2 以上の多管式本数、オプションがオンで
             使われない拡大・縮小の行です。
             テキストでは計算結果の後に「確認事項:」の行を書きます。
             CSV では最後に checks 列が加わり、見つかったものを
             「名前: 説明」として「; 」で区切って入れます。
  --report レポート.html
             ファイルごとの計算書を 1 つの HTML ファイルに書きます（A4 で印刷
             できます。外部のファイルは読みません）。入力値、オプション、継手、
             拡大・縮小、ミキサー、計算結果（有効数字 4 桁、bar と流体柱 m も）、
             流れと摩擦係数、確認事項、バージョンと日付が入ります。
             標準出力には、いつもと同じ結果を書きます。
  -h, --help この説明を表示します。
  --version  バージョンを表示します。
  --         これより後はすべてデータファイル名とします。

終了コード:
  0  すべてのファイルを計算した
  1  計算しなかったファイル、読めないファイルがあった（レポートが書けなかった）
  2  使い方の誤り（データファイルの指定がない、不明なオプション、
     --report の後のファイル名がない）
)");
}

QString VersionText() { return QStringLiteral("quelmar-calc " QUELMAR_VERSION "\n"); }

QString WrongUsageText(const QString& problem)
{
    return QStringLiteral("quelmar-calc: ") + problem + QLatin1Char('\n')
        + QStringLiteral("使い方は quelmar-calc --help で表示されます。\n");
}

}  // namespace batch
