#include "checks/finding_text.h"

#include "calc/friction_loss.h"
#include "calc/significant_text.h"

namespace checks {
namespace {

QString Figure(double value) { return calc::SignificantText(value); }

const QString Moody = QStringLiteral("L. F. Moody, \"Friction factors for pipe flow\", Trans. ASME 66 (1944) 671–684");

}  // namespace

QString FindingCode(FindingKind kind)
{
    switch (kind) {
    case FindingKind::TransitionZone: return QStringLiteral("transition-zone");
    case FindingKind::RoughnessBeyondChart: return QStringLiteral("roughness-beyond-chart");
    case FindingKind::FittingsInLaminarFlow: return QStringLiteral("fittings-in-laminar-flow");
    case FindingKind::NominalSizeMismatch: return QStringLiteral("nominal-size-mismatch");
    case FindingKind::TubeCountUnused: return QStringLiteral("tube-count-unused");
    case FindingKind::AreaChangesUnused: return QStringLiteral("area-changes-unused");
    }
    return {};
}

QString FindingTitle(FindingKind kind)
{
    switch (kind) {
    case FindingKind::TransitionZone: return QStringLiteral("遷移域");
    case FindingKind::RoughnessBeyondChart: return QStringLiteral("相対粗度が線図の範囲外");
    case FindingKind::FittingsInLaminarFlow: return QStringLiteral("層流での継手の相当長さ");
    case FindingKind::NominalSizeMismatch: return QStringLiteral("呼び径と管内径の不一致");
    case FindingKind::TubeCountUnused: return QStringLiteral("使われない多管式本数");
    case FindingKind::AreaChangesUnused: return QStringLiteral("使われない拡大・縮小");
    }
    return {};
}

QString FindingText(const Finding& f)
{
    const QString boundary = Figure(calc::LaminarReynoldsLimit);
    switch (f.kind) {
    case FindingKind::TransitionZone:
        return QStringLiteral(
                   "レイノルズ数 %1 は層流の境界 %2 と %3 の間の遷移域にあります。"
                   "この範囲では流れが層流にも乱流にもなり得るため、摩擦係数（ここでは乱流の"
                   "コールブルックの式の値）は不確かで、実際の損失はこれより小さいことも大きいこともあります。")
            .arg(Figure(f.seen), boundary, Figure(TransitionUpperRe));
    case FindingKind::RoughnessBeyondChart:
        return QStringLiteral("相対粗度 e/D = %1（e = %2 mm、D = %3 mm）は %4 を超えています。"
                              "コールブルックの式とムーディ線図は e/D %4 までしか確かめられておらず、"
                              "これを超える摩擦係数は外挿です。粗度と管内径の単位（どちらも mm）も確かめてください。")
            .arg(Figure(f.seen), Figure(f.e), Figure(f.D), QString::number(ChartedRelativeRoughness));
    case FindingKind::FittingsInLaminarFlow:
        return QStringLiteral(
                   "層流（レイノルズ数 %1）で、継手・弁 %2 個の相当長さ（計 %3 m）を有効管長に使っています。"
                   "L/D の値は乱流で求めたもので、層流では継手の損失係数がレイノルズ数に反比例して大きくなるため、"
                   "継手の損失を小さく見積もります。")
            .arg(Figure(f.seen), QString::number(f.count), Figure(f.length));
    case FindingKind::NominalSizeMismatch:
        return QStringLiteral("呼び径 %1（SGP の内径 %2 mm）が選ばれていますが、管内径 D は %3 mm です。"
                              "一覧で選んだだけでは内径は入らず、「＜変換入力」を押したときだけ入るため、"
                              "意図した管とは別の内径で計算しているかもしれません。")
            .arg(f.nominalSize, Figure(f.bore), Figure(f.seen));
    case FindingKind::TubeCountUnused:
        return QStringLiteral("多管式本数 N = %1 が入っていますが、多管式のオプションはオフです。"
                              "流量は N 本に分けられず、全流量が 1 本の管を流れるとして計算しています。")
            .arg(f.count);
    case FindingKind::AreaChangesUnused:
        return QStringLiteral("急拡大・急縮小が %1 段入っていますが、多管式本数かスタティックミキサーがオンのため、"
                              "その損失は計算に加えていません。")
            .arg(f.count);
    }
    return {};
}

QString FindingSource(FindingKind kind)
{
    switch (kind) {
    case FindingKind::TransitionZone: return Moody + QStringLiteral("（層流と乱流の間の臨界域、Re 約 2000〜4000）");
    case FindingKind::RoughnessBeyondChart:
        return Moody
               + QStringLiteral("（相対粗度の曲線は e/D = 0.05 まで）; C. F. Colebrook, J. ICE 11 (1939) 133–156");
    case FindingKind::FittingsInLaminarFlow:
        return QStringLiteral("W. B. Hooper, \"The two-K method predicts head losses in pipe fittings\", "
                              "Chem. Eng. 88 (1981) 96–100（K = K₁/Re + K∞(1 + 1/D)）");
    case FindingKind::NominalSizeMismatch:
        return QStringLiteral("JIS G 3452 配管用炭素鋼鋼管の内径（このプログラムの呼び径の表）");
    case FindingKind::TubeCountUnused:
        return QStringLiteral("このプログラムの計算の経路（多管式がオンのときだけ流量を N 等分）");
    case FindingKind::AreaChangesUnused:
        return QStringLiteral("このプログラムの計算の経路（拡大・縮小の損失はオプションが両方オフのときだけ加える）");
    }
    return {};
}

}  // namespace checks
